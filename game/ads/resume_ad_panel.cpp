/*
 * Sets up a dialog with a close and a resume button, and passes the index of the chosen one to the
 * delegate.
 */
#include "ads/resume_ad_panel.h"

namespace game {

bool ResumeAdPanel::init(const std::string& title, const std::string& message, ResumeAdPanelDelegate* delegate) {
    title_ = title;
    message_ = message;
    delegate_ = delegate;
    loadWindow({.backgroundImage = folder::kStore + "resume-bg-panel.png",
                .buttonRowOffset = {100, -100},
                .titleColor = kWhite,
                .titleOutlineColor = kBlack});
    loadCustomButton();
    return true;
}

// The order must match ButtonTag, because the delegate receives the button's index: close is 0 and
// resume is 1.
void ResumeAdPanel::loadCustomButton() {
    addButton(folder::kButton + "btn-close-video.png");
    addButton(folder::kButton + "btn-resume-video.png");
}

void ResumeAdPanel::report(int buttonIndex) {
    if (delegate_) delegate_->resumeAdPanelCallBack(kDialogTag, buttonIndex);
}

}  // namespace game
