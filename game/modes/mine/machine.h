#pragma once

#include <string>

#include "app/engine.h"
#include "engine/widgets/button.h"

namespace game {

class Manager;

/// What the shaft, the lift tower and the storage have in common on screen: the ore they hold, a level button, and a
/// button that hires a manager. A machine is scaled by the device scale, so its children are placed in design points.
class Machine : public Creatable<Machine> {
public:
    /// `value` raised by `percent` once for each step from `from` up to, but not including, `to`. Each step truncates.
    static std::string getLevelUpdatetePrice(const std::string& value, const std::string& percent, int from, int to);
    /// The same, and a step whose number is a milestone level adds `bonusPercent` on top.
    static std::string getStorageAtLevel(const std::string& value, const std::string& percent,
                                         const std::string& bonusPercent, int from, int to);

    bool init();
    /// Listens to touches without claiming any.
    void setTouchEnable();

    const std::string& amount() const { return amount_; }
    /// Adds ore and saves it, giving whether the save took it. The label follows only with `showAmount`, when the
    /// worker has finished.
    bool deposit(const std::string& ore);
    /// Undoes a `deposit` that the save did not take.
    void takeBack(const std::string& ore);
    /// Gives as much of `wanted` as there is. The save goes on counting it here until `release`.
    std::string withdraw(const std::string& wanted);
    /// Ore given earlier has arrived, and is saved where it went: the machine saves what it has left, and gives whether
    /// the save took it.
    bool release(const std::string& ore);
    /// Undoes a `release` that the save did not take: the ore counts here again until the next one.
    void keepCounting(const std::string& ore);
    void showAmount();

    /// Ore has arrived, and the save has taken it.
    virtual void LoadWork() {}
    /// Ore has left.
    virtual void UnloadWork() {}

    bool hasManager() const { return manager_ != nullptr; }
    virtual void addManager();
    virtual void removeManager();
    /// The manager's boost begins.
    virtual void activeManager() {}
    /// The manager's boost ends.
    virtual void inactiveManager() {}
    /// Does nothing once a manager is hired.
    void showHireButton(bool shown);

    virtual void btnLevelCallBack(Node* /*sender*/) {}
    Menu& levelMenu() const { return *levelMenu_; }
    /// Makes the level button blink.
    void highLightButton();
    void unHighLightButton();

    const Sprite& body() const { return *body_; }

protected:
    /// At the highest level the button shows that it sells no more.
    void showLevel(int level, const std::string& upgradePrice);
    void placeManager(float x);
    /// The amount and what workers carry from here: what a quit or a crash must find in the save.
    std::string savedAmount() const;
    /// Whether the save took it.
    virtual bool saveAmount() { return true; }
    /// The save refused what `saveAmount` wrote, and holds `savedAmount` again: the machine's row must say so too.
    virtual void forgetRefusedAmount() {}

    std::string amount_ = "0";
    Label* amountLabel_ = nullptr;
    /// Made by each kind.
    Sprite* body_ = nullptr;
    /// Null until one is hired.
    Manager* manager_ = nullptr;
    /// Null once a manager is hired.
    Button* hireButton_ = nullptr;

private:
    void loadLevelButton();
    void btnCallBack(TouchPhase phase);

    Menu* levelMenu_ = nullptr;
    Label* levelLabel_ = nullptr;
    Label* upgradeLabel_ = nullptr;
    /// Taken by workers who are still on their way.
    std::string given_ = "0";
};

}  // namespace game
