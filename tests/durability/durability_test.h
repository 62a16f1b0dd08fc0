#pragma once

#include <random>

#include "tests/support/game_test.h"

namespace test {

/// The game under rough treatment. Every run draws the same random numbers, unless GTEST_RANDOM_SEED picks others.
class DurabilityTest : public GameTest {
protected:
    DurabilityTest();

    /// Both ends are included.
    int between(int lowest, int highest);
    template <class Values>
    auto oneOf(const Values& values) {
        return values[static_cast<std::size_t>(between(0, static_cast<int>(std::size(values)) - 1))];
    }
    std::string randomBytes(std::size_t count);

    /// A player who is past the tutorials, owns something in every mode and can afford much more.
    void prepareRichPlayer();
    /// The save holds only what the game writes: the three resources, amounts in digits, levels that play can reach.
    void expectSoundSave();

    /// Taps, drags, turns the wheel, presses back, leaves, returns, waits and draws in any order, also in mid-touch.
    void playAtRandom(int moves);
    /// Does so in one mode after the other, drawing each.
    void playEveryModeAtRandom(int movesInEach);

private:
    void makeRandomMove();
    /// Mostly on a button, which few points of the frame would hit.
    Vec2 randomPoint();
    void runFrames(int count);

    std::mt19937 generator_;
};

}  // namespace test
