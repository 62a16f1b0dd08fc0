#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "app/game_hud.h"
#include "host/launcher.h"
#include "tests/support/error_capture.h"
#include "tests/support/temporary_folder.h"

namespace test {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A frame and the part of it that a phone leaves free, for a test that plays on several screens.
struct Screen {
    const char* name;
    Size frame;
    std::optional<Rect> safeArea;

    friend void PrintTo(const Screen& screen, std::ostream* stream) { *stream << screen.name; }
};

/// Names each case of a test on several screens after its screen.
inline std::string screenName(const testing::TestParamInfo<Screen>& screen) {
    return screen.param.name;
}

/// The real game in the real host, without a window, on a new save of user domain A at 540x960.
/// A test prepares what it needs, calls `launch`, and plays. Anything on standard error that it does not take fails it.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Before the launch

    /// Overrides a value of config.json.
    void configure(const std::string& key, const std::string& value);
    void storeSetting(const std::string& key, const std::string& value);
    /// Gives the test a copy of the assets, and the path of one of them in it, to change or remove.
    std::string ownAsset(const std::string& asset);

    void launch();
    /// Launches on that frame and safe area.
    void launchOn(const Screen& screen) {
        options.frameSize = screen.frame;
        options.safeArea = screen.safeArea;
        launch();
    }

    // Before or after it

    /// Runs SQL on the player's save, which is made if need be, and gives the rows as "a|b\nc|d".
    std::string save(const std::string& statements);
    std::string storedSetting(const std::string& key);

    // After it

    /// Plays lines of script (see docs/scripts.md); a step that fails ends the test.
    void play(const std::string& script);
    /// Runs frames in which no game time passes until something from outside, such as an answer, has arrived.
    void awaitOutside(const std::function<bool()>& hasArrived);

    GameHud& hud() { return *application().gameHud; }
    /// The panel of that type on the heads-up layer, or null.
    template <class Panel>
    Panel* onHud() {
        for (Node* child : hud().children()) {
            if (auto* panel = dynamic_cast<Panel*>(child)) return panel;
        }
        return nullptr;
    }

    /// The lines of host.log that hold `part`.
    std::vector<std::string> hostCalls(const std::string& part = {});
    /// The file names, without folders, of the sounds played since the last call.
    std::vector<std::string> takeSounds();

    ErrorCapture errors;
    TemporaryFolder scratch;
    host::Options options;
    std::unique_ptr<host::Launcher> launcher;

private:
    std::vector<std::string> sounds_;
};

}  // namespace test
