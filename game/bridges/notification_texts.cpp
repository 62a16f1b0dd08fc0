/*
 * Finds the wording for a notification id in a table of id ranges and joins its pieces into one
 * text. An id outside all the ranges gets a general invitation, so callers need not check the id
 * first. LocalNotificationManager then puts the application's name in place of the creature word.
 */
#include "bridges/notification_texts.h"

#include "app/game_application.h"
#include "app/localization_manager.h"

namespace game {
namespace {

/// The text of a range of ids. Only the title and the body are translated; the rest is punctuation and emoji.
struct Wording {
    // Both ends belong to the range: 20999 still speaks of hunger, while 21000 gets the general
    // invitation.
    int firstId;
    int lastId;
    const char* opening;
    // Handed to localized as it stands, so a change to the English words also changes which
    // translation is looked up. The same holds for the body.
    const char* title;
    // Brings its own spaces and punctuation, because the pieces are joined with nothing between
    // them.
    const char* separator;
    const char* body;
    const char* ending;
};

// The ranges do not overlap, so the order of the rows has no effect. If two did, the earlier row
// would win.
constexpr Wording kWordings[]{
    {10000, 19999, "", "A new EGG is ready to hatch", ". ", "Come back to find him a new home", ". 😃"},
    {20000, 20999, "", "Your Vaskels are hungry", " 😟 . ", "Grow some food to feed them now", "! 🍓 🍅"},
    {50000, 51999, "", "Its time to beat the BOSS", " 👊. ", "Defeat him to collect mysterious rewards", ". 😃"},
    {684625, 684625, "", "A new EGG is waiting in the cross breed lab", ". ", "Come back and put it into the nursery",
     ". 😃"},
    {684626, 684626, "", "Your habitat is flooding with HUGE amount of coins", " 💰. ", "Come back to collect it", " 😃"},
    {684627, 684627, "", "Your stamina has been fully refilled", " ❤. ", "Come back soon to pick a fight", "! 👊"},
    {684630, 684630, "", "Your Fusion has been completed", " 🐉. ", "Come back to put the egg into the nursery", ". 😃"},
    {684631, 684631, "", "You forgot to claim your Daily Reward", " 🎁. ", "Come back and claim before it is wasted",
     "! 😃"},
    {684632, 684632, "😍 ", "Free 25 gems are up", " 😍 <br>", "Tap here to collect, Hurry!", ""},
    {684633, 684633, "", "New Vaskels are available in the market now", " 🐉. ", "Come back and check it out", "!!. 😃"},
    {684634, 684634, "", "New pieces are ready to claim in Jigsaw", ". ",
     "Come and Claim the pieces to get Rare Vaskels", "!!! 😃"},
    {684635, 684635, "", "Cave of Evolution has started", ". ", "Get back into the action", "!! 👊"},
    {684636, 684636, "", "Trees/stones have been removed", " 🌲. ", "Now you have enough space in your island", "!! 😃"},
    {684637, 684637, "😍 ", "Your free %@ Egg is waiting for you!", " 😍 <br>", "Tap here to collect, Hurry!", ""},
    {kFridayReminderId, kFridayReminderId, "", "It’s Friday Evening", " 😄. ",
     "Come back and play for some Extra Rewards", "! 😃"},
    {kSaturdayReminderId, kSaturdayReminderId, "", "This Saturday seems lazy", " 😴. ",
     "Come back and play for some NEW Vaskels, events for extra rewards", " 😃."},
    {700201, 700201, "", "Your Daily Bonus is ready to claim", " 🎁. ", "Come Back and collect your Daily REWARD",
     "! 🎁"},
    {700301, 700301, "", "SPECIAL OFFER is running out", " !! 💰 ", "To enjoy the deal come to your village now", "! 😄"},
};

}  // namespace

std::string notificationText(int id) {
    for (const Wording& wording : kWordings) {
        if (id < wording.firstId || id > wording.lastId) continue;
        // One title has a place for the kind of an egg, which a notification does not know.
        const std::string title = GameApplication::replaceAll(localized(wording.title), " %@", "");
        // Untranslated, 15000 gives "A new EGG is ready to hatch. Come back to find him a new
        // home. 😃". The space before the placeholder went with it, so the title of 684637 reads
        // "Your free Egg is waiting for you!" with single spaces.
        return wording.opening + title + wording.separator + localized(wording.body) + wording.ending;
    }
    // Also reached by ids in the gaps of the table, such as 684628.
    return localized("Come Back And play Vaskel");
}

}  // namespace game
