#pragma once

#include <string>

#include "app/engine.h"

namespace game {

/// Shows a reward being collected: icons leave a point one after another, spin along curves to a target and fade.
/// It changes no amount, and removes itself after the last icon.
class ResourceClaimAnimation : public Creatable<ResourceClaimAnimation, Sprite> {
public:
    /// In place of a resource id.
    static constexpr int kStar = -1;

    /// The picture of a resource, or of the star.
    static std::string iconImageOf(int resourceId);

    bool init() { return true; }
    /// Flies one to ten icons. `from` is in the parent's space, `to` on the screen.
    bool init(int resourceId, int count, Vec2 from, Vec2 to);

private:
    void showResourcefly();
    void addSprite();
    void spriteFadeOut(Sprite& icon);

    int resourceId_ = kStar;
    std::string iconImage_;
    int iconCount_ = 0;
    int spawnedCount_ = 0;
    int fadedCount_ = 0;
    Vec2 startPoint_{};
    Vec2 targetPoint_{};
};

}  // namespace game
