#pragma once

#include <string>

#include "app/engine.h"

namespace game {

/// The notice of the mine, aquarium and traffic modes: a bar that pops up near the top of a panel and leaves after a
/// second. A new one replaces the one on show.
class PoppingNotice {
public:
    /// The folder holds the mode's "info-bar.png".
    explicit PoppingNotice(std::string imageFolder) : imageFolder_(std::move(imageFolder)) {}

    void show(Node& panel, const std::string& text);

private:
    std::string imageFolder_;
    Ref<Sprite> bar_;
};

}  // namespace game
