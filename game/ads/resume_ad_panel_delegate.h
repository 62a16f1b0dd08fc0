#pragma once

namespace game {

/// Whoever wants to hear how the player answered the resume panel.
class ResumeAdPanelDelegate {
public:
    virtual ~ResumeAdPanelDelegate() = default;

    /// Called while the panel is still on the screen.
    virtual void resumeAdPanelCallBack(int /*panelTag*/, int /*buttonTag*/) {}
};

}  // namespace game
