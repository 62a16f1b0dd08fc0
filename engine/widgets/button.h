#pragma once

#include "engine/widgets/menu_item.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A picture that takes the touches which begin on it, needs no menu, and reports every phase of them.
class Button : public Creatable<Button, MenuItem> {
public:
    using TouchHandler = std::function<void(Node* sender, TouchPhase phase)>;

    bool init(const std::string& normalImage, const std::string& pressedImage);

    /// A touch that is lifted beside the button counts as cancelled.
    void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }

private:
    void report(TouchPhase phase, bool pressed);

    TouchHandler handler_;
};

}  // namespace engine
