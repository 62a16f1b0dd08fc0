#pragma once

#include <string>

#include "ads/small_pop_up.h"

namespace game {

/// A pop-up that announces a reward which its caller has already granted. Its button and a tap outside it both close
/// it, with the sound of collecting.
class RewardWindow : public SmallPopUp {
public:
    void removeFromParent(bool cleanup = true) override;

protected:
    bool initWithHeading(const std::string& title);

    // Offsets are from the middle of the window, in the pixels of its picture.

    Sprite* addPicture(const std::string& imageName, Vec2 offset);
    Label* addMessage(const std::string& text, float fontSize, Vec2 offset);
    void loadCloseButton(MenuItem* button);

    /// The last step of building: the entrance and its sound.
    void announce();

private:
    /// The reward was granted before the pop-up opened, which leaves nothing to do at its close.
    void rewardCollect() {}
};

}  // namespace game
