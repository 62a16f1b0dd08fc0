#pragma once

#include <string>

#include "modes/mine/crewed_machine.h"

namespace game {

/// One shaft: a gallery whose miners fill a box with ore, which the lift empties.
class Mine : public Creatable<Mine, CrewedMachine> {
public:
    /// Shafts count from 1, downward.
    bool init(const DBMyMine& row, int shaftNumber);

    void changeBackground(const std::string& image) { body_->setTexture(image); }
    /// Adds the miners that the level allows and the shaft lacks.
    void loadMinar() { completeCrew(); }
    void addMinar() { addWorker(); }

    void LoadWork() override;
    void UnloadWork() override { showOreBox(); }
    /// With a manager in place already, this only starts the idle miners.
    void addManager() override;

private:
    void loadGallery(int shaftNumber);
    void loadOreBox();
    void loadNumberSign(int shaftNumber);
    void loadHireButton();
    void loadLevelButton() { levelMenu().setPosition(body_->centre()); }

    Worker* createWorker() override;
    void didLevelUp() override;
    void didAddManager(bool isRestored) override;
    void showOreBox();

    Sprite* oreBoxFull_ = nullptr;
};

}  // namespace game
