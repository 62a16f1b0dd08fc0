#pragma once

#include "engine/scene/label.h"
#include "engine/scene/progress.h"

namespace host {

/// What covers the window where a phone would play a video ad.
class VideoStandIn : public engine::Creatable<VideoStandIn> {
public:
    bool init(double seconds);
    void setSecondsLeft(double seconds);

private:
    engine::Label* addLine(const std::string& text, float fontSize, float y);

    double totalSeconds_ = 0;
    engine::Label* countDown_ = nullptr;
    engine::Progress* ring_ = nullptr;
};

}  // namespace host
