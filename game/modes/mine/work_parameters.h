#pragma once

#include <string>

namespace game {

/// What a manager's boost multiplies.
enum class BoostType { Capacity, Speed, LoadAndUnload };

/// What a machine tells its workers about how to work. All four are amounts.
struct WorkParameters {
    /// The most that one trip carries.
    std::string capacity = "100";
    /// Points per second.
    std::string speed = "100";
    // These two are handed on, but no rule reads them.
    std::string loadParam = "100";
    std::string unloadParam = "100";

    /// Sets what the boost affects to its `normal` value times the whole part of `factor`, and leaves the rest.
    void boost(BoostType type, float factor, const WorkParameters& normal);

    bool operator==(const WorkParameters&) const = default;
};

}  // namespace game
