#include <zlib.h>

#include <filesystem>
#include <regex>
#include <set>

#include "tests/durability/durability_test.h"
#include "tests/support/child_process.h"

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

struct CatalogueValue {
    const char* name;
    const char* change;
    /// What the business has earned for the save, if the change is to its income.
    const char* money = nullptr;

    friend void PrintTo(const CatalogueValue& value, std::ostream* stream) { *stream << value.name; }
};

/// A player whose business and fish earn by themselves, on a catalogue with one value that the arithmetic cannot take.
class UnsoundCatalogueValues : public DurabilityTest, public testing::WithParamInterface<CatalogueValue> {};

TEST_P(UnsoundCatalogueValues, AreNamedOnceAndNeverReachTheSave) {
    storeSetting("prosperontutorial", "5");
    storeSetting("aquariumUserLevel", "12");
    save(R"(INSERT INTO my_productionunit (my_productid, level, hasmanager) VALUES (1001, 40, 1);
            INSERT INTO my_plantableobject (plantableobjectid, aquarium, position, level) VALUES (1, 0, 0, 2), (4, 0, 1, 3))");
    sql(ownAsset("Database/scores-A.sqlite"), GetParam().change);
    launch();
    play("wait 10\n panel aquarium\n wait 10");
    expectSoundSave();
    if (GetParam().money) {
        EXPECT_EQ(save("SELECT amount FROM resources WHERE resid=2"), GetParam().money);
    }
    EXPECT_THAT(errors.take(), testing::MatchesRegex("asset error: [^\n]*scores-A\\.sqlite: [^\n]*\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Durability, UnsoundCatalogueValues,
    testing::Values(
        CatalogueValue{"NegativeBusinessIncome", "UPDATE productionunit_info SET base_income='-7' WHERE unit_id=1001",
                       "0"},
        CatalogueValue{"WordForABusinessIncome", "UPDATE productionunit_info SET base_income='abc' WHERE unit_id=1001",
                       "0"},
        CatalogueValue{"NegativeMilestone", "UPDATE achivement_info SET multiplier_value=-3 WHERE level=10", nullptr},
        // Below the lowest that a multiplier takes, though not below 0.
        CatalogueValue{"ZeroMilestone", "UPDATE achivement_info SET multiplier_value=0 WHERE level=10", nullptr},
        CatalogueValue{"NegativeFishIncome", "UPDATE fish_info SET base_income='-50' WHERE fish_id=1", nullptr},
        CatalogueValue{"DotForAFishIncome", "UPDATE fish_info SET base_income='.' WHERE fish_id=1", nullptr},
        CatalogueValue{"LeadingZeroInAFishIncome", "UPDATE fish_info SET base_income='020' WHERE fish_id=4", nullptr}));

// Only the address sanitizer can bound the memory of the game beside its Java machine, which reserves far more than
// it uses. Without a bound, a picture that is allocated whole would take the memory of the machine.
#ifdef __SANITIZE_ADDRESS__

std::string bigEndian(std::uint32_t number, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += static_cast<char>(number >> shift & 0xFF);
    return text;
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + checked +
           bigEndian(static_cast<std::uint32_t>(sum), 4);
}

/// 57 bytes: a header of 8-bit colour with alpha, no pixel data and the end.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1A\n") +
           pngChunk("IHDR", bigEndian(width, 4) + bigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5)) +
           pngChunk("IDAT", "") + pngChunk("IEND", "");
}

/// A grey baseline picture with a table of ones, whose scan ends at once. The decoder has tables of its own.
std::string jpegClaiming(std::uint32_t width, std::uint32_t height) {
    return std::string("\xFF\xD8") + "\xFF\xDB" + bigEndian(67, 2) + '\0' + std::string(64, '\x01') + "\xFF\xC0" +
           bigEndian(11, 2) + '\x08' + bigEndian(height, 2) + bigEndian(width, 2) + std::string("\x01\x01\x11\0", 4) +
           "\xFF\xDA" + bigEndian(8, 2) + std::string("\x01\x01\0\0\x3F\0", 6) + "\xFF\xD9";
}

