#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "host/launcher.h"

namespace host {

/// Plays the game from lines of text on a virtual clock (see docs/scripts.md).
class ScriptRunner {
public:
    explicit ScriptRunner(Launcher& launcher) : launcher_(launcher) {}

    /// Answers each step with "@ok", until the script or the game ends. A bad step throws `std::runtime_error` with
    /// its line number.
    void run(std::istream& script);

    /// Plays one line; false when it holds no step. A bad step throws.
    bool play(const std::string& line);

private:
    class Words;
    enum class Kind { Image, Text };
    /// A step whose words have all been read and found good, to be played once or more.
    using Step = std::function<void()>;

    /// Reads the whole step before any of it is played, so that a bad one throws even where it would not be played.
    Step stepOf(Words words);
    /// Nothing where the verb is not one of a lookup.
    Step lookupOf(const std::string& verb, Kind kind, Words& words);

    void wait(double seconds);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void dump(const std::string& file);
    /// The middles of the matching nodes, from the top of the frame down and then from left to right.
    std::vector<engine::Vec2> find(Kind kind, const std::string& pattern);

    Launcher& launcher_;
};

}  // namespace host
