#pragma once

#include <string>

#include "app/store_panel.h"

namespace game {

/// What the reward pop-ups and the table pop-up share: a titled window over the darkened screen, and its entrance.
class SmallPopUp : public StorePanel {
protected:
    bool initWithTitle(const std::string& title);

    /// Lets the window and its title make their entrance.
    void setAnimation();
    /// The entrance: the node grows a little above its place, drops into it and hops once.
    static void customizeNodeAnimation(Node& node);
};

}  // namespace game
