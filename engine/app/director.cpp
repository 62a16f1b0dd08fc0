/*
 * Passes frames, touches and keys to one running scene, and opens and closes the engine's services
 * around its own lifetime. The view and the renderer exist only after createView, which must
 * therefore come before draw and capture.
 */
#include "engine/app/director.h"

#include "engine/app/view.h"
#include "engine/audio/audio.h"
#include "engine/base/engine_thread.h"
#include "engine/net/http.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace engine {
namespace {

Director* current = nullptr;

}  // namespace

Director& director() {
    return *current;
}

Director::Director(Environment environment) : environment_(std::move(environment)) {
    View::connect(environment_.headless);
    current = this;
    files::setFolders(environment_.assetsFolder, environment_.writableFolder);
    settings::open();
    audio::open();
}

Director::~Director() {
    http::shutDown();
    engine_thread::discardPosted();
    runScene(nullptr);
    // Listeners and the overlay hold references to nodes. Letting go of them here means that the
    // nodes can be destroyed while audio and settings are still open.
    keyListeners_.clear();
    overlay_ = nullptr;
    RefCounted::destroyReleased();
    audio::close();
    settings::close();
    // Cleared last, because director() dereferences it and the shutdown above may still call it.
    current = nullptr;
}

void Director::createView(const std::string& title, const ContextAttributes& attributes) {
    view_ = std::make_unique<View>(title, attributes, environment_.frameSize, environment_.headless);
    renderer_ = std::make_unique<Renderer>();
}

void Director::runScene(Ref<Scene> scene) {
    // Comes before the stop, so that touches are cancelled while the old scene is still running.
    touches_.cancelAll();
    if (scene_) scene_->stop();
    scene_ = std::move(scene);
    if (scene_) scene_->start();
    touches_.setScene(animating_ ? scene_.get() : nullptr);
}

void Director::stopAnimation() {
    animating_ = false;
    touches_.cancelAll();
    touches_.setScene(nullptr);
}

void Director::startAnimation() {
    animating_ = true;
    touches_.setScene(scene_);
}

void Director::addKeyListener(Node* owner, std::function<void(KeyCode)> onRelease) {
    keyListeners_.push_back({owner, std::move(onRelease)});
}

void Director::step(double seconds) {
    if (!animating_) return;
    // The frame number rises first, so an action started by a posted function or a handler waits
    // for the next frame.
    Timeline::beginFrame();
    engine_thread::runPosted();
    if (scene_) scene_->advance(seconds);
    touches_.cancelLostClaims();
    RefCounted::destroyReleased();
}

void Director::draw() {
    renderer_->drawFrame(windowSize(), view_->viewport(), [this] {
        if (scene_) scene_->render(*renderer_, {});
        overlay_->render(*renderer_, {});
    });
}

Image Director::capture() {
    draw();
    return Renderer::readPixels(view_->viewport());
}

void Director::releaseKey(KeyCode key) {
    // A copy, because a handler may add listeners.
    for (const KeyListener& listener : std::vector(keyListeners_)) {
        // Checked anew for each listener, since an earlier one may have stopped the animation or
        // removed this owner.
        if (animating_ && listener.owner->isRunning()) listener.onRelease(key);
    }
}

}  // namespace engine
