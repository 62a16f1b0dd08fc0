#pragma once

#include <string>
#include <vector>

#include "app/asset_paths.h"
#include "app/engine.h"

namespace game {

/// What the alert view and the resume panel share: a window over the dimmed screen that takes every touch, with a
/// row of buttons each of which reports its index and closes the window.
class ButtonDialog : public Node {
public:
    /// What the reports carry as the dialog's own tag.
    static constexpr int kDialogTag = -1;

    void addButtonWithTitle(const std::string& title);
    void loadCrossButton(const std::string& image = kCrossImage);
    /// Puts the dialog on the heads-up layer, with an "OK" button if it has none.
    void show();

protected:
    struct Look {
        std::string backgroundImage;
        /// From the middle of the screen, in design units.
        Vec2 buttonRowOffset;
        Color titleColor;
        Color titleOutlineColor;
    };

    void loadWindow(const Look& look);
    MenuItem* addButton(const std::string& image);
    /// Closes with a click and without a report.
    void crossCallBack();

    virtual void report(int buttonIndex) = 0;
    virtual void onTouchEnded(const Touch& /*touch*/) {}

    Sprite* background_ = nullptr;

private:
    void setTouchEnable();
    void buttonCallBack(Node* sender);

    Look look_;
    Menu* buttonRow_ = nullptr;
};

}  // namespace game
