/*
 * Pure functions that turn an age code, a pair of keyframes or a frame count into the names,
 * scales, turns and moves of a figure. They share no state.
 */
#include "modes/village/body_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::body_rules {
namespace {

constexpr int kYoungest = 1;
constexpr int kFullGrown = 7;
constexpr int kFirstFrame = 1;
constexpr int kLongestChunk = 3;

}  // namespace

std::string ageSuffix(int ageCode) {
    static constexpr std::array kSuffixes{"a", "ax", "ay", "b", "bx", "by", "c", "cx", "cy"};
    // Codes count from 1, so 8 gives "cx"; a code outside 1 to 9 gives "ay".
    return ageCode >= 1 && ageCode <= std::ssize(kSuffixes) ? kSuffixes[ageCode - 1] : "ay";
}

float skeletonScale(int ageCode) {
    if (ageCode == kYoungest) return 0.44f;
    return ageCode == kFullGrown ? 0.5f : 0.46f;
}

float turnBetween(const ProductAnimationFrame& from, const ProductAnimationFrame& to) {
    const float direct = to.rotation - from.rotation;
    const bool directIsShort = std::abs(direct) <= 180;
    // From 350 to 10 degrees the direct turn is -340, so the short way is +20; with `longWay` the
    // result stays -340.
    if (directIsShort != to.longWay) return direct;
    return direct >= 0 ? direct - 360 : direct + 360;
}

std::vector<int> walkChunks(int frameCount) {
    std::vector<int> chunks;
    int chunk = kLongestChunk;
    for (int frame = kFirstFrame; frame <= frameCount; ++frame) {
        const bool isFirst = frame == kFirstFrame;
        if (!isFirst && frame % chunk != 0) continue;
        const int rest = frameCount - frame;
        if (chunk > rest) {
            // Kept at 1 or more, because the next round divides by `chunk`. Ten frames give 2, 2,
            // 2, 2, 2, 1.
            chunk = std::max(rest, 1);
        } else if (isFirst) {
            --chunk;
        }
        chunks.push_back(chunk);
    }
    return chunks;
}

}  // namespace game::body_rules
