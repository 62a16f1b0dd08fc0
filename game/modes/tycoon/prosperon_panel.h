#pragma once

#include <string>

#include "app/store_panel.h"
#include "engine/widgets/scroll_view.h"
#include "modes/tycoon/production_unit.h"

namespace game {

/// The screen of the tycoon mode: the player's money, the list of businesses and the Manager and Quest buttons. It
/// also offers what the whole mode shares: notices, the tutorial and the two video rewards.
///
/// Notices, pop-ups and coins go on the panel's parent, the heads-up layer, whose points are the panel's own.
class ProsperonPanel : public Singleton<ProsperonPanel, StorePanel> {
public:
    /// Each step waits for what it is named after.
    enum TutorialStep { kBuyStep = 1, kTapStep, kUpgradeStep, kManagerStep, kTutorialDone };

    bool init();
    void update(float seconds) override;

    /// From the bottom of the list to the top, that is, in reverse catalogue order. Empty until the second frame.
    const ProductionUnit::List& units() const { return units_; }
    const ScrollView& scrollView() const { return *scrollView_; }
    const Label* moneyLabel() const { return moneyLabel_; }

    /// A price equal to the amount is affordable.
    bool doIHaveEnoughCoin(const std::string& price, int resourceId) const;
    /// A bar that slides down from the top edge. It replaces the one on show.
    void showAlert(const std::string& text);
    void showAlertSpecial(const std::string& iconImage, const std::string& text);
    /// A burst of coins.
    void moneyAnimation(Vec2 position);

    int getTutorial() const;
    void setTutorial(int step);
    /// Shows the current step.
    void tutorial();
    /// Moves on to the next step if the tutorial stands at this one.
    void advanceTutorialFrom(TutorialStep step);

    /// Its whole part multiplies every income.
    float profitMultiplier() const { return profitMultiplier_; }
    /// Only a change has any effect. The seconds are for the notice; the caller ends the period.
    void coinMultiplier(float multiplier, int seconds);
    /// The short form of what all bought businesses earn in that time.
    std::string getInstantCoin(int seconds) const;
    /// Pays that amount.
    void instantCoin(int seconds);
    /// Pays twenty shares of the seconds at once; coins fly to the target, and the money label counts each in as it
    /// arrives.
    void moneyEarnAnimation(Vec2 from, Vec2 to, float seconds);

    void btnQuestCallBack();
    void btnAchivementCallBack() { btnQuestCallBack(); }
    void btnManagerCallBack();
    /// Opens the manager shop on the panel itself, without a sound.
    void btnMenuCallBack();

private:
    void loadUserElements();
    void loadAchivementAndMenu();
    void loadScrollScreen();
    void loadAllProductionUnit();
    void refreshBoughtUnits();
    Label* showNotice(const std::string& text);
    void pointHandAt(const Node* button);

    // Coins and rewards, in prosperon_panel_rewards.cpp
    void showCoinBurst(Vec2 position, float emitSeconds, float lifeSeconds);
    std::string moneyOf(int seconds) const;
    /// The money, less what is still flying to the label.
    std::string shownMoney() const;
    void pulseMoneyLabel();

    float profitMultiplier_ = 1;
    /// Instant money that is saved but whose coins have yet to arrive.
    std::string moneyOnItsWay_ = "0";
    ProductionUnit::List units_;
    Size cellSize_;
    Sprite* userBar_ = nullptr;
    Label* moneyLabel_ = nullptr;
    ScrollView* scrollView_ = nullptr;
    Ref<Sprite> tutorialHand_;
    Ref<Sprite> notice_;
};

}  // namespace game
