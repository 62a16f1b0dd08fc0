/*
 * Filters the creature catalogue by level, element, star and rarity. Every query passes a
 * condition to one helper, which copies the matching records into a new list, so callers own their
 * results. An empty list means that nothing matched.
 */
#include "data/db_product_info.h"

#include <iterator>

namespace game {
namespace {

using Products = std::vector<DBProductInfo>;

// Copies in catalogue order, so results keep the order of the full list.
Products where(auto matches) {
    Products found;
    std::ranges::copy_if(DBProductInfo::getAllProductInfo(), std::back_inserter(found), matches);
    return found;
}

// With a limit of 5, levels up to and including 5 pass; with 0, every level does.
bool isWithin(const DBProductInfo& product, int maxLevel) {
    return maxLevel == 0 || product.level <= maxLevel;
}

}  // namespace

Products DBProductInfo::getALLProductOfLevel(int wantedLevel) {
    // An exact match: 0 asks for level 0 here and is no wildcard.
    return where([=](auto& product) { return product.level == wantedLevel; });
}

Products DBProductInfo::getLevelALLProducts(int maxLevel) {
    return where([=](auto& product) { return isWithin(product, maxLevel); });
}

Products DBProductInfo::getElementaLALLProducts(int wantedElement, int maxLevel) {
    return where([=](auto& product) {
        return (wantedElement == 0 || product.element == wantedElement) && isWithin(product, maxLevel);
    });
}

Products DBProductInfo::getStarLALLProducts(int wantedStar, int maxLevel) {
    return where(
        [=](auto& product) { return (wantedStar == 0 || product.star == wantedStar) && isWithin(product, maxLevel); });
}

Products DBProductInfo::getElementalWithStarALLProducts(int wantedElement, int wantedStar, int maxLevel) {
    return where([=](auto& product) {
        // Only the level can be left open here; an element or star of 0 matches just the records
        // that hold 0.
        return product.element == wantedElement && product.star == wantedStar && isWithin(product, maxLevel);
    });
}

Products DBProductInfo::getRarityALLProducts(int wantedRarity) {
    return where([=](auto& product) { return product.rarity == wantedRarity; });
}

Products DBProductInfo::getStarALLProducts(int wantedStar) {
    return where([=](auto& product) { return product.star == wantedStar; });
}

}  // namespace game
