#include <filesystem>
#include <regex>
#include <set>

#include "tests/durability/durability_test.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr std::array kAbsurdNumbers{"0", "-1", "2147483647", "-2147483648", "99999999999", "3e38", "-3e38", "1e-40"};

struct Damage {
    enum Kind { Bytes, Numbers };

    const char* name;
    /// Matches the ends of the paths of the assets that suffer it.
    const char* files;
    Kind kind;

    friend void PrintTo(const Damage& damage, std::ostream* stream) { *stream << damage.name; }
};

class DurabilityDamagedInput : public DurabilityTest {
protected:
    void SetUp() override {
        prepareRichPlayer();
        storeSetting("UserLevel", "7");
    }

    /// Emptied, cut short, replaced, or overwritten somewhere.
    std::string withDamagedBytes(std::string contents) {
        const auto place = static_cast<std::size_t>(between(0, static_cast<int>(contents.size()) - 1));
        return oneOf(std::array{std::string(), contents.substr(0, place), randomBytes(100),
                                std::string(contents).replace(place, 16, randomBytes(16))});
    }

    /// As well-formed as before, with an absurd number in place of every tenth or so.
    std::string withAbsurdNumbers(const std::string& text) {
        static const std::regex kNumber(R"(-?\b\d+(\.\d+)?\b(?![."]))");
        std::string changed;
        std::size_t copied = 0;
        for (std::sregex_iterator match(text.begin(), text.end(), kNumber), end; match != end; ++match) {
            if (between(0, 9) > 0) continue;
            changed += text.substr(copied, match->position() - copied) + oneOf(kAbsurdNumbers);
            copied = match->position() + match->length();
        }
        return changed + text.substr(copied);
    }

    /// Plays every mode and gives the lines of standard error, after making sure that the progress is still there.
    std::vector<std::string> playAndTakeErrors() {
        launch();
        playEveryModeAtRandom(40);
        expectSoundSave();
        EXPECT_EQ(save("SELECT level >= 98 FROM my_productionunit WHERE my_productid=1001"), "1");
        return GameApplication::componentsSeparatedByString(errors.take(), "\n");
    }

    static auto areAssetErrors() { return testing::Each(testing::StartsWith("asset error: ")); }
};

class DamagedAssets : public DurabilityDamagedInput, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedAssets, AreNamedAndPlayGoesOn) {
    const std::regex wanted(GetParam().files + std::string("$"));
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(ownAsset(""))) {
        if (std::regex_search(entry.path().string(), wanted)) files.insert(entry.path());
    }
    ASSERT_THAT(files, Not(IsEmpty()));
    const bool hitsBytes = GetParam().kind == Damage::Bytes;
    for (const std::string& file : files) {
        writeFile(file, hitsBytes ? withDamagedBytes(readFile(file)) : withAbsurdNumbers(readFile(file)));
    }
    const std::vector<std::string> lines = playAndTakeErrors();
    EXPECT_THAT(lines, areAssetErrors());
    // A single file may well take its damage unnoticed, but not every one of several.
    EXPECT_TRUE(!lines.empty() || files.size() == 1);
}

INSTANTIATE_TEST_SUITE_P(Durability, DamagedAssets,
                         testing::Values(Damage{"Pictures", "(png|jpg)", Damage::Bytes},
                                         Damage{"SoundsFontsAndShaders", "(mp3|ttf|fsh)", Damage::Bytes},
                                         Damage{"ListsAndSkeletons", "(plist|skel|atlas)", Damage::Bytes},
                                         Damage{"NumbersInListsAndSkeletons", "(plist|skel|atlas)", Damage::Numbers},
                                         Damage{"Catalogue", "scores-A.sqlite", Damage::Bytes}));

TEST_F(DurabilityDamagedInput, AbsurdJointTextsDoNoHarm) {
    const std::string joints = ownAsset("Database/scores.sqlite");
    for (const std::string column : {"parts", "animations", "frames", "distance", "scale", "c1"}) {
        for (int row = std::stoi(sql(joints, "SELECT count(*) FROM product_joint")); row > 0; --row) {
            const std::string condition = " WHERE rowid=" + std::to_string(row);
            const std::string text = sql(joints, "SELECT " + column + " FROM product_joint" + condition);
            sql(joints, "UPDATE product_joint SET " + column + "='" + withAbsurdNumbers(text) + "'" + condition);
        }
    }
    EXPECT_THAT(playAndTakeErrors(), testing::AllOf(Not(IsEmpty()), areAssetErrors()));
}

struct Nonsense {
    const char* name;
    const char* text;

    friend void PrintTo(const Nonsense& nonsense, std::ostream* stream) { *stream << nonsense.name; }
};

class NonsenseValues : public DurabilityDamagedInput, public testing::WithParamInterface<Nonsense> {};

TEST_P(NonsenseValues, InSettingsAndRemoteValuesNeverReachTheSave) {
    for (const char* key : {"aquariumUserLevel", "aquariumUserLevelExp", "UserLevel", "prosperontutorial",
                            "DOUBLE_COIN_MIN", "DOUBLE_COIN_START_TIMER", "numberOfSessionPlayed",
                            "firstTimePlayTimeStamp", "userDomainIdKey", "adCounterKey", "crossPromoAdCounterKey"}) {
        storeSetting(key, GetParam().text);
    }
    for (const std::string key : {"AnalyticsService", "adSearchOrder2", "adShowSchudleTime", "ExitType"}) {
        configure("remote." + key, GetParam().text);
    }
    options.panel = host::panelIdOf("aquarium");
    launch();
    play("wait 5");
    // Takes the level-up and its reward, if the nonsense has brought one about.
    play("tap 470 915");
    playEveryModeAtRandom(40);
    expectSoundSave();
    EXPECT_THAT(storedSetting("aquariumUserLevelExp"), testing::MatchesRegex("[0-9]+"));
    EXPECT_THAT(errors.take(), testing::MatchesRegex("(error: the remote value [^\n]*\n)*"));
}

INSTANTIATE_TEST_SUITE_P(Durability, NonsenseValues,
                         testing::Values(Nonsense{"Highest", "2147483647"}, Nonsense{"Lowest", "-2147483648"},
                                         Nonsense{"Garbage", "\xff\xc3 ,,%s-"}));

}  // namespace
}  // namespace test
