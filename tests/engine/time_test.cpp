/*
 * Checks how actions, schedules and posted functions use up time, and that handlers may remove
 * nodes or replace the scene in the middle of a frame. The tests advance time themselves through
 * runFrames, runSeconds or director.step. Callbacks made by note add a name to events when they
 * run, and takeEvents empties that list, so a later check sees only newer names.
 */
#include <thread>

#include "engine/actions/actions.h"
#include "engine/base/engine_thread.h"
#include "tests/engine/engine_test.h"

namespace test {
namespace {

using EngineTime = EngineTest;
using EngineLifetime = EngineTest;

TEST_F(EngineTime, ActionsPassThroughTheirMiddleAndEndOnTheirTarget) {
    struct Case {
        const char* name;
        Action action;
        std::function<float(Node&)> read;
        float middle;
        float end;
    };
    const auto y = [](Node& node) { return node.position().y; };
    // Each node starts at y 10, so moveTo is at 10 + 100 / 2 = 60 halfway. jumpTo adds its full
    // height there, 20 + 40 = 60, and the curve gives (10 + 3 * 90 + 3 * 90 + 10) / 8 = 70. A
    // delay of -5 has to count as zero.
    const std::vector<Case> cases{
        {"moveTo", moveTo(1, {0, 110}), y, 60, 110},
        {"moveBy", moveBy(1, {0, 100}), y, 60, 110},
        {"two moveBy", spawn(moveBy(1, {0, 100}), moveBy(0.5f, {0, 20})), y, 80, 130},
        {"jumpTo", jumpTo(1, {50, 30}, 40), y, 60, 30},
        {"bezierTo", bezierTo(1, {0, 90}, {50, 90}, {50, 10}), y, 70, 10},
        {"scaleTo", scaleTo(1, 2, 3), &Node::scaleY, 2, 3},
        {"rotateTo", rotateTo(1, 270), &Node::rotation, 135, 270},
        {"rotateBy", rotateBy(1, -720), &Node::rotation, -360, -720},
        {"fadeTo", fadeTo(1, 55), &Node::opacity, 155, 55},
        {"tintTo", tintTo(1, {255, 55, 0}), [](Node& node) { return node.color().green; }, 155, 55},
        {"negative duration", sequence(delay(-5), moveTo(1, {0, 110})), y, 60, 110}};
    for (const auto& [name, action, read, middle, end] : cases) {
        Node* node = scene->addChildAt({0, 10}, Node::create());
        node->run(action);
        runSeconds(0.5);
        EXPECT_NEAR(read(*node), middle, 0.01) << name;
        runSeconds(0.5);
        EXPECT_FLOAT_EQ(read(*node), end) << name;
        EXPECT_EQ(node->actionCount(), 0) << name;
    }
}

TEST_F(EngineTime, WorkWaitsUntilItsNodeIsInTheRunningSceneAndNotPaused) {
    const Ref<Node> parent = Node::create();
    Node* node = parent->addChild(Node::create());
    node->run(sequence(delay(1), call(note("action"))));
    node->scheduleOnce("once", 1, note("schedule"));
    runSeconds(2);

    scene->addChild(parent);
    runSeconds(0.5);
    // Passing false keeps the action and the schedule, along with the half second they have
    // already counted.
    parent->removeFromParent(false);
    runSeconds(2);
    scene->addChild(parent);
    node->pause();
    runSeconds(2);
    node->resume();
    director.stopAnimation();
    runSeconds(2);
    director.startAnimation();

    // Of the one second, 0.5 has counted, which leaves 30 frames at 60 per second. Time spent
    // outside the scene, paused or stopped must add nothing.
    runFrames(29);
    EXPECT_THAT(events, IsEmpty());
    runFrames(1);
    EXPECT_THAT(events, ElementsAre("action", "schedule"));
}

TEST_F(EngineTime, AnActionTakesItsFirstStepOnTheNextFrame) {
    Node* later = scene->addChild(Node::create());
    later->run(delay(10));
    scene->run(call([&] { later->run(call(note("started by a handler"))); }));
    // A sequence without duration could repeat endlessly within a frame, so it is held to one
    // round per frame.
    scene->run(repeatForever(sequence(delay(0), call(note("round")))));
    EXPECT_THAT(events, IsEmpty());
    runFrames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("round"));
    runFrames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("round", "started by a handler"));
}

