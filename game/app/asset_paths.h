/*
 * Builds the asset paths as string constants, each folder from its parent, so that renaming a
 * parent carries through to what lies beneath it. The constants are initialised from top to
 * bottom, so a parent has to stand above its children.
 */
#pragma once

#include <string>

/// The folders of the assets. A path is one of these followed by a file name.
namespace game::folder {

// Each folder ends in "/", since file names are appended with nothing between.
inline const std::string kFonts = "fonts/";
// Holds the databases as shipped. The game application reads them here and writes its copies to
// the writable folder.
inline const std::string kDatabase = "Database/";
inline const std::string kImages = "Images/";
inline const std::string kSound = "Sound/";

inline const std::string kAdsSound = kSound + "Ads/";
inline const std::string kVillageSound = kSound + "ZAN/";
inline const std::string kRhythmSound = kSound + "rhythm/";
inline const std::string kPopUpSound = kSound + "PopUp/";
inline const std::string kMineSound = kSound + "Deepdelve/";
inline const std::string kAquariumSound = kSound + "Vivarel/";
inline const std::string kTycoonSound = kSound + "Prosperon/";

inline const std::string kPopUp = kImages + "PopUp/";
inline const std::string kMine = kImages + "Deepdelve/";
inline const std::string kAquarium = kImages + "Vivarel/";
// Two levels deep: this comes to "Images/Vivarel/FishIcon/".
inline const std::string kFishIcon = kAquarium + "FishIcon/";
inline const std::string kTraffic = kImages + "Veltrun/";
inline const std::string kTycoon = kImages + "Prosperon/";
inline const std::string kResourceBar = kImages + "ResourceBar/";
inline const std::string kSkeletal = kImages + "SkeletalAnimation/";
// `directoryForProduct` adds the product id and a slash, so product 7 gets
// "Images/SkeletalAnimation/Animal/7/".
inline const std::string kAnimal = kSkeletal + "Animal/";
inline const std::string kSpineOther = kSkeletal + "SpineOther/";
inline const std::string kHuman = kSkeletal + "Human/";
inline const std::string kProductLand = kImages + "ProductLand/";
inline const std::string kStore = kImages + "Store/";
inline const std::string kQuitPanel = kStore + "QuitPanel/";
inline const std::string kEvolution = kImages + "Evolution/";
inline const std::string kButton = kImages + "Button/";
inline const std::string kAds = kImages + "Ads/";
inline const std::string kAdsIcon = kAds + "Icon/";
inline const std::string kAdsButton = kAds + "Button/";
inline const std::string kShaders = kImages + "Shaders/";
inline const std::string kPlist = kImages + "Plist/";
inline const std::string kVillage = kImages + "ZAN/";
inline const std::string kVillageButton = kVillage + "Button/";

}  // namespace game::folder

namespace game {

// From here on these are paths of whole files, used as they stand, with nothing to append.
inline const std::string kBoldFont = folder::kFonts + "Georgia Bold.ttf";
inline const std::string kPlainFont = folder::kFonts + "arial.ttf";
// The picture that `loadCrossButton` takes when its caller names none.
inline const std::string kCrossImage = folder::kButton + "btn-cross-normal.png";
inline const std::string kAlertButtonImage = folder::kButton + "btn-alert-view.png";
// Played by the dialogs when they close through the cross, not when a button of the row is chosen.
inline const std::string kCloseSound = folder::kSound + "market-cross.mp3";

}  // namespace game
