/*
 * Builds the root scene and starts what runs beside the modes: music, the back key, a repeating ad
 * timer and, if the application asks for it, a one-time timer that marks ads as started. The back
 * key and the own-ad button reach the HUD through the application, so the HUD has to exist before
 * either is used. The two static buttons share one callback, which tells them apart by tag.
 */
#include "app/game_node.h"

#include "ads/quit_promo_panel.h"
#include "ads/video_ads_manager.h"
#include "app/asset_paths.h"
#include "app/game_application.h"
#include "app/game_hud.h"
#include "app/layout.h"
#include "app/panel_id.h"
#include "app/store_panel.h"
#include "bridges/tag_manager.h"
#include "engine/scene/color_layer.h"

namespace game {
namespace {

constexpr const char* kViewAdSchedule = "view ad";
constexpr float kViewAdSeconds = 120;
constexpr float kTestViewAdSeconds = 5;
constexpr int kTestFirstAdSeconds = 2;
constexpr int kQuitPanelZ = 1100;

enum StaticButton { kVideoButton = 1, kOwnAdButton = 2 };

}  // namespace

Ref<Scene> GameNode::createScene() {
    Ref<Scene> scene = Scene::create(Scene::Physics{.debugDrawMask = Scene::Physics::kDrawEverything});
    scene->addChild(Node::create())->addChild(ColorLayer::create(kWhite, director().windowSize()), -1);
    // The HUD is created before this node, and its init stores it in the application, so it is in
    // place when the key listener is set up. Placing it at the safe area's origin lets its
    // children use safe-area coordinates.
    scene->addChildAt(director().safeArea().origin, GameHud::create(), 1);
    scene->addChild(create());
    return scene;
}

bool GameNode::init() {
    application().gameNode = this;
    setUpBackGround();
    setBackButtonListener();
    startViewAdSchedule();
    if (application().schedulesFirstAd) scheduleFirstAd();
    return true;
}

void GameNode::setUpBackGround() {
    audio::playMusic(folder::kSound + "music-background.mp3");
}

void GameNode::setBackButtonListener() {
    director().addKeyListener(this, [this](KeyCode key) { onKeyReleased(key); });
}

// Whether the quit panel is open is read from the HUD's children rather than from a flag, so a
// panel that was closed some other way does not upset the toggle. Its depth of 1100 puts it above
// the panels of loadStorePanel, which go no higher than 6.
void GameNode::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    GameHud* hud = application().gameHud;
    if (QuitPromoPanel* panel = QuitPromoPanel::sharedManager(); GameApplication::isContainObject(hud, panel)) {
        panel->removeFromParent();
    } else {
        hud->addChild(QuitPromoPanel::create(), kQuitPanelZ);
    }
}

void GameNode::startViewAdSchedule() {
    const float seconds = GameApplication::isTestMode() ? kTestViewAdSeconds : kViewAdSeconds;
    // Stored under a key, because stopViewAdSchedule must name the same one to end it.
    schedule(kViewAdSchedule, seconds, [this] { viewAdSchedule(); });
}

void GameNode::stopViewAdSchedule() {
    unschedule(kViewAdSchedule);
}

void GameNode::scheduleFirstAd() {
    const int seconds = GameApplication::isTestMode() ? kTestFirstAdSeconds : TagManager::getAdShowSchudleTime();
    scheduleOnce("first ad", static_cast<float>(seconds), [this] { loadFirstAd(); });
}

void GameNode::loadFirstAd() {
    // The flag makes later calls do nothing once ads have started.
    if (application().adsStarted) return;
    // Making the manager starts its search, in case the side buttons have not yet done so.
    VideoAdsManager::sharedManager();
    application().adsStarted = true;
}

void GameNode::loadButton() {
    const Ref<Menu> menu = Menu::create(createStaticButton("btn-ad-view.png", kVideoButton),
                                        createStaticButton("btn-cross-promo.png", kOwnAdButton));
    menu->alignVertically(10 * deviceScale());
    addChildAt(director().windowSize().centre(), menu);
}

Ref<MenuItem> GameNode::createStaticButton(const std::string& image, int tag) {
    Ref<MenuItem> button = scaled(deviceScale(), StorePanel::createButton(folder::kButton + image));
    // staticButtonCallBack chooses its action by this tag, so it must be one of StaticButton.
    button->setTag(tag);
    button->setCallback([this](Node* sender) { staticButtonCallBack(sender); });
    return button;
}

void GameNode::staticButtonCallBack(const Node* sender) {
    VideoAdsManager& videos = *VideoAdsManager::sharedManager();
    // Without an available video, a tap on the video button does nothing.
    if (sender->tag() == kVideoButton && videos.isVideoAdsAvailable()) {
        videos.isIdle = false;
        videos.showVideoAds(this);
    } else if (sender->tag() == kOwnAdButton) {
        // The delegate, the placement name and the own-ad flag are set before the panel is
        // requested, because loadStorePanel creates it within the call.
        videos.delegate = nullptr;
        application().adPlacementName = "GameNode";
        videos.isOwnAd = true;
        application().gameHud->loadStorePanel(panel_id::kOwnAd);
    }
}

}  // namespace game
