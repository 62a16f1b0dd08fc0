#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

/// The actions, or the schedules, that one node is running. A handler may start and stop entries, its own included.
class Timeline {
public:
    /// Entries take their first step in the frame after the one in which they were started.
    static void beginFrame() { ++currentFrame_; }

    void start(Node& node, Action action, std::string key);
    void stop(const std::string& key);
    void stopAll();
    bool contains(const std::string& key) const;
    int size() const;
    bool isEmpty() const { return entries_.empty(); }

    void advance(double seconds);

private:
    struct Entry {
        Performance performance;
        Action action;
        std::string key;
        std::uint64_t startFrame;
        Stepper stepper;
    };

    void dropStopped();

    static std::uint64_t currentFrame_;
    std::vector<std::unique_ptr<Entry>> entries_;
    bool advancing_ = false;
};

}  // namespace engine
