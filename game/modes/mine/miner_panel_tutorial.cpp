// The tutorial of MinerPanel: its pointer, and what each stage adds and shows.

#include "app/layout.h"
#include "modes/mine/elevator.h"
#include "modes/mine/mine.h"
#include "modes/mine/mine_style.h"
#include "modes/mine/miner_panel.h"
#include "modes/mine/storage.h"

namespace game {
namespace {

/// From this level on a shaft may have a manager, and the first shaft's ends the tutorial.
constexpr int kSeasonedLevel = 5;
constexpr int kPointerZ = 100;
constexpr float kPointerBounce = 25;

// Level 5 itself counts, level 4 does not.
bool isSeasoned(const Mine& shaft) {
    return shaft.level() >= kSeasonedLevel;
}

/// The first machine of a kind stands for them all. Returns whether their stage was still to do.
template <class Kind>
bool finishStageOf(const std::vector<Kind*>& machines) {
    // Only the first machine's record is asked, so an empty list or a finished stage gives false
    // and callers do nothing more.
    if (machines.empty() || !machines.front()->record().isInTutorial()) return false;
    for (Kind* machine : machines) machine->finishTutorial();
    return true;
}

}  // namespace

void MinerPanel::indicatorPlace(const Node& node, Vec2 position) {
    if (tutorialPointer_) return;
    mine_style::playSound("tap-tutorial.mp3");
    // Remembered so that indicatorRemove can tell whose pointer this is; removal on behalf of
    // another node leaves it standing.
    pointerParent_ = &node;
    // It stands in the container, because on a shaft it would be hidden by whoever walks on the deck above.
    const float scale = node.scaleX();
    // Scaled like the node it points at. At a scale of 2 the pointer rises 50 points in half a
    // second and drops back in a quarter, so it does not drift.
    const Vec2 bounce{0, kPointerBounce * scale};
    tutorialPointer_ = scaled(scale, mine_style::sprite("btn-down.png", kBottomAnchor));
    container_->addChildAt(container_->toLocal(node.toWorld(position)), tutorialPointer_, kPointerZ);
    tutorialPointer_->run(repeatForever(sequence(moveBy(0.5f, bounce), moveBy(0.25f, -bounce))));
}

void MinerPanel::indicatorRemove(const Node& node) {
    // The member is emptied before the sprite leaves its parent, which lets indicatorPlace work
    // again. pointerParent_ may keep its old value, as it is read only while a pointer exists.
    if (tutorialPointer_ && pointerParent_ == &node) std::exchange(tutorialPointer_, nullptr)->removeFromParent();
}

// The machine must have a worker already, because front() on an empty list is undefined. The box
// is in the machine's own coordinates, which indicatorPlace converts.
void MinerPanel::pointAtWorker(const CrewedMachine& machine) {
    const Rect worker = machine.workers().front()->boundingBox();
    indicatorPlace(machine, {worker.centre().x, worker.top()});
}

void MinerPanel::guideToFirstShaft() {
    // Without a shaft the pointer stands above the buy button, and the container serves as its
    // owner because the position is already in container coordinates.
    if (mines_.empty())
        return indicatorPlace(*container_, addMineButton_->position() + Vec2(0, addMineButton_->height()));

    indicatorRemove(*container_);
    // While the only shaft is below level 5, no second one can be bought. shaftDidLevelUp brings
    // the button back.
    if (mines_.size() == 1 && !isSeasoned(*mines_.front())) {
        addMineButton_->setVisible(false);
        mines_.front()->highLightButton();
    }
}

void MinerPanel::finishShaftStage() {
    if (!finishStageOf(mines_)) return;
    for (Elevator* elevator : Elevators) {
        // The worker has to be added before pointAtWorker looks for it.
        elevator->addElevator();
        elevator->loadDestination();
        pointAtWorker(*elevator);
    }
}

void MinerPanel::finishLiftStage() {
    if (!finishStageOf(Elevators)) return;
    for (Storage* storage : Storages) {
        storage->addStorage();
        pointAtWorker(*storage);
    }
}

void MinerPanel::finishStorageStage() {
    if (finishStageOf(Storages)) loadUnloadmanager();
}

void MinerPanel::shaftDidLevelUp(Mine& shaft) {
    // At levels 2 to 4 a lone shaft just has its button highlighted again; from level 5 the code
    // below opens the rest of the mine.
    if (!isSeasoned(shaft)) {
        if (mines_.size() == 1) shaft.highLightButton();
        return;
    }
    addMineButton_->setVisible(true);
    loadUnloadmanager();
    mines_.front()->unHighLightButton();
    indicatorRemove(shaft);
}

// Can be called repeatedly, since workers are added only where there are none. The lift comes
// before the storage, whose step checks whether the lift has workers. A lift and a storage must
// exist, as the steps take the first of each.
void MinerPanel::loadUnloadmanager() {
    updateLiftStage();
    updateStorageStage();
    updateUpgradeStage();
    updateButtons();
}

void MinerPanel::updateLiftStage() {
    Elevator& elevator = *Elevators.front();
    if (mines_.empty() || !elevator.workers().empty()) return;
    // Until the first shaft has delivered, the lift stays without workers and the pointer goes to
    // the miner.
    if (mines_.front()->record().isInTutorial()) return pointAtWorker(*mines_.front());

    elevator.addElevator();
    elevator.loadDestination();
    if (elevator.record().hasManager()) elevator.addManager();
}

void MinerPanel::updateStorageStage() {
    Elevator& elevator = *Elevators.front();
    Storage& storage = *Storages.front();
    if (!storage.workers().empty()) return;

    // Carriers appear once the lift has made its first delivery. Before that the pointer goes to
    // the lift's worker, if it has one.
    if (!elevator.record().isInTutorial()) {
        storage.loadStorage();
        pointAtWorker(storage);
        if (storage.record().hasManager()) storage.addManager();
    } else if (!elevator.workers().empty()) {
        pointAtWorker(elevator);
    }
}

void MinerPanel::updateUpgradeStage() {
    Storage& storage = *Storages.front();
    const bool hasSoldOre = !storage.record().isInTutorial();
    // Has to come before indicatorPlace below, which does nothing while another pointer is
    // standing.
    if (hasSoldOre) indicatorRemove(storage);
    if (mines_.empty()) return;

    Mine& shaft = *mines_.front();
    shaft.levelMenu().setVisible(hasSoldOre);
    if (hasSoldOre && !isSeasoned(shaft)) indicatorPlace(shaft, shaft.levelMenu().position());
}

void MinerPanel::updateButtons() {
    // The first shaft's level alone opens upgrades for the lift and the storage.
    const bool upgradesSurface = !mines_.empty() && isSeasoned(*mines_.front());
    Elevators.front()->levelMenu().setVisible(upgradesSurface);
    Storages.front()->levelMenu().setVisible(upgradesSurface);

    const bool hires = upgradesSurface && !Storages.front()->record().isInTutorial();
    // Each shaft must also reach level 5 itself: with shafts at levels 6 and 3, only the first
    // offers a manager.
    for (Mine* shaft : mines_) shaft->showHireButton(hires && isSeasoned(*shaft));
    for (Elevator* elevator : Elevators) elevator->showHireButton(hires);
    for (Storage* storage : Storages) storage->showHireButton(hires);
}

}  // namespace game
