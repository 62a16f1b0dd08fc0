#pragma once

#include <string>

#include "app/engine.h"
#include "engine/widgets/button.h"
#include "modes/mine/work_parameters.h"

namespace game {

class Machine;

/// The hired manager of a machine, whose presence keeps its workers going without taps. A manager can also boost them
/// for a while and must then rest, but the button for that stays hidden.
class Manager : public Creatable<Manager> {
public:
    bool init(Machine& owner);

    /// Shows another of the mine's pictures, standing on a floor of that height.
    void changeFigure(const std::string& file, float floorHeight);

    BoostType boostType() const { return boostType_; }
    float boostFactor() const { return boostFactor_; }

    void update(float seconds) override;

private:
    void loadBoostButton();
    void setTouchEnable();
    void btnCallBack(TouchPhase phase);

    BoostType boostType_ = BoostType::Speed;
    float boostFactor_ = 5;
    float boostSeconds_ = 30;
    /// The rest between one boost and the next.
    float cooldownSeconds_ = 600;
    /// Seconds left of the boost, or of the rest after it.
    float timer_ = 0;
    bool boostActive_ = false;
    Machine* owner_ = nullptr;
    Sprite* body_ = nullptr;
    Button* boostButton_ = nullptr;
    Label* timerLabel_ = nullptr;
};

}  // namespace game
