#pragma once

#include <array>
#include <vector>

#include "app/store_panel.h"
#include "engine/scene/motion_streak.h"
#include "modes/village/product_body.h"

namespace game {

/// The village: up to seven lands with a creature on each, five walkers, and two buttons that change its level.
/// The level is all that is saved; the lands and creatures follow from it.
class ZANGameNode : public Singleton<ZANGameNode, StorePanel> {
public:
    static constexpr int kLandCount = 7;

    bool init();
    /// Keeps the children, because the one village may be shown again.
    void removeFromParent(bool cleanup = true) override { Node::removeFromParent(cleanup); }

    static int getUserLevel();
    static void updateUserLevel(int level);

private:
    /// The two pieces of a land's picture. The creature stands on the back one, behind the front one.
    struct Land {
        Sprite* back = nullptr;
        Sprite* front = nullptr;
    };

    void loadData();

    void loadProductLand();
    Vec2 getPositionForProducutLand(int landIndex) const;
    /// Rebuilds the village for the stored level.
    void loadProductForLevel();
    void loadProductForLevel(int level);
    void loadProduct(int productId, int landIndex);
    void showLand(int landIndex);
    float getScaleValue(int landIndex) const;

    void loadLevelButton();
    Ref<MenuItem> createLevelButton(const std::string& title, int tag);
    void updateLevelValue();
    void levelUpCallBack(const Node& sender);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { followFinger(touch); }
    void onTouchEnded(const Touch& touch) override { followFinger(touch); }
    void onTouchCancelled(const Touch& touch) { followFinger(touch); }
    void followFinger(const Touch& touch);
    void setTouchAnimation(Vec2 location);

    void loadHuman();
    void loadSingleHuman();

    int highestLevel_ = 0;
    int unlockedLands_ = 0;
    std::array<Land, kLandCount> lands_;
    std::vector<Ref<ProductBody>> productBodies_;
    Label* levelLabel_ = nullptr;
    MotionStreak* streak_ = nullptr;
    int walkersLeft_ = 0;
};

}  // namespace game
