#pragma once

#include <string>
#include <vector>

#include "app/popping_notice.h"
#include "app/scrollable_button.h"
#include "app/store_panel.h"
#include "engine/widgets/scroll_view.h"

namespace game {

class CrewedMachine;
class Elevator;
class Mine;
class Storage;
struct DBMyMine;

/// The screen of the mine mode: a ship with the lift tower and the storage, and the shafts one below another. It builds
/// the machines from the save, sells new shafts, leads the tutorial, and is where machines and workers find each other.
///
/// The tutorial keeps no state of its own. How far it has come is read from the machines' rows, so it resumes after a
/// restart: buy a shaft, tap the miner, the lift and the carrier, then raise the shaft to level 5.
class MinerPanel : public Singleton<MinerPanel, StorePanel> {
public:
    /// One of each, once the panel is built.
    static inline std::vector<Elevator*> Elevators;
    static inline std::vector<Storage*> Storages;

    /// A price equal to the coins is too high.
    static bool doIHaveEnoughCoin(const std::string& price);

    bool init();
    void update(float seconds) override;

    /// From the top down.
    const std::vector<Mine*>& mines() const { return mines_; }
    void showAlert(const std::string& text) { alertBar_.show(*this, text); }
    void scoreUpdateResponse(const std::string& /*text*/) { animateAddMineButton(); }
    void activeDBLoad() {}

    /// Shows the tutorial's pointer above a point of `node`, unless it is on show somewhere already.
    void indicatorPlace(const Node& node, Vec2 position);
    /// Only if the pointer is on that node.
    void indicatorRemove(const Node& node);
    /// Brings the workers, the pointer and the buttons in line with how far the tutorial has come.
    void loadUnloadmanager();

    // A machine has had a delivery. The first of each kind moves the tutorial on; later ones do nothing.
    void finishShaftStage();
    void finishLiftStage();
    void finishStorageStage();
    void shaftDidLevelUp(Mine& shaft);

private:
    void loadScrollScreen();
    /// One more picture under the others. Gives its height, which is 0 for a picture that could not be read.
    float addBackground(int number);
    /// Makes the container reach `depth` design points below its top, repeating the deepest picture as needed.
    void deepenTo(float depth);
    void loadShip();
    void loadMine();
    void loadAddMineButton();
    void loadElevator();
    void loadStorage();
    /// In the container, `depth` design points below its top.
    float heightAt(float depth) const;

    void addShaft(const DBMyMine& row);
    void btnAddMineCallBack();
    std::string nextShaftPrice() const;
    void offerNextShaft();
    void animateAddMineButton();

    void guideToFirstShaft();
    void updateLiftStage();
    void updateStorageStage();
    void updateUpgradeStage();
    void updateButtons();
    void pointAtWorker(const CrewedMachine& machine);

    std::vector<Mine*> mines_;
    /// Holds the scenery and the machines, and scrolls.
    Ref<Node> container_;
    ScrollView* scrollView_ = nullptr;
    /// Design points from the top to the bottom of the last picture.
    float backgroundsDepth_ = 0;
    ScrollableButton* addMineButton_ = nullptr;
    Label* priceLabel_ = nullptr;
    /// What `priceLabel_` shows, and whether the coins were above it when the button was last refreshed.
    std::string offeredPrice_;
    bool isOfferAffordable_ = false;
    PoppingNotice alertBar_{folder::kMine};
    /// Null when none is shown.
    Ref<Sprite> tutorialPointer_;
    /// The node for which the pointer was placed.
    const Node* pointerParent_ = nullptr;
};

}  // namespace game
