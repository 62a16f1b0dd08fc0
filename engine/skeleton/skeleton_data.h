#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// The contents of a `.skel` file and its `.atlas` (see docs/skeletons.md).
struct SkeletonData {
    struct Pose {
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
    };

    /// A bone, or a slot if it has a region. Parents come before their children.
    struct Joint {
        int parent = -1;
        Pose rest;
        Rect region;
        bool additive = false;
    };

    struct Track {
        enum class Property { X, Y, Rotation, ScaleX, ScaleY, Scale, Alpha };
        enum class Ease { Linear, Smooth, Step };

        std::size_t joint = 0;
        Property property = Property::X;
        Ease ease = Ease::Linear;
        /// Seconds and value; never empty.
        std::vector<std::pair<float, float>> keys;

        float valueAt(float seconds) const;
        void apply(Pose& pose, float seconds) const;
    };

    struct Animation {
        float duration = 0;
        std::vector<Track> tracks;
    };

    std::string image;
    std::vector<Joint> joints;
    std::map<std::string, Animation> animations;

    /// Reads each pair of files once. Null, after one asset error, when either is missing or damaged.
    static const SkeletonData* load(const std::string& skeletonFile, const std::string& atlasFile);
};

}  // namespace engine
