/*
 * Plays a script against a `Launcher`, one line at a time. `Words` splits a line, and `stepOf`
 * reads the arguments and returns the step as a function, so a malformed line fails before any
 * part of it acts. Within a step, time passes only through `wait`, in frames of a sixtieth of a
 * second. Steps that look for a picture or a text share `find`, which also fixes the order in
 * which matches are counted. A failure of any kind is an exception, to which `run` adds the line
 * number and which ends the script.
 */
#include "host/script_runner.h"

#include <fnmatch.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/storage/files.h"

namespace host {

using namespace engine;

namespace {

constexpr double kFramesPerSecond = 60;
// Keeps later arithmetic in range: as seconds it makes 600,000,000 frames, which a `long` holds.
constexpr double kLargestNumber = 1e7;
/// Far longer than any step, and short enough that a stream without line breaks ends the script at once.
constexpr std::size_t kLongestLine = 4096;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 are one, and 0.005 are none.
long framesIn(double seconds) {
    return std::lround(seconds * kFramesPerSecond);
}

// A shell pattern that must fit the whole text, not a part of it. Line breaks count as blanks,
// because a step is a single line and could not contain one. With no flags set, `*` also matches
// across "/".
bool matches(const std::string& pattern, std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

void requireInRange(bool isInRange, const std::string& word) {
    require(isInRange, log::quoted(word) + " is out of range: no number may lie beyond " +
                           std::to_string(static_cast<long>(kLargestNumber)) + " either way");
}

std::string absolute(const std::string& file) {
    return std::filesystem::absolute(file);
}

/// The engine writes nothing in place of a device, a pipe, a link or a folder, which the complaint then names.
void requireWritten(bool isWritten, const std::string& file) {
    if (isWritten) return;
    const char* reason = files::isRegularOrAbsent(file) ? "" : ", which is not a plain file";
    throw std::runtime_error("cannot write " + log::quoted(file) + reason);
}

/// The next line without its line break; empty at the end of the script.
std::optional<std::string> nextLine(std::istream& script) {
    std::string line;
    for (int character = script.get(); character != std::char_traits<char>::eof(); character = script.get()) {
        if (character == '\n') return line;
        // Tested before the byte is added, so a line of exactly the largest length passes, and an
        // endless one is given up without being read on.
        require(line.size() < kLongestLine, "a line is longer than " + std::to_string(kLongestLine) + " bytes");
        line += static_cast<char>(character);
    }
    // A last line without a line break still counts. A blank line is returned above as an empty
    // string, which is not the end of the script.
    return line.empty() ? std::nullopt : std::optional(line);
}

}  // namespace

/// The words of one step. Double quotes hold a word with blanks together.
class ScriptRunner::Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // Without a leading quote a word ends at the next blank, so `expect-text "Level 2" 1`
        // gives three words. A "#" starts a comment only where a word would start: `a#b` is one
        // word.
        while (!(stream >> std::ws).eof() && stream.peek() != '#') {
            require(!(stream >> std::quoted(words_.emplace_back())).fail(), "a quote is not closed");
            // A file name would end at it, and a pattern would match on what comes before it.
            require(words_.back().find('\0') == std::string::npos, log::quoted(words_.back()) + " holds a NUL byte");
        }
    }

    bool isEmpty() const { return next_ == words_.size(); }

    // Takes the next word and moves on. The readers below build on it, so the order of their calls
    // is the order of the arguments.
    std::string text() {
        require(!isEmpty(), "an argument is missing");
        return words_[next_++];
    }

    // The whole word must be used up: "5s" reads as 5 but leaves the "s", and is refused. "1e999"
    // is reported as out of range, not as no number.
    double number() {
        const std::string word = text();
        std::istringstream stream(word);
        double value = 0;
        // A number too large even for a double reads as the largest one.
        const bool isRead = static_cast<bool>(stream >> value) || std::abs(value) == std::numeric_limits<double>::max();
        require(isRead && stream.eof(), log::quoted(word) + " is no number");
        requireInRange(std::abs(value) <= kLargestNumber, word);
        return value;
    }

    double seconds() {
        const double value = number();
        require(value >= 0, "a time cannot be negative");
        return value;
    }

