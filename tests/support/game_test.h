#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "app/game_hud.h"
#include "engine/widgets/scroll_view.h"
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

    /// The part that is free: all of the frame where no safe area is given.
    Rect freeArea() const { return safeArea.value_or(Rect{{}, frame}); }

    friend void PrintTo(const Screen& screen, std::ostream* stream) { *stream << screen.name; }
};

/// The screens that most tests of several screens play on: whole, and with a phone's bars taking the top and bottom.
namespace screens {
inline const Screen kWhole540x960{"Whole540x960", {540, 960}, std::nullopt};
inline const Screen kHomeBar540x960{"HomeBar540x960", {540, 960}, Rect{{0, 60}, {540, 840}}};
inline const Screen kHomeBar720x1280{"HomeBar720x1280", {720, 1280}, Rect{{0, 80}, {720, 1120}}};
inline const Screen kWhole1080x2400{"Whole1080x2400", {1080, 2400}, std::nullopt};
inline const Screen kHomeBar1080x2400{"HomeBar1080x2400", {1080, 2400}, Rect{{0, 90}, {1080, 2190}}};
}  // namespace screens

/// The last scroll view among the children of `parent`, where a panel keeps its list, or nothing.
engine::ScrollView* scrollViewIn(engine::Node& parent);
/// Moves the view's content from its one end to the other in steps of a part of the view's height, and calls `atEach`
/// at each step.
void scrollThrough(engine::ScrollView& view, int parts, const std::function<void()>& atEach);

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
    /// Plays the next launch on that frame and safe area.
    void useScreen(const Screen& screen) {
        options.frameSize = screen.frame;
        options.safeArea = screen.safeArea;
    }
    void launchOn(const Screen& screen) {
        useScreen(screen);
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
