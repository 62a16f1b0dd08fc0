#include "app/game_node.h"

#include "app/asset_paths.h"
#include "app/game_application.h"
#include "app/game_hud.h"
#include "engine/scene/color_layer.h"

namespace game {
namespace {

constexpr const char* kViewAdSchedule = "view ad";
constexpr float kViewAdSeconds = 120;
constexpr float kTestViewAdSeconds = 5;

}  // namespace

Ref<Scene> GameNode::createScene() {
    Ref<Scene> scene = Scene::create(Scene::Physics{.debugDrawMask = Scene::Physics::kDrawEverything});
    scene->addChild(Node::create())->addChild(ColorLayer::create(kWhite, director().windowSize()), -1);
    scene->addChildAt(director().safeArea().origin, GameHud::create(), 1);
    scene->addChild(create());
    return scene;
}

bool GameNode::init() {
    application().gameNode = this;
    setUpBackGround();
    startViewAdSchedule();
    return true;
}

void GameNode::setUpBackGround() {
    audio::playMusic(folder::kSound + "music-background.mp3");
}

void GameNode::startViewAdSchedule() {
    const float seconds = GameApplication::isTestMode() ? kTestViewAdSeconds : kViewAdSeconds;
    schedule(kViewAdSchedule, seconds, [this] { viewAdSchedule(); });
}

void GameNode::stopViewAdSchedule() {
    unschedule(kViewAdSchedule);
}

}  // namespace game
