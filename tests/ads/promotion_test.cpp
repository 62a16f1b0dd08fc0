/*
 * Tests the game's promotion of other games: the catalogue, the ad panel, the quit panel and the
 * downloads. A loopback server takes the place of both remote servers, and the fixture doubles as
 * the delegate that hears how a download ended. Tests with their own catalogue or settings write
 * them before launch(), then drive the game with script lines. The results are read from the host
 * calls, the server's requests, the stored settings and the files in the data folder.
 */
#include <filesystem>
#include <map>

#include "ads/ads_manager.h"
#include "ads/own_ad_panel.h"
#include "ads/promoted_games.h"
#include "ads/quit_promo_panel.h"
#include "ads/resource_downloader.h"
#include "ads/video_ads_manager.h"
#include "engine/storage/files.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/zip_archive.h"

namespace test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::UnorderedElementsAre;

const std::string kCatalogue = "Images/Plist/online-config.plist";
// The fields are name, package, icon and id, parted by commas.
const std::string kOwl = "Owl,org.example.hootwood,adicon-hootwood.png,8";

class Promotion : public GameTest, public ResourceDownloaderDelegate {
protected:
    // Members are built before this body runs, so the server already has its address although it
    // is declared further down.
    Promotion() {
        configure("gameDataServer", server.address());
        configure("imageServer", server.address());
    }

    /// The entries of each dictionary get the keys "0", "1" and so on.
    void useCatalogue(const std::map<std::string, std::vector<std::string>>& dictionaries) {
        // Names and entries go in as they are, so they must not hold characters that XML reserves,
        // such as & or <.
        std::string text = "<plist><dict>";
        for (const auto& [name, entries] : dictionaries) {
            text += "<key>" + name + "</key><dict>";
            for (int key = 0; const std::string& entry : entries) {
                text += "<key>" + std::to_string(key++) + "</key><string>" + entry + "</string>";
            }
            text += "</dict>";
        }
        writeFile(ownAsset(kCatalogue), text + "</dict></plist>");
    }

    static AdsManager& ads() { return *AdsManager::sharedManager(); }

    static std::vector<std::string> names(const AdsManager::Entries& entries) {
        std::vector<std::string> found;
        for (const CatalogueEntry& entry : entries) found.push_back(entry.name);
        return found;
    }

    // Waits for at least that many reports and returns all that had come by then, so a surplus one
    // can still fail the caller's ElementsAre. Other requests, such as the catalogue's, are
    // dropped. The list is built afresh on each try because the server hands out its whole
    // history.
    std::vector<std::string> awaitReports(std::size_t count) {
        std::vector<std::string> reports;
        awaitOutside([&] {
            reports = server.requests();
            std::erase_if(reports, [](const std::string& path) { return !path.starts_with("/prsp/cross_promo"); });
            return reports.size() >= count;
        });
        return reports;
    }

    // The quote before the name is left unclosed, so a beginning is enough: "gaeOpen" finds both
    // gaeOpenGame and gaeOpenURL.
    std::vector<std::string> events(const std::string& start) { return hostCalls("logAnalyticEvent(\"" + start); }

    /// The boxes of the shown buttons with that picture.
    std::vector<Rect> boxesOf(const std::string& image) {
        std::vector<Rect> boxes;
        for (const ShownNode& shown : launcher->shownNodes()) {
            if (shown.sprite && shown.sprite->image().ends_with(image)) boxes.push_back(shown.box);
        }
        return boxes;
    }

    // The negative inset allows half a unit for rounding. Two opposite corners are enough, since
    // both areas are upright rectangles.
    static bool isOnScreen(const Rect& box) {
        const Rect screen = director().safeArea().inset(-0.5f);
        return screen.contains(box.origin) && screen.contains({box.right(), box.top()});
    }

    // The delegate is set only after create has returned, so even a download refused for its name
    // has to report later, during the wait. The exchange empties outcome_, without which the next
    // call would end at once with the old result.
    std::string outcomeOf(const std::shared_ptr<ResourceDownloader>& downloader) {
        downloader->delegate = this;
        awaitOutside([&] { return !outcome_.empty(); });
        return std::exchange(outcome_, {});
    }

    std::string writable(const std::string& name) const { return options.dataFolder + '/' + name; }

