/*
 * Holds the fixed table of games that can be promoted and the lookup by package id. A miss gives
 * null, which leaves the caller to fall back on the default game, the first row of the table.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

/// A game whose animations and theme ship with this one.
struct PromotedGame {
    // The key of the lookup, compared in full and with regard to case.
    const char* packageId;
    const char* title;
    // Not unique: several games share one animation and differ in their logo.
    int animationId;
    int logoId;
    /// 0 for a game without a video.
    int videoId;
    // A bare file name; CrossPromoUnit puts the sound folder in front.
    const char* music;
};

inline constexpr const char* kVoyageTheme = "theme-voyage.mp3";
inline constexpr const char* kQuestTheme = "theme-quest.mp3";
inline constexpr const char* kBoogieTheme = "theme-boogie.mp3";

// The size has to keep step with the rows. One row too many does not compile, but one too few
// leaves an entry with a null id, which the search cannot compare. Moving another row to the front
// changes the default game.
inline constexpr std::array<PromotedGame, 10> kPromotedGames{{
    {"org.example.cometcourier", "Comet Courier Rush", 7655, 7661, 7661, kVoyageTheme},
    {"org.example.emberwickkeep", "Emberwick Keep", 7658, 7660, 7660, kQuestTheme},
    {"org.example.driftyballoon", "Drifty Balloon", 7656, 7668, 7668, kVoyageTheme},
    {"org.example.melonmambo", "Melon Mambo", 7657, 7673, 7667, kQuestTheme},
    {"org.example.fizzleflask", "Fizzle Flask", 7658, 7671, 0, kQuestTheme},
    {"org.example.millwhirlfarm", "Millwhirl Farm", 7656, 7672, 0, kVoyageTheme},
    {"org.example.melonmambolite", "Melon Mambo", 7657, 7673, 0, kQuestTheme},
    {"org.example.hootwood", "Hootwood", 7656, 7670, 7670, kVoyageTheme},
    {"org.example.crownspark", "Crownspark", 7658, 7674, 0, kQuestTheme},
    {"org.example.boogiebolt", "Boogie Bolt", 7657, 7675, 0, kBoogieTheme},
}};

/// What is shown when there is nothing better to show.
inline constexpr const PromotedGame& kDefaultPromotedGame = kPromotedGames.front();
inline constexpr const char* kDefaultShortTitle = "Comet Courier";

/// Null for any other game.
inline const PromotedGame* findPromotedGame(std::string_view packageId) {
    const auto found = std::ranges::find(kPromotedGames, packageId, &PromotedGame::packageId);
    // Points into the constant table, so the result stays valid for the whole run and must not be
    // freed.
    return found == kPromotedGames.end() ? nullptr : &*found;
}

}  // namespace game
