#pragma once

#include <string>

#include "engine/app/application.h"
#include "engine/base/geometry.h"

struct SDL_Window;

namespace engine {

/// The window and its OpenGL ES context. The frame has a fixed size and is letterboxed into the window.
class View {
public:
    /// Connects to the display, or to none. Throws `StartupError` when a display is needed and there is none.
    static void connect(bool headless);

    /// Throws `StartupError` when the window or the context cannot be made.
    View(const std::string& title, const ContextAttributes& attributes, Size frameSize, bool headless);
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View();

    /// Where the frame lies on the drawing surface, in pixels.
    Rect viewport() const;
    /// From the window system's coordinates (downward from the top) to frame pixels.
    Vec2 toFrame(Vec2 windowPoint) const;
    void present();

private:
    Size frameSize_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
