#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/scene.h"

namespace engine {

struct Image;
class View;

/// What the host gives the engine to run in.
struct Environment {
    std::string assetsFolder;
    std::string writableFolder;
    Size frameSize;
    /// The part of the frame that no notch or system bar covers; all of it when empty.
    std::optional<Rect> safeArea{};
    /// Without a window or sound.
    bool headless = false;
};

/// Runs the scene frame by frame. The host makes the one director, which starts and ends the engine's services.
/// One design unit is one pixel of the frame.
class Director {
public:
    explicit Director(Environment environment);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // For the game

    bool hasView() const { return view_ != nullptr; }
    /// Must come before any sprite or label is made.
    void createView(const std::string& title, const ContextAttributes& attributes);
    Size windowSize() const { return environment_.frameSize; }
    Rect safeArea() const { return environment_.safeArea.value_or(Rect{{}, windowSize()}); }

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    void runScene(Ref<Scene> scene);
    Scene* runningScene() const { return scene_; }

    /// While stopped, frames pass without effect and no touch or key arrives.
    void stopAnimation();
    void startAnimation();

    /// Asks the host to end the program after this frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    /// The handler hears every released key while `owner` is in the running scene.
    void addKeyListener(Node* owner, std::function<void(KeyCode)> onRelease);

    // For the host and for nodes

    /// One frame: posted functions, actions, schedules, and then the end of what was released.
    void step(double seconds);
    void draw();
    /// Draws, and reads the frame back.
    Image capture();

    TouchDispatcher& touches() { return touches_; }
    void releaseKey(KeyCode key);

    /// The host's own layer, drawn over the scene. It is not part of it, so it has neither time nor touches.
    Node& overlay() { return *overlay_; }
    View& view() { return *view_; }
    Renderer& renderer() { return *renderer_; }

private:
    struct KeyListener {
        Ref<Node> owner;
        std::function<void(KeyCode)> onRelease;
    };

    Environment environment_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Renderer> renderer_;
    Ref<Scene> scene_;
    Ref<Node> overlay_ = Node::create();
    TouchDispatcher touches_;
    std::vector<KeyListener> keyListeners_;
    double frameInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool ending_ = false;
};

/// The director that exists at present.
Director& director();

}  // namespace engine
