#include "app/alert_view.h"

#include "app/game_application.h"
#include "app/layout.h"

namespace game {
namespace {

/// Design units of the smallest text that is still easy to read on a phone.
constexpr float kSmallestFontSize = 18;

}  // namespace

bool AlertView::init(const std::string& title, const std::string& message, AlertViewDelegate* delegate) {
    const float s = deviceScale();
    delegate_ = delegate;
    loadWindow({.backgroundImage = folder::kStore + "bg-sub-window-back.png",
                .buttonRowOffset = {0, -140},
                .titleColor = kBlack,
                .titleOutlineColor = kWhite});
    const Size window = background_->scaledSize();

    Label* heading = addChildAt(centre() + Vec2(0, window.height / 2 - 40 * s), boldFaceLabel(title, 30 * s, kWhite));
    heading->setDimensions({window.width, 40 * s});
    heading->enableOutline(kBlack, 2);

    // Between the title and the buttons, where a long text grows no further but becomes smaller.
    Label* body = addChildAt(centre() + Vec2(0, 20 * s), boldFaceLabel(message, 30 * s, kBlack), 1);
    body->setDimensions({window.width - 80 * s, 200 * s});
    body->shrinkToFit(kSmallestFontSize * s);

    loadCrossButton();
    return true;
}

void AlertView::report(int buttonIndex) {
    if (delegate_) delegate_->alertViewCallBack(kDialogTag, buttonIndex);
}

void AlertView::onTouchEnded(const Touch& touch) {
    if (!background_->isHit(touch.location)) crossCallBack();
}

}  // namespace game
