/*
 * Fills a unit in two passes: first everything from the default game, then, if the entry's package
 * id is found in the table, the real values over it. A unit is therefore complete even without an
 * entry. Skeletons are built from the stored ids only on request.
 */
#include "ads/cross_promo_unit.h"

#include "ads/promoted_games.h"
#include "app/store_panel.h"

namespace game {
namespace {

constexpr const char* kUnknownGameIcon = "adicon-default-8.png";

Ref<Skeleton> loopingSkeleton(int id) {
    return StorePanel::loadSpineAnimation(id, "a", "1");
}

}  // namespace

CrossPromoUnit CrossPromoUnit::create(const CatalogueEntry* entry) {
    CrossPromoUnit unit;
    unit.init(entry);
    return unit;
}

void CrossPromoUnit::init(const CatalogueEntry* entry) {
    present(kDefaultPromotedGame);
    // Must follow present, which has just written the longer title.
    title = kDefaultShortTitle;
    icon = kUnknownGameIcon;
    loadInitalInfo(entry);
}

void CrossPromoUnit::loadInitalInfo(const CatalogueEntry* entry) {
    const PromotedGame* promoted = entry ? findPromotedGame(entry->bundleId) : nullptr;
    // An entry that names the default game itself is valid and gets the full title.
    valid = promoted != nullptr;
    if (!valid) return;
    present(*promoted);
    // The icon is the one value taken from the catalogue entry.
    icon = entry->icon;
}

void CrossPromoUnit::present(const PromotedGame& promoted) {
    packageId = promoted.packageId;
    title = promoted.title;
    animationId = promoted.animationId;
    logoId = promoted.logoId;
    music = folder::kAdsSound + promoted.music;
}

Ref<Skeleton> CrossPromoUnit::getAnimation() const {
    return loopingSkeleton(animationId);
}

Ref<Skeleton> CrossPromoUnit::getAnimationLogo() const {
    return loopingSkeleton(logoId);
}

}  // namespace game
