/*
 * Runs the whole flight from init: a repeating schedule adds one icon per tick, and each icon
 * spins, flies and fades by its own actions. Two counters steer the end: the spawned count stops
 * the schedule, and the faded count removes the node, with its icons, after the last fade.
 */
#include "app/resource_claim_animation.h"

#include <algorithm>
#include <cmath>

#include "app/asset_paths.h"
#include "app/game_application.h"
#include "app/layout.h"
#include "data/resources.h"
#include "engine/base/random.h"

namespace game {
namespace {

constexpr const char* kSpawnSchedule = "spawn";
constexpr int kMostIcons = 10;
constexpr float kSpawnSeconds = 0.05f;
constexpr float kFlightSeconds = 0.9f;
constexpr float kSecondsBeforeFade = 0.75f;
constexpr float kFadeSeconds = 0.25f;

float randomSwing(unsigned limit) {
    // A limit of 50 gives 0 to 49 before scaling; the limit must not be 0.
    return std::trunc(static_cast<float>(random::next() % limit) * deviceScale());
}

}  // namespace

std::string ResourceClaimAnimation::iconImageOf(int resourceId) {
    const std::string name =
        resourceId == kStar ? "star" : Resources::sharedManager()->getResourceInfo(resourceId).res_name;
    return folder::kResourceBar + name + ".png";
}

bool ResourceClaimAnimation::init(int resourceId, int count, Vec2 from, Vec2 to) {
    resourceId_ = resourceId;
    iconCount_ = std::clamp(count, 1, kMostIcons);
    startPoint_ = from;
    targetPoint_ = to;
    // Icons start at this node's origin, and addSprite converts the target into its space, so the
    // position is set before spawning.
    setPosition(startPoint_);
    showResourcefly();
    return true;
}

void ResourceClaimAnimation::showResourcefly() {
    iconImage_ = iconImageOf(resourceId_);
    schedule(kSpawnSchedule, kSpawnSeconds, [this] { addSprite(); });
}

void ResourceClaimAnimation::addSprite() {
    Sprite* icon = addChild(scaled(deviceScale(), Sprite::create(iconImage_)), spawnedCount_);
    icon->setRotation(180.0f * static_cast<float>(spawnedCount_));
    icon->run(repeatForever(sequence(rotateTo(0.5f, 180), rotateTo(0.5f, 360))));

    const Vec2 swing{randomSwing(50), randomSwing(100)};
    // Even icons take the negated swing, so neighbours bend to opposite sides.
    icon->run(bezierTo(kFlightSeconds, {}, spawnedCount_ % 2 == 0 ? -swing : swing, toLocal(targetPoint_)));
    // The fade starts at 0.75 seconds and ends at 1, so it overlaps the end of the 0.9 second
    // flight. The icon pointer stays valid because icons leave together with the node.
    run(sequence(delay(kSecondsBeforeFade), call([this, icon] { spriteFadeOut(*icon); })));

    if (++spawnedCount_ >= iconCount_) unschedule(kSpawnSchedule);
}

void ResourceClaimAnimation::spriteFadeOut(Sprite& icon) {
    const auto leaveAfterLast = [this] {
        if (++fadedCount_ >= iconCount_) removeFromParent();
    };
    icon.run(sequence(fadeOut(kFadeSeconds), call(leaveAfterLast)));
}

}  // namespace game
