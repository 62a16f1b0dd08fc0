// The sanitizers run beside a Java machine, with suppressions and with standard error captured. These tests show that
// they still have their say.
#ifdef __SANITIZE_ADDRESS__

#include <limits>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/game_test.h"

namespace test {
namespace {

/// Tests that go wrong on purpose. They are disabled, and run only as the children of the test below.
using SanitizerVictim = GameTest;

TEST_F(SanitizerVictim, DISABLED_LeaksTwoNodesThatHoldEachOther) {
    launch();
    // On a thread of its own, so that no stale pointer stays on a stack.
    std::thread([] {
        const Ref<Node> parent = Node::create();
        parent->addChild(Node::create())->addTouchListener({.moved = [parent](const Touch&) {}});
    }).join();
}

TEST_F(SanitizerVictim, DISABLED_Overflows) {
    launch();
    hud().setTag(std::numeric_limits<int>::max());
    hud().setTag(hud().tag() + 1);
}

TEST_F(SanitizerVictim, DISABLED_UsesAFreedNode) {
    launch();
    Node* unheld = Node::create();
    play("wait 0.1");
    unheld->setTag(1);
}

TEST_F(SanitizerVictim, DISABLED_ReadsAnEmptyOptional) {
    launch();
    hud().setTag(*options.panel);
}

TEST(Sanitizers, ReportAFaultInATestOfTheWholeGame) {
    for (const auto& [victim, report] : {std::pair<std::string, std::string>{"Leaks*", "detected memory leaks"},
                                         {"Overflows", "signed integer overflow"},
                                         {"UsesAFreedNode", "heap-use-after-free"},
                                         {"ReadsAnEmptyOptional", "Assertion"}}) {
        // What a dying test leaves in its temporary folders goes with this one.
        const TemporaryFolder temporary;
        const auto outcome =
            ChildProcess({"env", "TMPDIR=" + temporary.path(), host::programFolder() + "/prosperon_tests",
                          "--gtest_also_run_disabled_tests", "--gtest_filter=*.DISABLED_" + victim})
                .finish();
        EXPECT_NE(outcome.status, 0) << victim;
        EXPECT_THAT(outcome.errors, HasSubstr(report)) << victim;
    }
}

}  // namespace
}  // namespace test

#endif
