#include "ads/cross_promo_unit.h"

#include "ads/promoted_games.h"
#include "app/store_panel.h"

namespace game {
namespace {

Ref<Skeleton> loopingSkeleton(int id) {
    return StorePanel::loadSpineAnimation(id, "a", "1");
}

}  // namespace

CrossPromoUnit CrossPromoUnit::create(const CatalogueEntry* entry) {
    CrossPromoUnit unit;
    unit.present(kDefaultPromotedGame);
    unit.loadInitalInfo(entry);
    return unit;
}

void CrossPromoUnit::loadInitalInfo(const CatalogueEntry* entry) {
    const PromotedGame* promoted = entry ? findPromotedGame(entry->bundleId) : nullptr;
    valid = promoted != nullptr;
    if (!valid) return;
    present(*promoted);
    title = promoted->title;
    icon = entry->icon;
}

void CrossPromoUnit::present(const PromotedGame& promoted) {
    packageId = promoted.packageId;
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