    /// One or more digits and nothing else, since a number read any other way could round, underflow or wrap to a
    /// count that passes.
    std::size_t count() {
        const std::string word = text();
        std::size_t value = 0;
        // On overflow `from_chars` still moves past all the digits but leaves `value` at 0. Too
        // long a number thus gets by the first test, and the second must look at `failure` as well
        // as at the value.
        const auto [stop, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
        require(failure != std::errc::invalid_argument && stop == word.data() + word.size(),
                log::quoted(word) + " is no whole number: a count is one or more digits");
        requireInRange(failure == std::errc{} && value <= kLargestNumber, word);
        return value;
    }

    // Braces fix the order of evaluation, so X is read before Y; the arguments of an ordinary
    // function call would not promise that.
    Vec2 point() { return {number(), number()}; }

    /// Passes on the last argument, having made sure that it is the last.
    template <class Value>
    Value last(Value value) const {
        // The argument was read before this body runs, so any word still left is one too many.
        end();
        return value;
    }

    void end() const { require(isEmpty(), "too many arguments"); }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

void ScriptRunner::run(std::istream& script) {
    // Asked before each line, so nothing after a `quit` is read or played. Blank lines and
    // comments count towards the line number, though they log no "@ok".
    for (int lineNumber = 1; !director().isEnding(); ++lineNumber) {
        try {
            std::optional<std::string> line = nextLine(script);
            if (!line) return;
            // Some editors begin a file with one.
            if (lineNumber == 1 && line->starts_with(kByteOrderMark)) line->erase(0, kByteOrderMark.size());
            if (play(*line)) log::line("@ok");
        } catch (const std::exception& failure) {
            throw std::runtime_error("script line " + std::to_string(lineNumber) + ": " + failure.what());
        }
    }
}

bool ScriptRunner::play(const std::string& line) {
    const Words words(line);
    // `stepOf` works on a copy, so `words` is still unread afterwards and can tell whether the
    // line held a step.
    if (!words.isEmpty()) stepOf(words)();
    return !words.isEmpty();
}

// Everything is read and checked now, while the returned function only acts. The captures are set
// up as the function is made, which lets `repeat` run it again without reading the words a second
// time.
ScriptRunner::Step ScriptRunner::stepOf(Words words) {
    const std::string step = words.text();
    if (step == "wait") return [this, seconds = words.last(words.seconds())] { wait(seconds); };
    if (step == "tap") return [this, point = words.last(words.point())] { tap(point); };
    if (step == "panel") return [this, id = panelIdOf(words.last(words.text()))] { launcher_.openPanel(id); };
    if (step == "dump") return [this, file = absolute(words.last(words.text()))] { dump(file); };
    if (step == "shot") {
        return
            [file = absolute(words.last(words.text()))] { requireWritten(director().capture().savePng(file), file); };
    }
    if (step == "drag") {
        const Vec2 from = words.point();
        const Vec2 to = words.point();
        return [this, from, to, seconds = words.last(words.seconds())] { drag(from, to, seconds); };
    }
    if (step == "wheel") {
        const Vec2 point = words.point();
        const auto notches = static_cast<float>(words.last(words.number()));
        return [this, point, notches] { launcher_.turnWheel(point, notches); };
    }
    if (step == "repeat") {
        const std::size_t times = words.count();
        // The copy passed on starts at the word after the count, so the rest of the line is a step
        // of its own, possibly another `repeat`. In `repeat 3 tap 10 20` it is `tap 10 20`. A
        // count of 0 still checks that step but never runs it.
        const Step repeated = stepOf(words);
        return [times, repeated] {
            for (std::size_t left = times; left > 0 && !director().isEnding(); --left) repeated();
        };
    }
    if (step == "background" || step == "foreground") {
        return [this, isInBackground = words.last(step == "background")] { launcher_.setInBackground(isInBackground); };
    }
    if (step == "back") {
        words.end();
        return [this] {
            launcher_.pressBack();
            wait(1 / kFramesPerSecond);
        };
    }
    if (step == "quit") {
        words.end();
        return [] { director().end(); };
    }
    // Splits at the last "-", so "expect-no-text" gives the verb "expect-no". A step without one
    // is its own verb and matches neither form below, which leaves `lookup` empty and the step
    // unknown.
    const std::string verb = step.substr(0, step.rfind('-'));
    Step lookup;
    if (step == verb + "-image") lookup = lookupOf(verb, Kind::Image, words);
    if (step == verb + "-text") lookup = lookupOf(verb, Kind::Text, words);
    require(static_cast<bool>(lookup), "unknown step " + log::quoted(step));
    return lookup;
}

ScriptRunner::Step ScriptRunner::lookupOf(const std::string& verb, Kind kind, Words& words) {
    // An empty function tells `stepOf` that there is no such verb.
    if (verb != "tap" && verb != "expect" && verb != "expect-no" && verb != "await") return {};
    const std::string pattern = words.text();
    const double seconds = verb == "await" ? words.seconds() : 0;
    // Without one, an expect asks for a match at least, and a tap takes the first.
    std::optional<std::size_t> count;
    if ((verb == "expect" || verb == "tap") && !words.isEmpty()) count = words.count();
    words.end();
    // An empty count differs from 0 and passes. For `expect` a 0 is allowed, and asks that nothing
    // match.
    require(verb != "tap" || count != 0, "matches are counted from 1");

    return [this, verb, kind, pattern, seconds, count] {
        // Only `await` has seconds, so the other verbs skip this loop. `await-text Ready 2` looks
        // before each of up to 120 frames, and the search below looks once more after the last.
        for (long left = framesIn(seconds); left > 0 && find(kind, pattern).empty(); --left) {
            wait(1 / kFramesPerSecond);
        }
        const std::vector<Vec2> found = find(kind, pattern);
        const std::string complaint = (kind == Kind::Image ? "picture " : "text ") + log::quoted(pattern) +
                                      " is shown " + std::to_string(found.size()) + " times";
        if (verb == "expect-no") {
            require(found.empty(), complaint);
        } else {
            // `expect` with a count wants exactly that many matches; otherwise there must be at
            // least the count, or one without it. `tap-image coin.png 3` needs three or more and
            // taps `found[2]`.
            require(verb == "expect" && count ? found.size() == *count : found.size() >= count.value_or(1), complaint);
        }
        if (verb == "tap") tap(found[count.value_or(1) - 1]);
    };
}

void ScriptRunner::wait(double seconds) {
    for (long left = framesIn(seconds); left > 0 && !director().isEnding(); --left) {
        launcher_.advance(1 / kFramesPerSecond);
    }
}

void ScriptRunner::tap(Vec2 point) {
    launcher_.press(point);
    launcher_.release(point);
    wait(1 / kFramesPerSecond);
}

void ScriptRunner::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one frame, so that a drag of 0 seconds still moves and the division below is never
    // by zero.
    const long frames = std::max(1L, framesIn(seconds));
    launcher_.press(from);
    for (long frame = 1; frame <= frames; ++frame) {
        // Each point is worked out from the start, so rounding does not add up. Over half a
        // second, frame 15 of 30 lies halfway.
        launcher_.drag(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        wait(1 / kFramesPerSecond);
    }
    launcher_.release(to);
}

void ScriptRunner::dump(const std::string& file) {
    nlohmann::ordered_json listing{{"liveNodes", Node::liveCount()},
                                   {"runningActions", countActions(*director().runningScene())},
                                   {"nodes", nlohmann::ordered_json::array()}};
    for (const auto& [sprite, label, box, window] : launcher_.shownNodes()) {
        listing["nodes"].push_back({{sprite ? "image" : "text", sprite ? sprite->image() : label->text()},
                                    {"box", {box.left(), box.bottom(), box.size.width, box.size.height}}});
    }
    // Writes one compact line. Bytes that are not valid UTF-8 are replaced, where the default
    // would throw.
    const std::string text = listing.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    requireWritten(files::write(file, text + '\n'), file);
}

std::vector<Vec2> ScriptRunner::find(Kind kind, const std::string& pattern) {
    std::vector<Vec2> found;
    for (const auto& [sprite, label, box, window] : launcher_.shownNodes()) {
        // The added "/" on both sides makes an image pattern begin at a whole part of the path:
        // `coin.png` fits "ui/coin.png" and "coin.png", but not "goldcoin.png".
        const bool isMatch = kind == Kind::Image ? sprite && matches("*/" + pattern, '/' + sprite->image())
                                                 : label && matches(pattern, label->text());
        // The centre of the part inside the window, so that a tap on a partly hidden node lands on
        // what is visible of it.
        if (isMatch) found.push_back(box.intersection(window).centre());
    }
    // Reading order: from the top down, since y grows upwards, then from left to right. Rounding y
    // keeps a row together: (300, 100.2) and (100, 99.8) both count as 100, so the second comes
    // first. Exact ties stay in drawing order.
    std::ranges::stable_sort(found, {}, [](Vec2 point) { return std::pair(-std::round(point.y), point.x); });
    return found;
}

}  // namespace host
