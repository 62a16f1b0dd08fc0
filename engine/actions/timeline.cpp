/*
 * Steps the entries of a node in the order in which they were started. Stopping only marks an
 * entry; dropStopped erases it, but not while advance is running, because the handler that asked
 * for it may belong to that very entry.
 */
#include "engine/actions/timeline.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

std::uint64_t Timeline::currentFrame_ = 0;

void Timeline::start(Node& node, Action action, std::string key) {
    entries_.push_back(std::make_unique<Entry>(Entry{{node}, std::move(action), std::move(key), currentFrame_, {}}));
}

void Timeline::stop(const std::string& key) {
    // Uses |= so that entries already stopped under another key stay stopped.
    for (const auto& entry : entries_) entry->performance.stopped |= entry->key == key;
    dropStopped();
}

void Timeline::stopAll() {
    for (const auto& entry : entries_) entry->performance.stopped = true;
    dropStopped();
}

bool Timeline::contains(const std::string& key) const {
    return std::ranges::any_of(entries_, [&](auto& entry) { return entry->key == key && !entry->performance.stopped; });
}

int Timeline::size() const {
    return static_cast<int>(std::ranges::count_if(entries_, [](auto& entry) { return !entry->performance.stopped; }));
}

void Timeline::advance(double seconds) {
    advancing_ = true;
    // By index, because handlers append.
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        // Entries live on the heap, so this reference survives when a handler's start makes the
        // vector grow.
        Entry& entry = *entries_[index];
        if (entry.performance.stopped || entry.startFrame == currentFrame_) continue;
        // The entries share one node, so once it no longer ticks the rest wait too, with their
        // progress kept.
        if (!entry.performance.node.isTicking()) break;
        if (!entry.stepper) entry.stepper = entry.action.begin(entry.performance);
        if (entry.stepper(seconds)) entry.performance.stopped = true;
    }
    advancing_ = false;
    dropStopped();
}

void Timeline::dropStopped() {
    if (!advancing_) std::erase_if(entries_, [](auto& entry) { return entry->performance.stopped; });
}

}  // namespace engine
