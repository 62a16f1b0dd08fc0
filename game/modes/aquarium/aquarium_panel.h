#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/popping_notice.h"
#include "app/store_panel.h"
#include "data/db_fish_info.h"
#include "engine/scene/progress.h"
#include "engine/widgets/scroll_view.h"

namespace game {

class Aquarium;
class BottomPanel;
class PlantAbleObject;

/// The aquarium mode: a stack of ten tanks whose fish earn coins and experience, the player's level on the top bar,
/// the shop drawer, and a pointer that leads a new player to the second fish and the first level-up.
class AquariumPanel : public Singleton<AquariumPanel, StorePanel> {
public:
    /// What the tutorial pointer shows.
    enum TutorialStep : int { kNoPointer, kShopTab, kFirstRow, kFirstFish, kSecondRow, kLevelUp };

    bool init();

    // Fish

    /// In the order in which they were bought.
    const std::vector<PlantAbleObject*>& fishList() const { return fishList_; }
    /// The catalogue fish that the player does not own, in the catalogue's order.
    std::vector<const DBFishInfo*> unownedFish() const;
    bool hasFreeSlot() const { return firstFreeSlot().has_value(); }
    /// Places and saves a fish that has been paid for, and gives it; null without a free slot or when the save did not
    /// take it.
    PlantAbleObject* addFishById(int fishId);
    /// Takes back a fish whose purchase did not reach the save.
    void removeFish(PlantAbleObject& fish);
    /// Shows where `btnAddPlantCallBack` puts its fish, among the tanks. Nothing sets it.
    Ref<Node> plantMarker;
    /// Places the next of the first six kinds for this run only: on the marker, which moves on, or else in a free slot.
    void btnAddPlantCallBack();
    /// All of them or, when the save does not take it, none.
    void allFishLevelUp();

    // Coins

    /// Nothing sets it.
    bool doubleIncome = false;

    /// Only a price strictly below the coins can be paid, even when it is "0".
    static bool doIHaveEnoughCoin(const std::string& price);
    /// What an income pays: itself, or twice as much.
    std::string coinsFor(const std::string& income) const;
    /// What all fish earn in that time.
    std::string getRewardCoin(int minutes) const;
    /// Pays that, and announces it.
    void coinReward(int minutes);
    void showAlert(const std::string& text) { alertSprite_.show(*this, text); }

    // Level

    static int getLevel();
    static void setLevel(int level);
    static std::string getLevelExp();
    static void setLevelExp(const std::string& experience);
    static std::string getLevelExpLimit();
    /// At the limit, offers the level-up instead.
    void gainExperience(const std::string& amount);
    /// Raises the level past the last one whose Level Up the save has paid, which the settings may not have taken.
    static void catchUpWithSave();

    // Shop

    void showBottomPanel();
    void hideBottomPanel();
    /// From the second fish on, marks the shop tab while there is something that the coins can buy.
    void checkMarkerIcon();

    // Tutorial

    /// A number that is no step takes the pointer away.
    void loadTutorial(int step);
    /// Brings back a pointer that left with its target, as it does when a shop row is built anew.
    void restoreTutorial() { loadTutorial(tutorialStep_); }
    void guideAfterFishTap();
    void guideAfterPurchase();

private:
    struct Slot {
        int tank;
        int position;
    };

    void loadScrollScreen();
    void loadAquarium();
    void loadPlantAbleObject();
    void loadShopItem() {}
    std::optional<Slot> firstFreeSlot() const;
    Vec2 positionOf(Slot slot) const;
    /// Null without a free slot.
    PlantAbleObject* placeNewFish(int fishId);
    void placeFish(PlantAbleObject* fish);

    void loadTopBar();
    void loadExperienceBar(Node& badge);
    void showLevel();
    void showExperience(int highestPercent);
    void loadlevelUpButton();
    void btnLevelUpCallBack();
    /// With no experience yet.
    static void reachLevel(int level);
    static void loadAdsButton();

    void loadBottomBar();
    void loadShopButton();
    void btnShopCallBack();
    Vec2 shopPosition(bool isOpen) const;
    void slideShop(bool isOpen);

    void guideAtStart();
    TutorialStep stepInOpenShop() const;
    TutorialStep stepAtTanks() const;
    bool isFirstFishNew() const;
    bool canUpgradeFirstFish() const;
    static bool canBuySecondFish();
    /// Null while the step has nothing on screen to point at.
    Node* tutorialTarget(int step) const;

    std::vector<Aquarium*> tanks_;
    std::vector<PlantAbleObject*> fishList_;
    Ref<Node> tankContainer_;
    ScrollView* tankScroll_ = nullptr;

    BottomPanel* shopPanel_ = nullptr;
    Menu* shopMenu_ = nullptr;
    MenuItem* shopButton_ = nullptr;
    Sprite* shopDot_ = nullptr;

    Menu* badgeMenu_ = nullptr;
    Label* levelBadgeLabel_ = nullptr;
    Progress* expBar_ = nullptr;
    /// Both are null while no level-up is on offer.
    Ref<Menu> levelUpMenu_;
    Ref<MenuItem> levelUpButton_;

    int tutorialStep_ = kNoPointer;
    Ref<Sprite> tutorialPointer_;
    PoppingNotice alertSprite_{folder::kAquarium};
};

}  // namespace game
