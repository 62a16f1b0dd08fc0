#include "app/game_application.h"

#include <array>
#include <optional>

#include "ads/ads_show_button.h"
#include "app/asset_paths.h"
#include "app/config.h"
#include "app/engine.h"
#include "app/game_node.h"
#include "app/save_notice.h"
#include "app/setting_keys.h"
#include "bridges/kavo_firebase.h"
#include "bridges/kavo_firebase_manager.h"
#include "bridges/kavo_tenjin.h"
#include "data/save_check.h"
#include "engine/app/configuration.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace game {
namespace {

constexpr ContextAttributes kSurface{.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

struct ScaleStep {
    float height;
    float width;
    float scale;
};

constexpr std::array<ScaleStep, 9> kScaleSteps{{{2048, 1280, 2.0f},
                                                {1792, 1120, 1.75f},
                                                {1536, 960, 1.5f},
                                                {1280, 800, 1.25f},
                                                {1152, 720, 1.125f},
                                                {960, 640, 1.0f},
                                                {840, 560, 0.875f},
                                                {720, 480, 0.75f},
                                                {480, 320, 0.5f}}};
constexpr float kSmallestScale = 0.4f;

const std::string kScoresFile = "scores.sqlite";
const std::string kShippedFolder = "BinaryDatabase/";

GameApplication* shared = nullptr;

std::string deviceSetting(const std::string& key) {
    const std::string value = settings::text(key);
    return value.empty() ? "0" : value;
}

std::string catalogueFile(const std::string& domain = GameApplication::getUserDomain()) {
    return "scores-" + domain + ".sqlite";
}

/// Each launch copies the catalogue of its user domain, so the copy tells which one a save began with when the settings
/// have been lost. Nothing for a new player.
std::optional<int> copiedUserDomainId() {
    for (const auto& [domain, id] : {std::pair{"A", 1}, {"B", 2}}) {
        if (files::exists(files::writablePath() + kShippedFolder + catalogueFile(domain))) return id;
    }
    return std::nullopt;
}

/// A missing asset or a failed write leaves the target as it was; opening and using it then reports the rest.
void copyDatabase(const std::string& asset, const std::string& target) {
    const auto contents = files::readAsset(folder::kDatabase + asset);
    if (!contents) return;
    Database::removeJournals(files::writablePath() + target);
    files::write(files::writablePath() + target, *contents);
}

/// Where the game reads a database that ships with it: its copy in the writable folder, made anew unless it is the
/// same already. Where the copy cannot be made, or would leave the save too little room, the shipped file is read
/// where it lies, since an old or an empty copy would show the player another world without a word.
std::string shippedDatabase(const std::string& asset) {
    const std::string copy = files::writablePath() + kShippedFolder + asset;
    const std::string shipped = folder::kDatabase + asset;
    const auto contents = files::readAsset(shipped);
    if (!contents) return copy;
    Database::removeJournals(copy);
    if (files::read(copy) == contents) return copy;
    const bool hasRoom = files::room(copy) >= contents->size() + Database::kLittleRoom;
    if (hasRoom && files::write(copy, *contents)) return copy;
    log::error(log::quoted(copy) + (hasRoom ? " cannot be written" : " would take the room that the save needs") +
               ", so the game reads " + shipped + " where it ships");
    return files::resolve(shipped);
}

}  // namespace

std::unique_ptr<Application> createApplication() {
    log::line("main: creating the application");
    return std::make_unique<GameApplication>();
}

GameApplication* GameApplication::sharedApplication() {
    return shared;
}

GameApplication::~GameApplication() {
    // On quitting: what the save refused and the game still holds goes in now. The settings do so on closing.
    playerDatabase.writePending();
    if (shared == this) shared = nullptr;
}

void GameApplication::onViewNeeded() {
    if (!director().hasView()) director().createView("KAVO", kSurface);
}

bool GameApplication::onLaunch() {
    shared = this;
    onViewNeeded();
    director().setFrameInterval(1.0 / 60);
    setDeviceScale();
    initializeOthers();
    applicationName = "Vaskel";
    Config::sharedManager();
    director().runScene(GameNode::createScene());
    return true;
}

void GameApplication::onBackground() {
    // The player may not come back, and a phone ends a game in the background without a word.
    playerDatabase.writePending();
    settings::database().writePending();
    director().stopAnimation();
    audio::setSuspended(true);
}

void GameApplication::onForeground() {
    director().startAnimation();
    audio::setSuspended(false);
    AdsShowButton::resumeLeftSideTimer();
}

float GameApplication::deviceScaleFor(float windowWidth, float windowHeight) {
    for (const ScaleStep& step : kScaleSteps) {
        if (windowHeight >= step.height && windowWidth >= step.width) return step.scale;
    }
    return kSmallestScale;
}

void GameApplication::setDeviceScale() {
    applicationVersion = leadingDecimal(configuration::text("version")).value_or(0);
    deviceScale = deviceScaleFor(director().windowSize().width, director().windowSize().height);
}

void GameApplication::initializeOthers() {
    KAVOFirebase::initFireAnalytics();
    KAVOFirebase::initGoogleAnalytics();
    KAVOFirebase::initRemoteConfig();
    KAVOFirebase::initAdmob();
    KAVOTenjin::initTenjin(configuration::text("attributionKey"));

    deviceOsVersion = deviceSetting("deviceOsVersion");
    deviceName = deviceSetting("deviceName");
    deviceUuid = deviceSetting("deviceUuid");
    KAVOFirebaseManager::sharedManager()->sendAnalyticsEvent("GameApplication", "Start_Game", "label_0", 10);

    settings::setBoolean(setting::kIsAdWatchCompleted, false);
    settings::setInteger(setting::kWatchAdRewardAmount, 0);
    if (settings::integer(setting::kUserDomainId) == 0) {
        const std::optional<int> copied = copiedUserDomainId();
        settings::setInteger(setting::kUserDomainId, copied ? *copied : static_cast<int>(random::next() % 40 / 10 + 1));
    }

    createEditableCopyOfDatabaseIfNeeded();
    createEditableCopyOfDatabaseBinaryIfNeeded();
    initializeDatabase();
}

void GameApplication::createEditableCopyOfDatabaseIfNeeded() {
    // An empty file is all that opening a missing save leaves behind. Anything more is the player's, even if damaged.
    if (files::size(files::writablePath() + kScoresFile) == 0) copyDatabase(kScoresFile, kScoresFile);
}

void GameApplication::createEditableCopyOfDatabaseBinaryIfNeeded() {
    files::createFolder(files::writablePath() + kShippedFolder);
    cataloguePath = shippedDatabase(catalogueFile());
    jointPath = shippedDatabase(kScoresFile);
}

void GameApplication::initializeDatabase() {
    catalogueDatabase.open(cataloguePath, Database::Kind::Shipped);
    jointDatabase.open(jointPath, Database::Kind::Shipped);

    // Opening a save that could not be copied would give it a header, and no later launch would copy it again.
    const std::string save = files::writablePath() + kScoresFile;
    if (files::size(save) == 0) {
        log::error("progress cannot be saved: " + save + " could not be created");
        SaveNotice::sharedManager()->watch(settings::database());
        return SaveNotice::sharedManager()->tellUncreated(playerDatabase, save);
    }
    playerDatabase.open(save, Database::Kind::Save, findDamageInSave);
    SaveNotice::sharedManager()->watch(playerDatabase);
    SaveNotice::sharedManager()->watch(settings::database());
}

std::string GameApplication::getUserDomain() {
    const int id = settings::integer(setting::kUserDomainId);
    return id == 1 || id == 3 ? "A" : "B";
}

bool GameApplication::isTestMode() {
    return toLowerString(settings::text(setting::kProfileName)) ==
           toLowerString(configuration::text("testProfileName")) + "-test";
}

int GameApplication::getTime() {
    return static_cast<int>(wall_clock::now());
}

std::int64_t GameApplication::secondsPlayed() {
    return std::int64_t{getTime()} - settings::integer(setting::kPlayStartTime);
}

bool GameApplication::isContainObject(const Node* parent, const Node* child) {
    return parent && child && child->parent() == parent;
}

bool GameApplication::isFileExists(const std::string& path) {
    return files::exists(path);
}

std::string GameApplication::documentDirectoryForProduct(int productId) {
    return files::writablePath() + std::to_string(productId);
}

std::string GameApplication::directoryForProduct(int productId) {
    return folder::kAnimal + std::to_string(productId) + '/';
}

}  // namespace game
