#pragma once

#include <string>

namespace game {

/// One of our other games, as the own-ad catalogue lists it: "name,bundleId,icon,appId" and optionally ",loading".
struct CatalogueEntry {
    std::string name{};
    /// The package id.
    std::string bundleId{};
    std::string icon{};
    /// The id in the iOS store.
    std::string appId{};
    /// The picture, without its extension, of a game that has no animated logo.
    std::string loading = "adloding-default";
};

}  // namespace game