    LoopbackServer server;

private:
    // Appended rather than assigned, so a second report for one download would show in the
    // compared text.
    void downloadSuccess(const std::string& fileName) override { outcome_ += "got " + fileName; }
    void downloadFailed(const std::string& fileName) override { outcome_ += "failed " + fileName; }

    std::string outcome_;
};

// Covers entries with missing fields, an empty package and a trailing comma. The errors name an
// entry by dictionary and key, so "Bare", second in the list, is kavoad/1. "Own", with its empty
// package, is left out of both lists without an error.
TEST_F(Promotion, CatalogueSkipsMalformedEntriesAndThisGame) {
    const std::vector<std::string> entries{
        kOwl, "Bare", "Own,,icon,1", "NoIcon,org.example.crownspark", "Short,x.short", "Poster,x.poster,icon,5,"};
    useCatalogue({{"kavoad", entries}, {"kavoadReward", {"A,x.a,icon,1", "B,x.poster,icon,2", "Own,,icon,3"}}});
    launch();

    EXPECT_THAT(names(ads().adsList()), UnorderedElementsAre("Owl", "Short", "Poster"));
    EXPECT_THAT(names(ads().rewardList()), ElementsAre("B", "A"));
    EXPECT_EQ(errors.take(),
              "error: own-ad catalogue: skipped the malformed entry kavoad/1\n"
              "error: own-ad catalogue: skipped the malformed entry kavoad/3\n");
    // Poster's trailing comma gives it an empty fifth field, which is kept as it is, while entries
    // without that field fall back to the default picture.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(ads().getAdsLoading(index), ads().getAdsName(index) == "Poster" ? "" : "adloding-default");
        EXPECT_EQ(QuitPromoPanel::getVideoId(index), ads().getAdsName(index) == "Owl" ? 7670 : 0);
    }
    // x.poster stands in both dictionaries, with id 5 in kavoad and 2 in kavoadReward, and the
    // former must win. x.a is found through the reward entries alone, and an unknown package gives
    // an empty id.
    for (const auto& [package, id] : {std::pair{"x.poster", "5"}, {"x.a", "1"}, {"x.none", ""}}) {
        EXPECT_EQ(ads().getGameIdFromBundleId(package), id) << package;
    }
}

// Own shares kavoad_pelk with A and B, while kavoad_frell holds only C. The first parse must list
// C and the second A and B, each replacing the list before it, and Own must appear in none. The
// reward entry without an id is reported by its key, 2.
TEST_F(Promotion, IosListsHoldTheOtherGamesOfTheOwnGroup) {
    const std::string own = "Own,x.own,i,1000000001", a = "A,x.a,i,1", b = "B,x.b,i,2", c = "C,x.c,i,3";
    useCatalogue({{"kavoadios", {a, b, c, own}},
                  {"kavoadRewardios", {a, own, "Short,x.s,i", c}},
                  {"kavoad_pelk", {a, own, b}},
                  {"kavoad_frell", {c}}});
    launch();

    ads().parseDataForIOS();
    EXPECT_THAT(names(ads().adsList()), ElementsAre("C"));
    ads().checkForFrellAndParseData();
    EXPECT_THAT(names(ads().adsList()), UnorderedElementsAre("A", "B"));
    ads().parseDataRewardForIOS();
    EXPECT_THAT(names(ads().rewardList()), ElementsAre("A", "C"));
    EXPECT_THAT(errors.take(), HasSubstr("kavoadRewardios/2"));
}

TEST_F(Promotion, EveryPromotedGameIsListedAndHasItsAssets) {
    launch();
    // Stops the test on a mismatch, as a list that came out short or empty would let the loop pass
    // with games unchecked.
    ASSERT_EQ(ads().rewardList().size(), kPromotedGames.size());
    for (const CatalogueEntry& entry : ads().rewardList()) {
        const CrossPromoUnit unit = CrossPromoUnit::create(&entry);
        EXPECT_EQ(unit.title, entry.name);
        EXPECT_TRUE(unit.valid && files::exists(unit.music) && files::exists(folder::kAdsIcon + unit.icon));
        EXPECT_TRUE(unit.getAnimation()->isPlaying() && unit.getAnimationLogo()->isPlaying()) << entry.name;
    }
}

