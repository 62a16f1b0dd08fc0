#pragma once

namespace game {

/// Whoever wants to hear which button of an alert view the player chose.
class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;

    /// Buttons count from 0 in the order of adding. The cross and a tap outside the alert make no call.
    virtual void alertViewCallBack(int /*alertTag*/, int /*buttonIndex*/) {}
};

}  // namespace game
