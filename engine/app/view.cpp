/*
 * Opens the SDL window with its OpenGL ES context and converts between window points, surface
 * pixels and frame pixels. Construction has a fixed order: video subsystem, context attributes,
 * window, context, swap interval. `viewport` asks SDL for the surface size at each call and
 * `toFrame` builds on it, so a resized window needs no handling here.
 */
#include "engine/app/view.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

/// Leaves room for the title bar and the desktop's own panels.
constexpr float kLargestDesktopShare = 0.92f;

// Keeps a frame that fits, or one for which the desktop cannot be measured. A 1000x2000 frame on a
// usable area of 1920x1000 has room (1.92, 0.5), so it shrinks by 0.5 * 0.92 to 460x920.
Size fittedToDesktop(Size frame) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return frame;
    const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(frame.width, frame.height);
    const float share = std::min(room.x, room.y);
    return share >= 1 ? frame : frame * (share * kLargestDesktopShare);
}

// SDL reads these values when it makes the window and the context, so they must be set before
// either.
void request(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

}  // namespace

void View::connect(bool headless) {
    // The first successful call decides the driver; a later one returns here, whatever its
    // `headless` says.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (headless) {
        // SDL picks its driver during initialisation, so this must come first. The last argument
        // replaces a value already in the environment.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
        // There is no event loop to hear of a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to itself, SDL would settle for a driver that shows nothing.
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
            throw StartupError("no display to open a window on; --script plays without one");
        }
        // SDL tries the drivers in the order listed, so Wayland serves only when X11 cannot be
        // opened.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that gives the window focus also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartupError(std::string("cannot open the display: ") + SDL_GetError());
    }
}

View::View(const std::string& title, const ContextAttributes& attributes, Size frameSize, bool headless)
    : frameSize_(frameSize) {
    connect(headless);
    request(attributes);
    const Size size = headless ? frameSize : fittedToDesktop(frameSize);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // One test covers both failures, since without a window the context stays null.
    if (!context_) throw StartupError(std::string("cannot open an OpenGL ES 2 window: ") + SDL_GetError());
    if (!headless) SDL_GL_SetSwapInterval(1);
}

View::~View() {
#ifdef __SANITIZE_ADDRESS__
    // Once SDL has unloaded the graphics driver, the driver's own allocations can no longer be told from ours.
    __lsan_do_leak_check();
#endif
    // The context goes before the window it was made for, and the subsystem last.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The smaller of the two scales fits the whole frame, and half of what is left becomes the bar on
// each side. A 960x640 frame on a 1920x1200 surface has scales 2 and 1.875, which gives 1800x1200
// at (60, 0).
Rect View::viewport() const {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    const Vec2 surface(pixels);
    const Vec2 frame(frameSize_.width, frameSize_.height);
    const Vec2 extent = glm::round(frame * std::min(surface.x / frame.x, surface.y / frame.y));
    return {glm::floor((surface - extent) / 2.0f), {extent.x, extent.y}};
}

// Flips y, scales to surface pixels, then takes off the bar and the frame's scale. With that
// surface in a 960x600 window, (480, 300) becomes (960, 600), then (900, 600), then (480, 320). A
// point on a bar lands outside the frame.
Vec2 View::toFrame(Vec2 windowPoint) const {
    glm::ivec2 window{};
    glm::ivec2 pixels{};
    SDL_GetWindowSize(window_, &window.x, &window.y);
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    const Vec2 onSurface =
        Vec2(windowPoint.x, static_cast<float>(window.y) - windowPoint.y) * Vec2(pixels) / Vec2(window);
    const Rect area = viewport();
    return (onSurface - area.origin) * (frameSize_.width / area.size.width);
}

void View::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
