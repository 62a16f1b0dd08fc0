#include "host/window_loop.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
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

void showSimpleBox(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Prosperon", wrapped(text).c_str(), nullptr);
}

/// The process group of the message box, once there is one, and the signal that ended the game, if one did.
std::atomic<pid_t> boxGroup = 0;
std::atomic<int> endingSignal = 0;
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

/// Takes the box away when the game is asked to end, on whichever thread hears it.
void endTheBox(int signal) {
    endingSignal = signal;
    if (const pid_t group = boxGroup) kill(-group, SIGKILL);
}

/// In the box's process: ends its whole group, and with it the process in which SDL may show the box.
void endOwnGroup(int) {
    kill(0, SIGKILL);
}

void setHandler(int signal, void (*handler)(int), struct sigaction* before = nullptr) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, before);
}

/// In a process of its own, which SDL may split again, so that the box leaves with the game. Never returns.
[[noreturn]] void showBox(pid_t game, const std::string& text) {
    if (setpgid(0, 0) != 0) _exit(EXIT_FAILURE);
    for (const int signal : {SIGTERM, SIGINT}) setHandler(signal, endOwnGroup);
    // Should the game be killed, its box gets a signal that ends the whole group, unless the game has gone already.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) _exit(EXIT_FAILURE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    showSimpleBox(text);
    // Neither the game's exit handlers nor its Java machine belong to this process.
    _exit(EXIT_SUCCESS);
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
    // TERM and INT would otherwise wait for OK to be pressed.
    std::array<struct sigaction, 2> before{};
    setHandler(SIGTERM, endTheBox, &before[0]);
    setHandler(SIGINT, endTheBox, &before[1]);
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box == 0) showBox(game, text);
    if (box < 0) showSimpleBox(text);
    if (box > 0) {
        // Here too, so that the group is there before a signal may be sent to it.
        setpgid(box, box);
        boxGroup = box;
        if (endingSignal) kill(-box, SIGKILL);
        while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) continue;
        boxGroup = 0;
    }
    sigaction(SIGTERM, &before[0], nullptr);
    sigaction(SIGINT, &before[1], nullptr);
}

}  // namespace host
