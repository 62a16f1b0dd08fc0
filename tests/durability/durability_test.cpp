/*
 * Drives the running game with seeded random input and checks the rows it leaves in the save. One
 * generator feeds every choice, so an extra draw anywhere changes all moves after it. A play call
 * makes its moves one by one, each followed by a few frames, and ends in the foreground with a
 * draw. The save check is separate, and the test calls it once play is over.
 */
#include "tests/durability/durability_test.h"

#include <map>

#include "ads/quit_promo_panel.h"
#include "app/panel_id.h"
#include "app/scrollable_button.h"
#include "engine/widgets/menu_item.h"

namespace test {
namespace {

// Looks at the sprite itself and its direct parent only. A sprite without a parent is fine, since
// a dynamic_cast of null gives null.
bool isOnButton(const Sprite& picture) {
    return dynamic_cast<const MenuItem*>(&picture) || dynamic_cast<const ScrollableButton*>(picture.parent());
}

}  // namespace

DurabilityTest::DurabilityTest() {
    // The game's options and the generator get the same seed, so one number repeats both.
    options.seed = static_cast<std::uint32_t>(GTEST_FLAG_GET(random_seed));
    generator_.seed(*options.seed);
}

int DurabilityTest::between(int lowest, int highest) {
    // Needs lowest <= highest, so oneOf must not be given an empty list.
    return std::uniform_int_distribution(lowest, highest)(generator_);
}

std::string DurabilityTest::randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator_());
    return bytes;
}

void DurabilityTest::prepareRichPlayer() {
    storeSetting("prosperontutorial", "5");
    storeSetting("aquariumUserLevel", "12");
    // The journal mode stays in the database file, so later connections find WAL too. The amount
    // is quoted because it has more digits than a 64-bit integer holds.
    save(R"(PRAGMA journal_mode=WAL;
            UPDATE resources SET amount='1000000000000000000000000000000';
            INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 98, 1), (1002, 9, 0);
            INSERT INTO my_mine (level, managerid, storage) VALUES (49, 1, '500'), (9, 0, '0');
            INSERT INTO my_elevator (level, managerid) VALUES (5, 1);
            INSERT INTO my_storage (level, managerid) VALUES (24, 0);
            INSERT INTO my_plantableobject (plantableobjectid, position, level) VALUES (1, 0, 1), (9, 1, 49))");
}

void DurabilityTest::expectSoundSave() {
    const auto isAmount = [](const std::string& column) {
        // '0' and '120' pass; '' fails the first GLOB, '1e5' the second and '007' the last. For
        // NULL, typeof gives 'null', so the rule is false and the row is counted.
        return "typeof(" + column + ") = 'text' AND " + column + " GLOB '[0-9]*' AND " + column +
               " NOT GLOB '*[^0-9]*' AND " + column + " NOT GLOB '0?*'";
    };
    // Far beyond what the random moves of a test can reach.
    const auto isLevel = [](const std::string& column) {
        return "typeof(" + column + ") = 'integer' AND " + column + " BETWEEN 0 AND 10000";
    };
    const std::vector<std::pair<std::string, std::string>> rules{
        {"resources", isAmount("amount") + " AND " + isAmount("c1")},
        {"my_productionunit", isLevel("level")},
        {"my_mine", isLevel("level") + " AND " + isAmount("storage")},
        {"my_elevator", isLevel("level") + " AND " + isAmount("storage")},
        {"my_storage", isLevel("level")},
        {"my_plantableobject", isLevel("level")}};
    for (const auto& [table, rule] : rules) {
        // Counts the rows that break the rule, so an empty table passes.
        EXPECT_EQ(save("SELECT count(*) FROM " + table + " WHERE NOT (" + rule + ")"), "0") << table;
    }
    // A missing, extra or repeated resource changes the list.
    EXPECT_EQ(save("SELECT group_concat(resid) FROM (SELECT resid FROM resources ORDER BY resid)"), "1,2,3");
    EXPECT_EQ(save("PRAGMA quick_check"), "ok");
}

void DurabilityTest::playAtRandom(int moves) {
    for (int move = 0; move < moves; ++move) makeRandomMove();
    // The last move may have left the game in the background.
    play("foreground");
    director().draw();
}

void DurabilityTest::playEveryModeAtRandom(int movesInEach) {
    using namespace panel_id;
    for (const int panel : {kTycoon, kMine, kAquarium, kTraffic, kVillage, kOwnAd}) {
        launcher->openPanel(panel);
        // 2.5 seconds of game time.
        runFrames(150);
        director().draw();
        playAtRandom(movesInEach);
    }
}

void DurabilityTest::makeRandomMove() {
    // The limits below add up: 55 in 100 moves press, 15 drag, 8 release, 8 turn the wheel, 2 go
    // back, 3 leave, 1 draws and 8 wait.
    const int percent = between(0, 99);
    // Left to the odds below, half of all moves would never reach the mode.
    if (launcher->isInBackground() && between(0, 1)) launcher->setInBackground(false);
    // The second number is drawn only while the panel is up, and the move chosen above still
    // follows.
    if (onHud<QuitPromoPanel>() && between(0, 5) == 0) launcher->pressBack();

    if (percent < 55) {
        const Vec2 point = randomPoint();
        launcher->press(point);
        // A finger that stays down is lifted by a later move, whatever has happened by then.
        if (percent < 45) launcher->release(point);
    } else if (percent < 70) {
        launcher->drag(randomPoint());
    } else if (percent < 78) {
        launcher->release(randomPoint());
    } else if (percent < 86) {
        const Vec2 point = randomPoint();
        launcher->turnWheel(point, static_cast<float>(between(-8, 8)));
    } else if (percent < 88) {
        launcher->pressBack();
    } else if (percent < 91) {
        launcher->setInBackground(true);
    } else if (percent < 92) {
        director().draw();
    } else {
        // Long frames, as on a machine that is busy, bring the timed offers within reach.
        for (int frame = between(1, 20); frame > 0; --frame) launcher->advance(0.5);
    }
    // With 0 frames, the next move comes before any time has passed.
    runFrames(between(0, 3));
}

Vec2 DurabilityTest::randomPoint() {
    // By picture, so that a lone button is as likely as a whole list of like ones.
    std::map<std::string, std::vector<Vec2>> places;
    for (const auto& [sprite, label, box, window] : launcher->shownNodes()) {
        // The centre of the part inside the window, so that a button scrolled half out of sight is
        // hit where it shows.
        if (sprite && isOnButton(*sprite)) places[sprite->image()].push_back(box.intersection(window).centre());
        if (sprite) places[""].push_back(box.intersection(window).centre());
    }
    // The pick may equal the number of lists, which means a point anywhere: with 3 lists, one pick
    // in 4. With no sprites it can only be 0, which leads there too.
    if (const int pick = between(0, static_cast<int>(places.size())); pick < std::ssize(places)) {
        return oneOf(std::next(places.begin(), pick)->second);
    }
    constexpr int kBeyondEdge = 20;
    // A width of 540 gives -20 to 560, so some touches land outside the frame.
    const auto across = [&](float length) { return between(-kBeyondEdge, static_cast<int>(length) + kBeyondEdge); };
    return {across(options.frameSize.width), across(options.frameSize.height)};
}

void DurabilityTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) launcher->advance(1.0 / 60);
}

}  // namespace test
