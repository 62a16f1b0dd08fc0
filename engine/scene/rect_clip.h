#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children, and lets them be touched, only inside a rectangle of its own space.
class RectClip : public Creatable<RectClip> {
public:
    bool init(const Rect& window) {
        window_ = window;
        return true;
    }

    std::optional<Rect> clipWindow() const override { return window_; }

private:
    Rect window_;
};

}  // namespace engine
