#include "host/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/app/view.h"

namespace host {
namespace {

using engine::director;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

engine::Vec2 framePoint(int x, int y) {
    return director().view().toFrame({x, y});
}

void handleWindowEvent(Launcher& launcher, Uint8 event) {
    if (event == SDL_WINDOWEVENT_MINIMIZED || event == SDL_WINDOWEVENT_HIDDEN) launcher.setInBackground(true);
    if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED || event == SDL_WINDOWEVENT_SHOWN) {
        launcher.setInBackground(false);
    }
}

void handle(Launcher& launcher, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return director().end();
        case SDL_WINDOWEVENT:
            return handleWindowEvent(launcher, event.window.event);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) launcher.press(framePoint(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) launcher.release(framePoint(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            return launcher.drag(framePoint(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return launcher.turnWheel(framePoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) launcher.pressBack();
            return;
    }
}

/// A mouse reports far more often than a touch screen does. Keeping only its last move of a frame makes the steps of
/// a drag as long as a finger's, and those are what tells a swipe from a press.
void handleWaitingEvents(Launcher& launcher) {
    std::optional<SDL_Event> motion;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_MOUSEMOTION) {
            motion = event;
            continue;
        }
        if (motion) handle(launcher, *std::exchange(motion, std::nullopt));
        handle(launcher, event);
    }
    if (motion) handle(launcher, *motion);
}

/// The box grows with its longest line and never breaks one, so a long path would reach beyond a small screen.
std::string wrapped(std::string text) {
    constexpr std::size_t kLongestLine = 64;
    for (std::size_t start = 0; text.size() - start > kLongestLine;) {
        // After the last blank or "/" that leaves the line short enough, or else at its longest.
        const std::size_t gap = text.find_last_of(" /", start + kLongestLine - 1);
        const std::size_t end = gap != std::string::npos && gap >= start ? gap + 1 : start + kLongestLine;
        if (text[end - 1] == ' ') {
            text[end - 1] = '\n';
            start = end;
        } else {
            text.insert(end, 1, '\n');
            start = end + 1;
        }
    }
    return text;
}

}  // namespace

void runInWindow(Launcher& launcher) {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!director().isEnding()) {
        if (launcher.isInBackground()) {
            if (SDL_Event event; SDL_WaitEvent(&event)) handle(launcher, event);
            lastFrame = Clock::now();
            continue;
        }
        handleWaitingEvents(launcher);
        const Clock::time_point now = Clock::now();
        launcher.advance(Seconds(now - std::exchange(lastFrame, now)).count());
        director().draw();
        director().view().present();

        // Presenting waits for the screen only where the driver can, and the screen may be faster than the game.
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
        nextFrame = std::max(nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void tellInWindow(const std::string& text) {
    // Without either there is nothing to show it on.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Prosperon", wrapped(text).c_str(), nullptr);
}

}  // namespace host
