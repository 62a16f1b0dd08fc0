/*
 * Builds the layer in two stages: init registers it with the application and takes the safe area's
 * size, then an action runs CallAfterLoad, which adds the score bar, the first mode panel and a
 * hidden button. Panels are opened through loadStorePanel, which pairs an id with a panel and a
 * depth, and show, which adds the panel unless it is a child already.
 */
#include "app/game_hud.h"

#include "ads/own_ad_panel.h"
#include "app/kavo_score_bar.h"
#include "app/panel_id.h"
#include "app/store_panel.h"
#include "engine/base/random.h"
#include "modes/aquarium/aquarium_panel.h"
#include "modes/aquarium/veltrun_panel.h"
#include "modes/mine/miner_panel.h"
#include "modes/tycoon/prosperon_panel.h"
#include "modes/village/zan_game_node.h"

namespace game {

Ref<Scene> GameHud::createScene() {
    Ref<Scene> scene = Scene::create();
    // addChild returns the child it added, so the colour layer hangs under the plain node.
    scene->addChild(Node::create())->addChild(ColorLayer::create(kWhite, director().windowSize(), kHalfOpaque), -1);
    scene->addChild(create(), 1);
    return scene;
}

bool GameHud::init() {
    application().gameHud = this;
    panelSize_ = director().safeArea().size;
    run(call([this] { CallAfterLoad(); }));
    return true;
}

void GameHud::CallAfterLoad() {
    addChild(KAVOScoreBar::sharedManager(), 1);
    loadStorePanel(panel_id::kTycoon);
    loadStaticButton();
    scheduleOnce("after some time", 1, [this] { callAfterSomeTimes(); });
}

// The second argument of show is the depth: modes at 0 lie under the score bar at 1, the village
// at 5 covers that bar, and the own ad at 6 covers both. The ad is created anew for each request,
// while the modes are shared instances that show can recognise.
void GameHud::loadStorePanel(int panelId) {
    switch (panelId) {
        case panel_id::kOwnAd:
            return show(OwnAdPanel::create(), 6);
        case panel_id::kVillage:
            return show(ZANGameNode::sharedManager(), 5);
        case panel_id::kMine:
            return show(MinerPanel::sharedManager(), 0);
        case panel_id::kAquarium:
            return show(AquariumPanel::sharedManager(), 0);
        case panel_id::kTraffic:
            return show(VeltrunPanel::sharedManager(), 0);
        case panel_id::kTycoon:
            return show(ProsperonPanel::sharedManager(), 0);
    }
}

void GameHud::show(Node* panel, int z) {
    if (!GameApplication::isContainObject(this, panel)) addChild(panel, z);
}

void GameHud::loadStaticButton() {
    const float s = deviceScale();
    const Ref<MenuItem> button = StorePanel::createButtonWithTitle(kAlertButtonImage, "PopUp", 32);
    button->setScale(s);
    button->setTag(1);
    button->setCallback([this](Node*) { staticButtonCallBack(); });
    addChildAt({128 * s, panelSize_.height / 2 - 300 * s}, Menu::create(button), 6)->setVisible(false);
}

void GameHud::staticButtonCallBack() {
    loadStorePanel(random::next() % 2 ? 30 : 29);
}

}  // namespace game
