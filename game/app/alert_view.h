#pragma once

#include <string>

#include "app/alert_view_delegate.h"
#include "app/button_dialog.h"

namespace game {

/// A message window with a title, buttons and a cross: `create`, any number of `addButtonWithTitle`, then `show`.
class AlertView : public Creatable<AlertView, ButtonDialog> {
public:
    /// The delegate may be null, and must outlive the alert.
    bool init(const std::string& title, const std::string& message, AlertViewDelegate* delegate);

private:
    void report(int buttonIndex) override;
    void onTouchEnded(const Touch& touch) override;

    AlertViewDelegate* delegate_ = nullptr;
};

}  // namespace game