// With the catalogue gone, asking for an ad must change nothing: no panel, no event, no counter
// stored, and the music plays on. The quit panel must still open and its Yes must still end the
// game.
TEST_F(Promotion, WithoutACatalogueThereIsNoAdButTheGameStillQuits) {
    std::filesystem::remove(ownAsset(kCatalogue));
    launch();
    play("panel 28");
    EXPECT_EQ(onHud<OwnAdPanel>(), nullptr);
    EXPECT_EQ(audio::musicPlayback(), audio::Playback::Playing);
    EXPECT_THAT(events("gaeCrossPromo"), IsEmpty());
    EXPECT_EQ(storedSetting("crossPromoAdCounterKey"), "");

    // The star stands for any text, so this rules out both "Play Now!" and "Install Now!".
    play("back\n expect-no-text \"* Now!\"");
    // Emptying the panel and calling loadDefault puts its default content up directly, so that is
    // checked for the same buttons too.
    onHud<QuitPromoPanel>()->removeAllChildren();
    onHud<QuitPromoPanel>()->loadDefault();
    play("expect-no-text \"* Now!\"\n tap-text Yes");
    EXPECT_TRUE(director().isEnding());
    EXPECT_THAT(errors.take(), HasSubstr("asset error: " + kCatalogue));
}

// One row's game is configured as installed and the other's is not, so the two buttons take
// different paths: the first starts the package, the second opens the store page.
TEST_F(Promotion, RowsStartAnInstalledGameOrOpenItsStorePage) {
    useCatalogue({{"kavoad", {kOwl, "Other,x.other,icon,5"}}});
    configure("installedPackages", "org.example.hootwood");
    configure("deviceUuid", "U");
    launch();
    play(R"(back
            expect-no-image QuitPanel/new.png
            expect-image Ads/adloding-default.jpg 1
            tap-text "Play Now!"
            tap-text "Install Now!"
            expect-text "Try A New Game")");

    // The store call carries its campaign data in encoded form, where %26 is & and %3D is =.
    EXPECT_THAT(hostCalls("ApplicationManager.start"),
                ElementsAre(EndsWith(R"(startInstalledGameWithPackageName("org.example.hootwood"))"),
                            EndsWith(R"(("x.other", "org.example.prosperon_QuitPromoPanel)"
                                     R"(%26utm_medium%3DQuitPromoPanel"))")));
    EXPECT_THAT(events("gaeOpen"),
                ElementsAre(HasSubstr(R"("gaeOpenGame_QuitPromoPanel_org.example.hootwood", "0", "0", 1)"),
                            HasSubstr(R"("gaeOpenURL_QuitPromoPanel_x.other", "0", "0", 1)")));
    // Both reports count a click; store_open and game_open tell which path was taken.
    EXPECT_THAT(awaitReports(2), ElementsAre(HasSubstr("install_clicked=1&store_open=0&game_open=1"),
                                             HasSubstr("install_clicked=1&store_open=1&game_open=0")));
}

TEST_F(Promotion, QuitPanelShieldsWhatIsBeneathItAndIsFreed) {
    launch();
    // Opens the panel and closes it again before the count, so that nodes kept from a first
    // opening are not taken for a leak.
    play("wait 1\n back\n back\n wait 0.1");
    const int nodes = Node::liveCount();
    play("back\n drag 270 200 270 350 0.1\n wait 2\n tap 270 880\n tap 270 90");
    EXPECT_THAT(hostCalls("ApplicationManager.start"), IsEmpty()) << "a swipe or a tap on a bar chose a row";
    // Free lies beneath the open panel. If the tap went through, the HUD would no longer show it
    // once No has closed the panel.
    play("tap-text Free\n tap-text No\n wait 0.1\n expect-text Free");
    EXPECT_EQ(Node::liveCount(), nodes);
}

// Checks the ad's install button and the quit panel's buttons at 640 by 960. The boxes are taken
// with at(0), which throws when no button is shown, so a missing one fails the test.
TEST_F(Promotion, EveryButtonFitsTheNarrowestScreen) {
    options.frameSize = {640, 960};
    launch();
    play("panel 28\n wait 12");
    EXPECT_TRUE(isOnScreen(boxesOf("btn-green-ad.png").at(0)));

    play("back");
    onHud<QuitPromoPanel>()->removeAllChildren();
    onHud<QuitPromoPanel>()->loadDefault();
    const Rect gameButton = boxesOf("downlod-btn.png").at(0);
    EXPECT_TRUE(isOnScreen(gameButton));
    for (const Rect& answer : boxesOf("yes-no-btn.png")) {
        // The answers must also keep clear of the game's button, or one tap could fall on both.
        EXPECT_TRUE(isOnScreen(answer) && answer.intersection(gameButton).isEmpty());
    }
    play("tap-image downlod-btn.png");
    EXPECT_THAT(events("gaeOpenURL_QuitPromoPanel_org.example."), testing::SizeIs(1));
}

