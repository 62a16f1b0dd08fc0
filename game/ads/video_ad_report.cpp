/*
 * Turns each step of a video ad into one status call, in which exactly one of seven flags is true.
 */
#include "ads/video_ad_report.h"

#include "app/game_application.h"
#include "app/setting_keys.h"
#include "engine/storage/settings.h"
#include "telemetry/kavo_networking.h"

namespace game::video_ad_report {
namespace {

enum Step { kRequestSent, kLoadComplete, kLoadFailed, kShow, kCross, kClick, kShowComplete };

constexpr const char* kNoSource = "0";

// The flags are passed in the order of Step. A new step needs a comparison of its own here, or its
// report would carry no true flag.
void send(Step step, const std::string& source) {
    KAVONetworking::getInstance()->sendUserAdStatus(step == kRequestSent, step == kLoadComplete, step == kLoadFailed,
                                                    step == kShow, step == kCross, step == kClick,
                                                    step == kShowComplete, source);
}

}  // namespace

void requested(const std::string& source) {
    engine::settings::increment(setting::kAdCounter);
    ++KAVONetworking::getInstance()->adShowCounter;
    send(kRequestSent, source);
}

void loaded() {
    // Loading reports carry the fixed source, while shown and watched read the application's
    // placement name at the moment they are called.
    send(kLoadComplete, kNoSource);
}

void failedToLoad() {
    send(kLoadFailed, kNoSource);
}

void shown() {
    send(kShow, application().adPlacementName);
}

void watched() {
    send(kShowComplete, application().adPlacementName);
}

}  // namespace game::video_ad_report
