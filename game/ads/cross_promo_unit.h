#pragma once

#include <string>

#include "ads/catalogue_entry.h"
#include "app/engine.h"
#include "engine/skeleton/skeleton.h"

namespace game {

struct PromotedGame;

/// How a game of the own-ad catalogue is presented: its animations, title, icon and theme.
class CrossPromoUnit {
public:
    /// No entry, or one that is not among the promoted games, gives the default game, marked as not valid.
    static CrossPromoUnit create(const CatalogueEntry* entry);

    /// Each call builds a new skeleton, already playing in a loop.
    Ref<Skeleton> getAnimation() const;
    Ref<Skeleton> getAnimationLogo() const;

    int animationId = 0;
    int logoId = 0;
    std::string packageId;
    std::string icon;
    std::string title;
    std::string music;
    bool valid = false;

private:
    void init(const CatalogueEntry* entry);
    void loadInitalInfo(const CatalogueEntry* entry);
    void present(const PromotedGame& promoted);
};

}  // namespace game
