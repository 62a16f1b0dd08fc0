#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/storage/database.h"

namespace engine {
class Node;
}

namespace game {

class GameHud;
class GameNode;

/// The application object: it starts the game, and holds the state and the small utilities that all of it shares.
class GameApplication : public engine::Application {
public:
    /// Null before the launch.
    static GameApplication* sharedApplication();
    ~GameApplication() override;

    void onViewNeeded() override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    GameNode* gameNode = nullptr;
    GameHud* gameHud = nullptr;

    /// Each is "0" when the host has stored none.
    std::string deviceOsVersion;
    std::string deviceName;
    std::string deviceUuid;
    float deviceScale = 1;
    /// The own-ad catalogue leaves out the game with this package id. Nothing sets it.
    std::string ownPackageId;
    float applicationVersion = 0;
    std::string applicationName;

    std::string adPlacementName = "0";
    /// No video is offered before this is set.
    bool adsStarted = false;
    unsigned videoCount = 0;
    bool schedulesFirstAd = true;
    bool ownAdDone = false;

    engine::Database playerDatabase;
    engine::Database catalogueDatabase;
    engine::Database jointDatabase;

    static float deviceScaleFor(float windowWidth, float windowHeight);
    /// "A" or "B": which of the two catalogues this player gets.
    static std::string getUserDomain();
    static bool isTestMode();
    /// Whole seconds since 1970.
    static int getTime();
    /// How long ago the host started this launch.
    static std::int64_t secondsPlayed();

    /// Inserted text is not searched again. An empty search text changes nothing.
    static std::string replaceAll(std::string text, const std::string& search, const std::string& replacement);
    static void find_and_replace(std::string& text, const std::string& search, const std::string& replacement);
    static std::string capitalizeWord(std::string text);
    static std::string capitalize(std::string text);
    static std::string toLowerString(std::string text);
    static std::string convertCharToString(const char* characters) { return characters ? characters : ""; }
    /// Splits at any of the characters; an empty last piece is dropped.
    static std::vector<std::string> componentsSeparatedByString(const std::string& text, const std::string& separators);
    /// Splits at a whole word; an empty last piece is kept.
    static std::vector<std::string> componentsSeparatedByWord(const std::string& text, const std::string& separator);

    /// Whether `child` is a direct child of `parent`.
    static bool isContainObject(const engine::Node* parent, const engine::Node* child);

    static bool isFileExists(const std::string& path);
    static bool isImageExistInProject(const std::string& path) { return isFileExists(path); }
    static bool ifProductSpriteExist(int /*productId*/) { return true; }
    static std::string documentDirectoryForProduct(int productId);
    static std::string directoryForProduct(int productId);

private:
    void setDeviceScale();
    void initializeOthers();
    void createEditableCopyOfDatabaseIfNeeded();
    void createEditableCopyOfDatabaseBinaryIfNeeded();
    void initializeDatabase();

    /// Where the shipped databases are read this run.
    std::string cataloguePath;
    std::string jointPath;
};

/// The start hook: how the host gets its application.
std::unique_ptr<engine::Application> createApplication();

inline GameApplication& application() {
    return *GameApplication::sharedApplication();
}

/// The factor from design values to the screen.
inline float deviceScale() {
    return application().deviceScale;
}

}  // namespace game
