#pragma once

#include "app/engine.h"

namespace game {

/// The strip across the top of the screen, which modes use as a place for their own widgets. It prepares a coins
/// and a bucks widget but does not show them.
class KAVOScoreBar : public Singleton<KAVOScoreBar> {
public:
    bool init();

    /// The bar shows no coins, so nothing on screen changes.
    void updateScoreBar() {}
    void updateScoreBarBucks();

    const Label& bucksAmountLabel() const { return *bucksAmountLabel_; }
    /// The strip itself, in the coordinates of the safe area.
    const Sprite& bar() const { return *bar_; }

private:
    void loadScoreBar();
    void loadBucksWidget();
    void loadCoinsWidget();
    void scoreBarCallBack(Node* /*sender*/) {}
    void inAppCallBack(Node* /*sender*/) {}

    Size barSize_;
    Sprite* bar_ = nullptr;
    Ref<Node> bucksWidget_;
    Ref<Node> coinsWidget_;
    Label* bucksAmountLabel_ = nullptr;
    Label* coinsAmountLabel_ = nullptr;
    Sprite* coinsIcon_ = nullptr;
};

}  // namespace game