// Lets the ad run out, pauses and resumes it, installs from its last screen and closes it. The
// placement name "Here" has to turn up in the events and as the source in the final report. The
// pause of three seconds must not bring the countdown back up from 0.
TEST_F(Promotion, OwnAdWatchedToItsEndIsBookedAndReported) {
    useCatalogue({{"kavoadReward", {kOwl}}});
    configure("deviceUuid", "U");
    launch();
    application().adPlacementName = "Here";
    play("panel 28");
    EXPECT_THAT(takeSounds(), Contains("theme-voyage.mp3"));
    EXPECT_EQ(audio::musicPlayback(), audio::Playback::Paused);

    // The logo has long replaced the trailer when the ad is paused.
    play(R"(wait 10.5
            expect-text "0 seconds remaining"
            tap-image btn-cross-normal.png
            wait 3
            tap-image btn-resume-video.png
            expect-text "0 seconds remaining"
            wait 2
            expect-text "Play Hootwood"
            tap-text "Install Now!")");
    // Loads made so far, so that the comparison below sees just those that closing the ad sets
    // off.
    const std::size_t loads = hostCalls("FirebaseManager.load").size();
    play("tap-image btn-cross-normal.png");

    EXPECT_EQ(onHud<OwnAdPanel>(), nullptr);
    EXPECT_EQ(audio::musicPlayback(), audio::Playback::Playing);
    EXPECT_EQ(storedSetting("isAdWatchCompleted"), "true");
    // The video search starts again at the third code from the end of the order.
    const std::vector<std::string> allLoads = hostCalls("FirebaseManager.load");
    EXPECT_THAT(std::vector(allLoads.begin() + static_cast<std::ptrdiff_t>(loads), allLoads.end()),
                ElementsAre(EndsWith(R"(loadInterstitialAd("example-publisher/404"))")));
    // Three steps, namely click, store and completion, each logged as a pair of events.
    EXPECT_THAT(events("gaeCrossPromo"),
                ElementsAre(HasSubstr(R"(PromoOnline", "AdsClicked", "Here", 0)"), HasSubstr("PromoClickedOnline"),
                            HasSubstr(R"(PromoOnline", "StoreOpen", "Here", 0)"), HasSubstr("PromoStoreOpenOnline"),
                            HasSubstr(R"(PromoOnline", "AdsShowCompleted", "Here", 0)"),
                            HasSubstr("PromoShowCompletedOnline")));
    EXPECT_THAT(awaitReports(3), ElementsAre(AllOf(HasSubstr("adid=1&"), HasSubstr("total_ad_show=1&ad_start=1")),
                                             HasSubstr("store_open=1"), HasSubstr("adshow_complete_source=Here")));
}

// Leaves the ad after about two seconds, with Sound/Ads removed. Music must be playing after the
// close all the same, isOwnAd must be cleared, and nothing may be booked as completed.
TEST_F(Promotion, OwnAdLeftEarlyBooksNothing) {
    std::filesystem::remove_all(ownAsset("Sound/Ads"));
    configure("deviceUuid", "U");
    launch();
    VideoAdsManager& videos = *VideoAdsManager::sharedManager();
    // Makes the event names end in Offline instead of Online.
    videos.isOnline = false;
    videos.isOwnAd = true;
    // The cross is tapped twice, yet the next line expects a single pause panel.
    play("panel 28\n wait 2\n tap 270 100\n tap-image btn-cross-normal.png\n tap-image btn-cross-normal.png");
    play("expect-image resume-bg-panel.png 1\n tap-image btn-close-video.png");

    EXPECT_EQ(onHud<OwnAdPanel>(), nullptr);
    EXPECT_FALSE(videos.isOwnAd);
    EXPECT_THAT(takeSounds(), Contains("fight-music-background.mp3"));
    EXPECT_EQ(audio::musicPlayback(), audio::Playback::Playing);
    EXPECT_EQ(storedSetting("isAdWatchCompleted"), "false");
    EXPECT_THAT(events("gaeCrossPromo"), ElementsAre(HasSubstr("PromoOffline"), HasSubstr("PromoClickedOffline")));
    // The closing report says so itself, with ad_closed=1 beside adshow_complete=0.
    EXPECT_THAT(awaitReports(2), ElementsAre(HasSubstr("ad_start=1"), HasSubstr("ad_closed=1&adshow_complete=0")));
}

