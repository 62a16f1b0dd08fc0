#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// A point or an offset. The origin is at the bottom left and y points up.
using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    Vec2 centre() const { return {width / 2, height / 2}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{};
    Size size;

    static Rect between(Vec2 lowest, Vec2 highest) { return {lowest, {highest.x - lowest.x, highest.y - lowest.y}}; }

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Vec2 centre() const { return origin + size.centre(); }
    bool isEmpty() const { return !(size.width > 0 && size.height > 0); }

    /// The edges count as inside.
    bool contains(Vec2 point) const;
    Rect intersection(const Rect& other) const;
    /// Moves every edge inward, or outward for a negative margin.
    Rect inset(float margin) const;

    bool operator==(const Rect&) const = default;
};

/// A mapping from one node's space to another's.
class Transform {
public:
    Transform() = default;

    /// Scales and turns (degrees clockwise) about `pivot`, which ends up at `position`.
    Transform(Vec2 position, float rotation, Vec2 scale, Vec2 pivot = {});

    /// `inner` is applied first.
    Transform operator*(const Transform& inner) const { return Transform(matrix_ * inner.matrix_); }

    Vec2 apply(Vec2 point) const { return Vec2(matrix_ * glm::vec3(point, 1)); }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    Transform inverse() const;

    /// How much lengths along x and y grow.
    Vec2 stretch() const;
    /// Neither turned nor mirrored.
    bool isUpright() const;

private:
    explicit Transform(const glm::mat3& matrix) : matrix_(matrix) {}

    glm::mat3 matrix_{1};
};

float distance(Vec2 from, Vec2 to);

}  // namespace engine
