/*
 * Translates touches into phases for one handler, setting the picture before the handler runs.
 */
#include "engine/widgets/button.h"

namespace engine {

bool Button::init(const std::string& normalImage, const std::string& pressedImage) {
    addTouchListener({
        .began =
            [this](const Touch& touch) {
                // Refuses a touch that begins elsewhere, without a report.
                if (!isHit(touch.location)) return false;
                report(TouchPhase::Began, true);
                return true;
            },
        .moved = [this](const Touch& touch) { report(TouchPhase::Moved, isHit(touch.location)); },
        .ended =
            [this](const Touch& touch) {
                // The lifting point alone decides, so a touch that left the button and came back
                // still counts as Ended.
                report(isHit(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, false);
            },
        .cancelled = [this](const Touch&) { report(TouchPhase::Cancelled, false); },
    });
    return MenuItem::init(normalImage, pressedImage);
}

void Button::report(TouchPhase phase, bool pressed) {
    setSelected(pressed);
    // Calls a copy, so a handler that replaces itself does not destroy the function being run.
    if (const TouchHandler handler = handler_) handler(this, phase);
}

}  // namespace engine
