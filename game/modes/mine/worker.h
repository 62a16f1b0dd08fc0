#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/engine.h"
#include "modes/mine/work_parameters.h"

namespace game {

class Machine;

/// Someone who makes trips for a machine: from home to each stop in turn until full, then home again to unload. A tap
/// starts one trip; under a manager the next follows by itself. The kinds say what loading and unloading mean.
class Worker : public Creatable<Worker> {
public:
    /// Points are in the parent's space. The worker starts at home.
    bool init(Machine& owner, Vec2 home);

    /// A trip under way goes on through the new list.
    void setStops(std::vector<Vec2> stops) { stops_ = std::move(stops); }
    WorkParameters& parameters() { return parameters_; }
    const std::string& carried() const { return carried_; }
    bool isBusy() const { return busy_; }

    /// Sets off on the next leg of a trip.
    void Work();
    /// Starts a trip after a wait, unless the worker is on one by then.
    void startAfter(float seconds);

protected:
    // The work is done on arrival, and the worker then stays for `seconds`. The times are asked when the leg begins.
    virtual void LoadWork(float /*seconds*/) {}
    virtual void UnloadWork(float /*seconds*/) {}
    virtual float LoadTime() const { return 1; }
    virtual float UnloadTime() const { return kHandlingSeconds; }

    /// Gives the worker its picture and size.
    void loadFigure(const std::string& image, const std::string& tapSound);
    void placeLabel(Vec2 position) { carriedLabel_->setPosition(position); }
    /// The pictures face right.
    void faceLeftAfter(float seconds, bool facesLeft);

    /// Only a machine that has more than there is room for keeps the worker waiting.
    float loadTimeAt(const Machine& source) const;
    /// Takes as much as there is room for. The source shows what is left after `seconds`.
    void collectFrom(Machine& source, float seconds);
    /// Hands the whole load to the worker's own machine, which saves it. The machines that gave the load save what
    /// they have left, and `alsoSaves` writes what else comes of it, all in one transaction, so that the load is always
    /// in the save at one end. Gives whether the save took it; if not, nothing has changed but that the trip is over,
    /// and the worker hands the load over with the next one.
    bool deliver(const std::function<bool()>& alsoSaves = [] { return true; });

    static constexpr float kHandlingSeconds = 0.5f;
    static constexpr float kLabelAboveHead = 20;

    Machine* owner_ = nullptr;
    WorkParameters parameters_;
    std::string carried_ = "0";
    std::size_t stopIndex_ = 0;
    /// The figure, which blinks while the worker waits for a tap.
    Sprite* blinkTarget_ = nullptr;

private:
    void setTouchEnable();
    bool onTouchBegan(const Touch& touch);
    Action walkTo(Vec2 target) const;
    void goToStop();
    void goHome();
    void leaveStop();
    void completeTrip();
    void startBlinking();
    void stopBlinking();
    std::string room() const;

    Vec2 home_{};
    std::vector<Vec2> stops_;
    bool busy_ = false;
    std::string tapSound_;
    Label* carriedLabel_ = nullptr;
    /// Where the load was taken, and how much of it.
    std::vector<std::pair<Machine*, std::string>> sources_;
};

}  // namespace game
