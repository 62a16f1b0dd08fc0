#pragma once

#include <functional>
#include <string>

#include "app/engine.h"

namespace game {

/// The moving parts of a business's card: the machine, the track, and the product that rides out on it.
class Conveyor {
public:
    /// Builds on `card`, whose origin is its middle. `onTripEdge` is called before the first trip and after each one,
    /// which is when the product may change its picture.
    Conveyor(Node& card, int unitId, std::function<void()> onTripEdge);

    Sprite& machine() const { return *machine_; }
    void setProductTier(int tier);

    /// Each is called on every frame for which it holds. A stopped product later goes on from where it stands.
    void showRunning();
    void showIdle();

private:
    void startTrip();
    Vec2 trackHome() const;
    Vec2 productHome() const;

    Node& card_;
    int unitId_;
    std::function<void()> onTripEdge_;
    Sprite* machine_;
    Sprite* track_;
    Sprite* product_ = nullptr;
    bool isMoving_ = false;
};

/// The tint of what stands still, or cannot be afforded.
inline constexpr Color kIdleTint = grey(180);

}  // namespace game