TEST_F(EngineTime, LeftoverTimeGoesToTheNextStep) {
    Node* walker = scene->addChild(Node::create());
    walker->run(sequence(delay(0.25f), spawn(delay(0.1f), delay(0.25f)), moveBy(1, {100, 0})));
    scene->schedule("tick", 0.2f, note("tick"));
    // The delay and the longer part of the spawn take 0.25 seconds each, which leaves 0.2 for the
    // move: 100 * 0.2 = 20. The schedule is due at 0.2, 0.4 and 0.6, all within this one step.
    director.step(0.7);
    EXPECT_NEAR(walker->position().x, 20, 0.01);
    EXPECT_EQ(events.size(), 3u);
    director.step(0.1);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(EngineTime, RepeatedHalfTurnsAreASteadySpin) {
    scene->run(repeatForever(sequence(rotateTo(1, 180), rotateTo(1, 360))));
    for (int step = 1; step < 20; ++step) {
        director.step(0.35);
        // Half a turn per second makes 0.35 * 180 = 63 degrees a step, and step 6 shows 378 as 18.
        // Each new round must go on from 360 as from 0, not turn back to 180.
        EXPECT_NEAR(scene->rotation(), step * 63 % 360, 0.01) << step;
    }
}

TEST_F(EngineTime, AHandlerMayRescheduleOrCancelItself) {
    // The new schedule reuses the name of the one now firing, so finishing the old one must not
    // remove it.
    scene->scheduleOnce("again", 1, [&] { scene->scheduleOnce("again", 1, note("second")); });
    scene->schedule("stops", 0.1f, [&] {
        scene->unschedule("stops");
        note("only once")();
    });
    scene->run(sequence(call([&] { scene->stopAction("cut"); }), call(note("never"))), "cut");
    director.step(1);
    EXPECT_THAT(takeEvents(), ElementsAre("only once"));
    director.step(1);
    director.step(1);
    EXPECT_THAT(takeEvents(), ElementsAre("second"));
}

TEST_F(EngineTime, PostedFunctionsRunInOrderOnTheEngineThreadOnceInTheForeground) {
    std::thread::id ranOn;
    std::thread([&] {
        engine_thread::post(note("first"));
        engine_thread::post([&] {
            ranOn = std::this_thread::get_id();
            engine_thread::post(note("next frame"));
        });
        engine_thread::post(note("last"));
    }).join();
    director.stopAnimation();
    runFrames(1);
    EXPECT_THAT(events, IsEmpty());

    director.startAnimation();
    runFrames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("first", "last"));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    runFrames(1);
    EXPECT_THAT(events, ElementsAre("next frame"));
}

TEST_F(EngineLifetime, AHandlerMayRemoveAnyNodeAndAllAreFreedWhenTheFrameEnds) {
    const int before = Node::liveCount();
    Node* popUp = scene->addChild(Node::create());
    Node* closer = popUp->addChild(Node::create());
    const Ref<Node> child = popUp->addChild(Node::create());
    child->run(call(note("removed before its turn")));
    // Actions and schedules that hold their own node must not keep it alive.
    popUp->schedule("holds", 5, [held = Ref<Node>(popUp)] {});
    // The action of child was started first, but closer is the earlier sibling and has its turn
    // first.
    closer->run(repeatForever(call([&, held = Ref<Node>(closer)] {
        scene->removeAllChildren();
        popUp->setTag(1);
        // Removed nodes live until the frame ends, so the plain popUp pointer is still valid here.
        EXPECT_EQ(Node::liveCount(), before + 3);
    })));
    // Outside a frame, destroyReleased frees the removed node; otherwise the handler would count
    // one node more.
    scene->addChild(Node::create())->removeFromParent();
    RefCounted::destroyReleased();

    runFrames(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Node::liveCount(), before + 1);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(EngineLifetime, AHandlerMayReplaceTheScene) {
    const int before = Node::liveCount();
    scene->addChild(Node::create())->run(call([&] { director.runScene(Scene::create()); }));
    scene->addChild(Node::create())->run(call(note("old scene")));
    runFrames(2);
    EXPECT_THAT(events, IsEmpty());
    // The new scene replaces the old one in the count, so both old children must be gone too.
    EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
}  // namespace test
