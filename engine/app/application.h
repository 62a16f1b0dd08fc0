#pragma once

#include <stdexcept>

namespace engine {

/// Bits for each channel of the drawing surface.
struct ContextAttributes {
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
};

/// What a game implements. The host calls the entry points on the engine thread.
class Application {
public:
    virtual ~Application() = default;

    /// Asks the director for the view. The host may call this ahead of the launch, while its own services start.
    virtual void onViewNeeded() = 0;
    /// Runs once; false ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Something that keeps the program from starting, in one line for the user.
class StartupError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