TEST(DurabilityHugePictures, AreNamedInOneLineEachBeforeTheirPixelsAreAllocated) {
    struct Claim {
        const char* file;
        std::uint32_t width;
        std::uint32_t height;
    };
    // Too large on one side is too large: 4096 x 70000 pixels take more than a gigabyte.
    constexpr std::array kClaims{Claim{"Prosperon/store-bg.png", 70000, 70000},
                                 Claim{"Prosperon/user-bar.png", 4096, 70000}, Claim{"Prosperon/uesr.png", 70000, 4096},
                                 Claim{"Deepdelve/coal-mine-bg-1.jpg", 65000, 65000}};
    const TemporaryFolder folder;
    const std::string assets = folder.path("assets");
    fs::copy(host::programFolder() + "/assets", assets, fs::copy_options::recursive);
    for (const auto& [file, width, height] : kClaims) {
        const std::string path = assets + "/Images/" + file;
        writeFile(path, path.ends_with(".png") ? pngClaiming(width, height) : jpegClaiming(width, height));
    }
    // One allocation of more than a gigabyte ends the game, where the machine would have given it many.
    std::vector<std::string> command{"env", "ASAN_OPTIONS=max_allocation_size_mb=1024"};
    for (const std::string& word :
         gameCommand({"--script", "-", "--assets", assets, "--data-dir", folder.path("data")}))
        command.push_back(word);
    ChildProcess game(command);
    for (const std::string step : {"wait 1", "panel mine", "wait 1"}) game.step(step);
    const ChildProcess::Outcome outcome = game.finish();
    EXPECT_EQ(outcome.status, 0);
    const std::vector<std::string> lines = GameApplication::componentsSeparatedByString(outcome.errors, "\n");
    EXPECT_THAT(lines, testing::Each(testing::StartsWith("asset error: ")));
    EXPECT_EQ(lines.size(), kClaims.size());
    for (const auto& [file, width, height] : kClaims) {
        EXPECT_THAT(lines, testing::Contains(HasSubstr(fs::path(file).filename().string() + ": "))) << file;
    }
}

#endif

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

struct Edge {
    const char* name;
    /// Applied to the rich player's save.
    const char* change;
    bool isRefused;

    friend void PrintTo(const Edge& edge, std::ostream* stream) { *stream << edge.name; }
};

class EdgeValues : public DurabilityDamagedInput, public testing::WithParamInterface<Edge> {};

// The rich player has a business, a shaft and a fish with a manager or at work by themselves, and one of each without.
TEST_P(EdgeValues, AreRefusedOrPlayedInEveryMode) {
    save(GetParam().change);
    const std::string file = options.dataFolder + "/scores.sqlite";
    const std::string before = readFile(file);
    const auto currency = [this](int id) {
        return save("SELECT amount FROM resources WHERE resid=" + std::to_string(id));
    };
    const std::string coins = currency(1);
    const std::string money = currency(2);
    launch();
    if (GetParam().isRefused) play("expect-text \"The save is damaged, and is kept as it is*\"");
    playEveryModeAtRandom(20);
    if (GetParam().isRefused) {
        EXPECT_TRUE(readFile(file) == before);
        EXPECT_THAT(errors.take(), testing::MatchesRegex("error: progress cannot be saved in [^\n]*level[^\n]*\n"));
    } else {
        play("expect-no-text \"Progress cannot be saved\"");
        // A managed business earns money, and the fish coins, by themselves.
        EXPECT_NE(currency(1), coins);
        EXPECT_NE(currency(2), money);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Durability, EdgeValues,
    testing::Values(Edge{"ManagedBusinessAtLevel0", "UPDATE my_productionunit SET level=0 WHERE hasmanager=1", true},
                    Edge{"BusinessAtLevel0", "UPDATE my_productionunit SET level=0 WHERE hasmanager=0", true},
                    Edge{"ManagedShaftAtLevel0", "UPDATE my_mine SET level=0 WHERE managerid=1", true},
                    Edge{"LiftAndStorageAtLevel0", "UPDATE my_elevator SET level=0; UPDATE my_storage SET level=0",
                         true},
                    Edge{"FishAtLevel0", "UPDATE my_plantableobject SET level=0", true},
                    Edge{"AllAtTheHighestLevel",
                         R"(UPDATE my_productionunit SET level=5000; UPDATE my_mine SET level=5000;
                            UPDATE my_elevator SET level=5000; UPDATE my_storage SET level=5000;
                            UPDATE my_plantableobject SET level=5000; UPDATE resources SET c1='100000')",
                         false},
                    Edge{"AllAtTheHighestLevelWithManagersSwapped",
                         R"(UPDATE my_productionunit SET level=5000, hasmanager=1-hasmanager;
                            UPDATE my_mine SET level=5000, managerid=1-managerid;
                            UPDATE my_elevator SET level=5000, managerid=0; UPDATE my_storage SET level=5000, managerid=1;
                            UPDATE my_plantableobject SET level=5000)",
                         false},
                    Edge{"EmptyAmounts",
                         R"(UPDATE resources SET amount=NULL WHERE resid=1; UPDATE resources SET c1='' WHERE resid=1;
                            UPDATE my_mine SET storage=''; UPDATE my_elevator SET storage=NULL)",
                         false}));

}  // namespace
}  // namespace test
