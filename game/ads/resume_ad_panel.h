#pragma once

#include <string>

#include "ads/resume_ad_panel_delegate.h"
#include "app/button_dialog.h"

namespace game {

/// Asks a player who leaves the full-screen ad early whether to close it or to resume: `create`, then `show`.
class ResumeAdPanel : public Creatable<ResumeAdPanel, ButtonDialog> {
public:
    enum ButtonTag { kClose, kResume };

    /// The texts are kept but not drawn, because the picture carries the question. The delegate may be null, and must
    /// outlive the panel.
    bool init(const std::string& title, const std::string& message, ResumeAdPanelDelegate* delegate);

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }

private:
    void loadCustomButton();
    void report(int buttonIndex) override;

    ResumeAdPanelDelegate* delegate_ = nullptr;
    std::string title_;
    std::string message_;
};

}  // namespace game
