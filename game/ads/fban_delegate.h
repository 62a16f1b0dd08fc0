#pragma once

#include <string>

namespace game {

/// Whoever wants to know that an interstitial of the audience network has been dismissed.
class FBANDelegate {
public:
    virtual ~FBANDelegate() = default;

    virtual void provideContentForFBAN(const std::string& /*text*/) {}
};

}  // namespace game
