#pragma once

#include <string>
#include <vector>

#include "modes/mine/machine.h"
#include "modes/mine/machine_growth.h"
#include "modes/mine/machine_record.h"
#include "modes/mine/worker.h"

namespace game {

/// A machine with workers and a row in the save. The level-up, the hire and the boost of all three kinds are here.
class CrewedMachine : public Machine {
public:
    MachineRecord& record() { return record_; }
    int level() const { return record_.level(); }
    const std::string& capacity() const { return capacity_; }
    const std::vector<Worker*>& workers() const { return workers_; }

    /// Buys the next level, or says that the coins do not suffice. At the highest level it does nothing.
    void btnLevelCallBack(Node* sender) override;

    /// Ends the machine's stage of the tutorial. A stage that the save refused is kept, and written again with the
    /// whole row before the save's next write and when the game leaves the screen or quits (`Database::writeLater`).
    void finishTutorial();

    /// Hires a manager, or brings back the one whom the save knows.
    void addManager() override;
    void activeManager() override;
    void inactiveManager() override;

protected:
    bool init(MachineRecord::Row row, MachineGrowth growth);
    /// For the two machines on the surface: a building with its amount above it, and a floor for the manager.
    void loadBuilding(const std::string& image, float floorHeight);

    /// Makes a worker of the machine's kind and puts it in its place.
    virtual Worker* createWorker() = 0;
    /// Under a manager the new worker sets off at once.
    void addWorker();
    /// Whether the level allows more workers than there are.
    bool lacksWorker() const { return std::ssize(workers_) < growth_.workersAt(level()); }
    void completeCrew();

    bool saveAmount() override { return record_.saveOre(savedAmount()); }
    void forgetRefusedAmount() override { record_.setOre(savedAmount()); }
    virtual void didLevelUp() {}
    /// Sets the new manager to work.
    virtual void didAddManager(bool isRestored);
    /// One after another, so that they do not walk as one.
    void startIdleWorkers();

private:
    void growToLevel();
    WorkParameters workParameters() const;

    MachineRecord record_;
    MachineGrowth growth_;
    std::string capacity_;
    std::string upgradePrice_;
    /// Points per second, at every level.
    std::string workerSpeed_ = "100";
    std::vector<Worker*> workers_;
    float floorHeight_ = 0;
};

}  // namespace game