// Opening the quit panel fetches the catalogue. The body here is broken XML, which still lands in
// the data folder, but parsing again must give the ten entries of the game's own catalogue.
TEST_F(Promotion, GarbageFromTheServerIsStoredButNeverRead) {
    server.answerWith({.body = "<plist>\xff\x01"});
    launch();
    play("back");
    awaitOutside([&] { return files::exists(writable("online-config.plist")); });
    EXPECT_THAT(server.requests(), ElementsAre("/iphone/images/prosperon/plist/online-config.plist"));
    ads().parseData();
    EXPECT_EQ(ads().adsList().size(), 10U);
}

TEST_F(Promotion, ServerThatNeverFinishesHoldsUpNeitherPlayNorTheExit) {
    server.answerWith({.isEndless = true});
    configure("deviceUuid", "U");
    launch();
    play("back\n tap-text \"Install Now!\"");
    // The two requests are the catalogue's download and the report of the click. Both stay
    // unanswered from here on.
    awaitOutside([&] { return server.requests().size() == 2; });
    play("wait 1\n tap-text Yes");
    EXPECT_TRUE(director().isEnding());
    // Destroys the game with both requests still open. It has to return, and to leave neither the
    // file nor its .part behind.
    launcher.reset();
    EXPECT_FALSE(std::filesystem::exists(writable("online-config.plist")));
    EXPECT_FALSE(std::filesystem::exists(writable("online-config.plist.part")));
}

// Tries both sides of the limit: one byte more than kLargestFile is refused, exactly kLargestFile
// is stored. The refused size comes first, while the earlier file is still there to be kept.
TEST_F(Promotion, AnAnswerTooLargeForACatalogueIsRefusedAndLeavesTheEarlierFile) {
    launch();
    const std::size_t largest = ResourceDownloader::kLargestFile;
    writeFile(writable("online-config.plist"), "earlier");
    for (const auto& [size, outcome, kept] :
         {std::tuple{largest + 1, "failed", std::string("earlier")}, {largest, "got", std::string(largest, 'x')}}) {
        server.answerWith({.body = std::string(size, 'x')});
        EXPECT_EQ(outcomeOf(ResourceDownloader::create(server.address() + "online-config.plist")),
                  std::string(outcome) + " online-config.plist");
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both contents in full when
        // they differ.
        EXPECT_TRUE(readFile(writable("online-config.plist")) == kept) << size;
        EXPECT_FALSE(std::filesystem::exists(writable("online-config.plist.part"))) << size;
    }
}

// Puts symbolic links where the game will write its .part files. Each write must replace the link
// with a regular file instead of following it, and must then move that file to its final name.
TEST_F(Promotion, LinksPlantedAtTheTemporaryNamesAreNeverWrittenThrough) {
    namespace fs = std::filesystem;
    const std::string outside = scratch.path("outside");
    writeFile(outside, "not the game's");
    // A link in the catalogues' folder keeps the game from starting at all.
    const std::vector<std::string> files{"scores.sqlite", "online-config.plist"};
    // The index is raised before the name is made, so scores.sqlite.part leads to the absent
    // nowhere-1 and online-config.plist.part to the existing file.
    for (int index = 0; const std::string& file : files) {
        // Half of them lead to a file that is there, half to one that is not.
        fs::create_symlink(index++ % 2 ? outside : scratch.path("nowhere-" + std::to_string(index)),
                           writable(file + ".part"));
    }
    server.answerWith({.body = "<plist/>"});
    launch();
    play("back");
    awaitOutside([&] { return fs::exists(writable("online-config.plist")); });

    EXPECT_EQ(readFile(outside), "not the game's");
    // Writing through the dangling link would have created its target here.
    for (const auto& entry : fs::directory_iterator(scratch.path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("nowhere")) << entry.path();
    }
    for (const std::string& file : files) {
        // symlink_status looks at the link itself. A check that follows links would take a link to
        // a file for a regular file, and a dangling one for nothing at all.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(writable(file)))) << file;
        EXPECT_FALSE(fs::exists(fs::symlink_status(writable(file + ".part")))) << file;
    }
    EXPECT_EQ(readFile(writable("online-config.plist")), "<plist/>");
    // The save behind the first link must also have become a working database.
    EXPECT_EQ(save("SELECT count(*) FROM resources"), "3");
}

