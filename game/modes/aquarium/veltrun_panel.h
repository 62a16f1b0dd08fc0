#pragma once

#include <string>

#include "app/popping_notice.h"
#include "app/store_panel.h"

namespace game {

/// The traffic mode. It is a shell: it takes every touch and shows nothing, as it has neither roads nor cars.
class VeltrunPanel : public Singleton<VeltrunPanel, StorePanel> {
public:
    bool init() { return initWithTouch(); }

    /// The first touch starts the mode.
    bool isStarted() const { return started_; }
    /// Only a price strictly below the coins can be paid.
    static bool doIHaveEnoughCoin(const std::string& price);
    void showAlert(const std::string& text) { alertSprite_.show(*this, text); }

    void loadScrollScreen() {}
    void loadMyCars() {}
    void loadCurve() {}
    void loadComplete() {}
    void myCarMove() {}
    void myCarOnRoad() {}
    bool onContactBegin() { return true; }

protected:
    bool onTouchBegan(const Touch& touch) override;

private:
    bool started_ = false;
    PoppingNotice alertSprite_{folder::kAquarium};
};

}  // namespace game
