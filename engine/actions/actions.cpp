/*
 * Builds the closures behind each kind of action. A builder only stores its parameters; begin then
 * makes a stepper that holds the state of one run. Timed actions go through tween and immediate
 * ones through instant, while sequence, spawn and repeatForever drive the steppers of others. They
 * are tied together by Leftover: empty means still running, a number means ended with that many
 * seconds unused. Steppers refer to the Performance or its node, which must outlive them.
 */
#include "engine/actions/actions.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/node.h"

namespace engine {
namespace {

using Leftover = std::optional<double>;

float between(float from, float to, float progress) {
    return std::lerp(from, to, progress);
}

Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {between(from.x, to.x, progress), between(from.y, to.y, progress)};
}

// Rounds instead of cutting off, so halfway from 0 to 255 is 128, not 127. Progress has to stay
// within 0 and 1 for the result to fit a byte.
std::uint8_t between(std::uint8_t from, std::uint8_t to, float progress) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, progress)));
}

Action instant(std::function<void(Node&)> effect) {
    return {[effect = std::move(effect)](Performance& performance) -> Stepper {
        // The effect waits for the first step and uses no time, so in a sequence the next action
        // starts within the same frame.
        return [effect, &performance](double seconds) -> Leftover {
            effect(performance.node);
            return seconds;
        };
    }};
}

}  // namespace

Action tween(float seconds, std::function<Interpolation(Node&)> prepare) {
    const double duration = seconds > 0 ? seconds : 0;
    return {[duration, prepare = std::move(prepare)](Performance& performance) -> Stepper {
        // The starting state is read here, when the run begins, and not when the action is
        // described.
        return [duration, show = prepare(performance.node), elapsed = 0.0](double step) mutable -> Leftover {
            elapsed += step;
            // A duration of 0 fails this test at once, so the division below never sees it.
            if (elapsed < duration - kTimeTolerance) {
                show(static_cast<float>(elapsed / duration));
                return std::nullopt;
            }
            // Ends exactly on the target, however the frames fall. For 0.04 s in steps of 1/60 s,
            // the third step reaches 0.05 and leaves 0.01 over. The maximum is needed because the
            // tolerance can end a run slightly early.
            show(1);
            return std::max(0.0, elapsed - duration);
        };
    }};
}

Action moveTo(float seconds, Vec2 target) {
    return jumpTo(seconds, target, 0);
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position(), left = node.position()](float progress) mutable {
            // Shifts the origin by whatever else has moved the node since the last step. With an
            // offset of 10 from 0, halfway is 5; if another action then pushes the node to 8, the
            // origin becomes 3 and the move ends at 13.
            from += node.position() - left;
            left = from + offset * progress;
            node.setPosition(left);
        };
    });
}

Action jumpTo(float seconds, Vec2 target, float height) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float progress) {
            // 4p(1 - p) is 0 at both ends and 1 in the middle, so the hop peaks at exactly the
            // given height.
            node.setPosition(between(from, target, progress) + Vec2(0, 4 * height * progress * (1 - progress)));
        };
    });
}

Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            const float u = 1 - t;
            node.setPosition(u * u * u * from + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl +
                             t * t * t * target);
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, fromX = node.scaleX(), fromY = node.scaleY()](float progress) {
            node.setScale(between(fromX, scaleX, progress), between(fromY, scaleY, progress));
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // fmod keeps the sign: 750 starts from 30 and -370 from -10. The shorter way round is not
        // sought, so going from 350 to 0 turns back through 350 degrees.
        return [=, &node, from = std::fmod(node.rotation(), 360.0f)](float progress) {
            node.setRotation(between(from, degrees, progress));
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Unlike moveBy, this sets the angle from the one at the start, so it overrides other
        // turns made during the run.
        return [=, &node, from = node.rotation()](float progress) { node.setRotation(from + degrees * progress); };
    });
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.color()](float progress) {
            node.setColor({between(from.red, color.red, progress), between(from.green, color.green, progress),
                           between(from.blue, color.blue, progress)});
        };
    });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float progress) { node.setOpacity(between(from, opacity, progress)); };
    });
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action placeAt(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action setShown(bool shown) {
    return instant([=](Node& node) { node.setVisible(shown); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    // Shared, so that copying a stepper does not copy all the steps.
    return {[steps = std::make_shared<std::vector<Action>>(std::move(steps))](Performance& performance) -> Stepper {
        return [steps, &performance, index = std::size_t{0}, current = Stepper()](double seconds) mutable -> Leftover {
            for (; index < steps->size() && !performance.stopped; ++index) {
                // A step begins only when its turn comes, so it sees the node as the previous
                // steps left it. With a delay of 0.25 and a step of 0.3, the next action gets 0.05
                // straight away.
                if (!current) current = (*steps)[index].begin(performance);
                const Leftover leftover = current(seconds);
                if (!leftover) return std::nullopt;
                seconds = *leftover;
                current = nullptr;
            }
            return seconds;
        };
    }};
}

Action spawn(std::vector<Action> actions) {
    return {[actions = std::move(actions)](Performance& performance) -> Stepper {
        std::vector<Stepper> running;
        // All begin together, before any has changed the node.
        for (const Action& action : actions) running.push_back(action.begin(performance));
        return [&performance, running = std::move(running)](double seconds) mutable -> Leftover {
            double unused = seconds;
            std::erase_if(running, [&](const Stepper& stepper) {
                const Leftover leftover = performance.stopped ? seconds : stepper(seconds);
                // The action that ends last decides what is left. For 0.1 and 0.25 s in steps of
                // 0.2, the first ends in step one; the second ends in step two with 0.15 unused,
                // which is passed on. An empty list ends at once with all its time.
                unused = std::min(unused, leftover.value_or(0));
                return leftover.has_value();
            });
            return running.empty() ? Leftover(unused) : std::nullopt;
        };
    }};
}

Action repeatForever(Action round) {
    return {[round = std::move(round)](Performance& performance) -> Stepper {
        return [round, &performance, current = Stepper(), roundSeconds = 0.0](double seconds) mutable -> Leftover {
            while (!performance.stopped) {
                if (!current) current = round.begin(performance);
                const Leftover leftover = current(seconds);
                roundSeconds += seconds - leftover.value_or(0);
                if (!leftover) break;
                current = nullptr;
                // A round that used no time would otherwise loop here for ever; its leftover is
                // dropped and the next round waits for the next step. Longer rounds go on: a step
                // of 0.25 fits two rounds of 0.1 and half of a third.
                if (std::exchange(roundSeconds, 0) < kTimeTolerance) break;
                seconds = *leftover;
            }
            return std::nullopt;
        };
    }};
}

}  // namespace engine