TEST_F(Promotion, DownloadFailsWithoutAServerOrWithANameThatLeavesTheFolder) {
    launch();
    // The temporary server is gone by the end of this statement, which leaves an address where
    // nobody answers.
    const std::string deadAddress = LoopbackServer().address();
    // Has no delegate and is let go at once; its failure must not mix with the outcome awaited
    // next.
    ResourceDownloader::create(deadAddress + "unheard.png");
    EXPECT_EQ(outcomeOf(ResourceDownloader::create(deadAddress + "a.png")), "failed a.png");

    // An empty name, an absolute one, and ones that climb out with "..", be it at the start,
    // midway or with a backslash. They are refused before any request, as the empty request list
    // shows.
    for (const std::string name : {"", "/a.png", "../a.png", "b/../../a.png", "..\\a.zip"}) {
        EXPECT_EQ(outcomeOf(ResourceDownloader::create(server.address(), name)), "failed " + name);
    }
    EXPECT_THAT(server.requests(), IsEmpty());

    // An answer with status 500 counts as a failure, so its body must not replace the file already
    // there.
    writeFile(writable("a.png"), "old");
    server.answerWith({.status = 500, .body = "sorry"});
    EXPECT_EQ(outcomeOf(ResourceDownloader::create(server.address() + "a.png")), "failed a.png");
    EXPECT_EQ(readFile(writable("a.png")), "old");
}

TEST_F(Promotion, ArchivesUnpackInsideTheFolderAndStayWhenTheyFail) {
    launch();
    // Zips the entries, serves the archive and returns how its download ended. The name is joined
    // to the address with a slash, hence the request for /packs/pack.zip.
    const auto download = [&](const std::vector<std::pair<std::string, std::string>>& entries) {
        writeZip(scratch.path("served.zip"), entries);
        server.answerWith({.body = readFile(scratch.path("served.zip"))});
        return outcomeOf(ResourceDownloader::create(server.address() + "packs", "pack.zip"));
    };

    const std::string large(20000, 'x');
    // Entries that would leave the folder, and those under __MACOSX, are passed over without
    // failing the rest. After a full unpacking the archive itself is removed.
    EXPECT_EQ(download({{"empty/", ""}, {"../out", "1"}, {"/root", "1"}, {"__MACOSX/a", "1"}, {"a/b/c", large}}),
              "got pack.zip");
    EXPECT_THAT(server.requests(), ElementsAre("/packs/pack.zip"));
    EXPECT_EQ(readFile(writable("a/b/c")), large);
    EXPECT_TRUE(std::filesystem::is_directory(writable("empty")));
    for (const char* absent : {"../out", "root", "__MACOSX", "pack.zip"}) {
        EXPECT_FALSE(std::filesystem::exists(writable(absent))) << absent;
    }

    // The entry with a name of 512 characters stops the unpacking midway: what came before it
    // stays, what follows is not written, and the archive is kept. The download still counts as
    // got.
    EXPECT_EQ(download({{"before", "1"}, {std::string(512, 'n'), "1"}, {"after", "1"}}), "got pack.zip");
    EXPECT_THAT(errors.take(), HasSubstr("cannot unpack"));
    EXPECT_TRUE(files::exists(writable("before")) && files::exists(writable("pack.zip")));
    EXPECT_FALSE(files::exists(writable("after")));

    // A body that is no archive is reported as an error too, but the file stays and the outcome is
    // again a success.
    server.answerWith({.body = "not an archive"});
    EXPECT_EQ(outcomeOf(ResourceDownloader::create(server.address() + "unzipped.txt")), "got unzipped.txt");
    EXPECT_THAT(errors.take(), HasSubstr("cannot unpack"));
    EXPECT_TRUE(files::exists(writable("unzipped.txt")));
}

}  // namespace
}  // namespace test
