#pragma once

#include <string>

/// The steps in the life of a video ad, as they are reported to the game-data server.
namespace game::video_ad_report {

/// Opens the next round: both counts of ads go up before the report leaves.
void requested(const std::string& source);
void loaded();
void failedToLoad();
void shown();
void watched();

}  // namespace game::video_ad_report
