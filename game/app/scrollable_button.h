#pragma once

#include <string>

#include "app/engine.h"

namespace game {

/// The button of every list. It leaves its touches to the list underneath as well, and a quick move cancels the
/// press, so a swipe never fires it; nor does a press that ends off the button. Only one in the whole game is pressed
/// at a time.
///
/// Its picture is centred on its position, so children are placed from the picture's middle.
class ScrollableButton : public Creatable<ScrollableButton> {
public:
    enum class State { NORMAL, SELECTED };

    /// With one picture, or the same one twice, a press shows as a tint.
    bool init(const std::string& image) { return init(image, image); }
    bool init(const std::string& normalImage, const std::string& selectedImage);
    bool init(const std::string& image, const std::string& title, float fontSize);
    bool init(const std::string& normalImage, const std::string& selectedImage, const std::string& title,
              float fontSize);

    void setCallback(TapHandler callback) { callback_ = std::move(callback); }
    void setImage(const std::string& image, State state);
    Sprite* getImage() const { return image_; }
    void setButtonColor(Color color);
    /// Also makes the colour it had the tint of a press.
    void setButtonColorEnable(Color color);
    /// The button fires only while its position lies in `area`, a rectangle in the coordinates of `frame`: a node
    /// that outlives the button, such as the list that holds it.
    void setAreaRect(const Node& frame, const Rect& area) {
        areaFrame_ = &frame;
        area_ = area;
    }
    /// Ignores touches on the empty pixels of the picture.
    void enableAlphaDetection() { detectsAlpha_ = true; }
    void disableAlphaDetection() { detectsAlpha_ = false; }

private:
    void setTouchEnable();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void endPress();
    void showLook();

    static inline const ScrollableButton* pressedButton_ = nullptr;

    std::string normalImage_;
    std::string selectedImage_;
    Sprite* image_ = nullptr;
    bool tintsPress_ = false;
    Color normalColor_ = kWhite;
    Color pressedColor_ = grey(166);
    const Node* areaFrame_ = nullptr;
    Rect area_;
    bool detectsAlpha_ = false;
    TapHandler callback_;
    bool cancelled_ = false;
};

}  // namespace game
