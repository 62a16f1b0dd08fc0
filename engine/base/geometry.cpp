/*
 * Rectangle arithmetic and plane transforms. A transform's matrix holds the mapped x axis, the
 * mapped y axis and the translation as its columns, and the methods read these directly.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

// Rectangles that lie apart give a negative width or height, which `isEmpty` reports as empty.
Rect Rect::intersection(const Rect& other) const {
    return between(glm::max(origin, other.origin), {std::min(right(), other.right()), std::min(top(), other.top())});
}

Rect Rect::inset(float margin) const {
    return {origin + margin, {size.width - 2 * margin, size.height - 2 * margin}};
}

Transform::Transform(Vec2 position, float rotation, Vec2 scale, Vec2 pivot) {
    // Zero is handled apart so that an unturned matrix has exact zeros, which `isUpright` compares
    // against.
    const float sine = rotation == 0 ? 0 : std::sin(glm::radians(rotation));
    const float cosine = rotation == 0 ? 1 : std::cos(glm::radians(rotation));
    const Vec2 xAxis = Vec2(cosine, -sine) * scale.x;
    const Vec2 yAxis = Vec2(sine, cosine) * scale.y;
    // Taking off the mapped pivot makes the pivot itself land on `position`.
    matrix_ = {glm::vec3(xAxis, 0), glm::vec3(yAxis, 0), glm::vec3(position - xAxis * pivot.x - yAxis * pivot.y, 1)};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    // The negative parts of both edges lead to the lowest corner, the positive parts to the
    // highest. A 2x1 box at the origin, turned by 90, has edges (0, -2) and (1, 0) and spans (0,
    // -2) to (1, 0).
    const Vec2 along = Vec2(matrix_[0]) * rect.size.width;
    const Vec2 up = Vec2(matrix_[1]) * rect.size.height;
    return Rect::between(corner + glm::min(along, 0.0f) + glm::min(up, 0.0f),
                         corner + glm::max(along, 0.0f) + glm::max(up, 0.0f));
}

Transform Transform::inverse() const {
    return Transform(glm::inverse(matrix_));
}

Vec2 Transform::stretch() const {
    return {glm::length(Vec2(matrix_[0])), glm::length(Vec2(matrix_[1]))};
}

bool Transform::isUpright() const {
    return matrix_[0].y == 0 && matrix_[1].x == 0 && matrix_[0].x > 0 && matrix_[1].y > 0;
}

float distance(Vec2 from, Vec2 to) {
    return glm::length(to - from);
}

}  // namespace engine
