/*
 * Hands the type of haptic feedback unchanged to a static method of the host.
 */
#include "bridges/feedback_helper.h"

#include "bridges/host_class.h"

namespace game {
namespace {

constexpr HostClass kFeedback{"org/hostapp/cpp/FeedbackHelper"};

}  // namespace

void FeedbackHelper::giveHapticFeedback(int type) {
    kFeedback.call("generateFeedback", type);
}

}  // namespace game
