#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace game {

/// The pose of one part at one moment of a sequence.
struct ProductAnimationFrame {
    int frame = 0;
    /// From the parent's anchor, before the figure's position scale.
    engine::Vec2 position{};
    engine::Vec2 scale{1, 1};
    float rotation = 0;
    /// From 0 to 1.
    float opacity = 1;
    /// The part turns into this pose the long way round.
    bool longWay = false;
};

/// The keyframes of one figure. Sequences and parts are counted from 0.
class ProductAnimation {
public:
    static ProductAnimation create(int productId);
    bool init(int id);

    /// Empty when the sequence has none for that part.
    std::span<const ProductAnimationFrame> keyframes(int sequence, int part) const;
    void setKeyframes(int sequence, int part, std::vector<ProductAnimationFrame> list);

    int productId = 0;
    /// The length in frames and the walk distance of each sequence, separated by commas.
    std::string frames;
    std::string distance;

private:
    using PartMap = std::map<std::string, std::vector<ProductAnimationFrame>>;

    std::map<std::string, PartMap> sequences_;
};

}  // namespace game
