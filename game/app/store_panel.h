#pragma once

#include <string>

#include "app/asset_paths.h"
#include "app/engine.h"
#include "app/game_application.h"
#include "engine/scene/color_layer.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
class Skeleton;
}

namespace game {

inline constexpr std::uint8_t kHalfOpaque = 127;

/// The base of every mode panel and of nearly every pop-up: a node as large as the safe area, with loaders for the
/// usual decoration. It also carries the widget factories that give all screens one look.
///
/// A subclass's `init` starts with one of the three initialisations. The title and the cross place themselves on a
/// small window's background, so that is loaded first.
class StorePanel : public Creatable<StorePanel> {
public:
    bool init();
    /// Also takes every touch that its own controls leave.
    bool initWithTouch();
    /// Also closes when a touch ends outside the background.
    bool initWithSmallWindow();
    void setTouchEnable();

    /// Every way of closing a panel ends here. The children go first.
    void removeFromParent(bool cleanup = true) override;
    /// Closes with a click.
    void crossCallBack();
    void backCallBack() { removeFromParent(); }
    void resetName(const std::string& name) { setName(name); }

    /// Dims the window behind the panel.
    void loadBackgroundColor() { loadColorLayer(kBlack, kHalfOpaque); }
    void loadStartBackgroundColor() { loadColorLayer(kWhite, kOpaque); }
    /// Stretched over the whole window.
    void loadBackground(const std::string& image = folder::kStore + "bg-store-panel-large.png");
    void loadSmallBackground(const std::string& image);
    void loadTopBar(const std::string& image = folder::kStore + "bg-store-panel-large-top.png");
    void loadBottomBar(const std::string& image = folder::kStore + "bg-store-panel-large-down.png");
    void loadTitle(const std::string& text);
    void loadCrossButton(const std::string& image = kCrossImage);
    /// A close button at its natural size in the panel's top-left corner.
    void loadBackButton(const std::string& image);
    void loadBackButton() { loadCrossButton(); }

    // Widget factories. Font sizes are used as given; labels start black and centred.

    static Ref<MenuItem> createButton(const std::string& normalImage, const std::string& selectedImage);
    static Ref<MenuItem> createButton(const std::string& image) { return createButton(image, image); }
    /// The title is the child "lblTitle".
    static Ref<MenuItem> createButtonWithTitle(const std::string& normalImage, const std::string& selectedImage,
                                               const std::string& title, float fontSize);
    static Ref<MenuItem> createButtonWithTitle(const std::string& image, const std::string& title, float fontSize);
    /// Adds the child "lblLowerText".
    static void addButtonLowerText(MenuItem& item, const std::string& text, float fontSize, Vec2 position,
                                   Color color = kWhite);
    static void addButtonLowerText(MenuItem& item, const std::string& text, float fontSize = 24);
    static Ref<Label> createLabel(const std::string& text, const std::string& fontFile, float fontSize);
    static Ref<Label> createLabel(const std::string& text, float fontSize, bool boldFace = true);
    static void addLabelShadow(Label& label);

    /// A bar with a resource's icon and amount, centred on the returned node's origin.
    static Ref<Node> loadResourceScorBar(int resourceId);
    static Ref<Node> loadResourceScorBar(int resourceId, const std::string& amount);

    /// Where a close button stands: just inside the top-left corner of `area`.
    static Vec2 crossPosition(const Rect& area, const Node& button);
    /// A layer of colour that covers the whole window from a parent at the safe area's origin.
    static Ref<ColorLayer> createWindowLayer(Color color, std::uint8_t opacity);
    /// A view of `container` over the whole window, placed like the layer. It is drawn under the top bar and the
    /// insets, but only a touch between them reaches it: what lies under them cannot be seen well enough to tap.
    static Ref<ScrollView> createWindowScrollView(Ref<Node> container);

    static std::string getClockTimeString(int seconds);
    static int getTotalTime(const std::string& text);

    /// Pulses between its colour and grey for ever.
    void highlightNode(Node& node);
    void highlightSprite(Sprite& sprite) { highlightNode(sprite); }
    Size getTableViewContentSize() const;
    Vec2 getTableViewPosition() const;
    Size getTableCellSize() const;
    /// `corner` is in fractions of the picture. With `fit`, the whole picture's width is scaled to that of `size`.
    static Ref<Sprite> cropImage(const std::string& image, Vec2 corner, Size size, bool fit);
    /// Does nothing on a system older than version 5.
    static void addShader(Sprite& sprite, const std::string& shaderName = "grey-scale");
    static void resetShader(Sprite& sprite) { addShader(sprite, "reset"); }
    /// Already playing `animation` in a loop.
    static Ref<Skeleton> loadSpineAnimation(int id, const std::string& name, const std::string& animation);
    static void addBlendModeInSpine(Skeleton& skeleton);
    static bool getPackOfferOnly();
    static void setPackOfferOnly(bool offerOnly);

protected:
    /// Returns whether the panel claims the touch.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& touch);
    /// Whether the panel keeps the mouse wheel from the lists behind it.
    virtual bool blocksWheel() const { return true; }

    /// False for a panel that is not a small window with a background.
    bool isOutsideSmallWindow(const Touch& touch) const;
    void loadColorLayer(Color color, std::uint8_t opacity);

    Size panelSize_;
    bool isSmallWindow_ = false;
    // Each is null until it is loaded, and stays set when its node leaves the panel.
    Ref<Sprite> background_;
    Ref<Sprite> topBar_;
    Ref<Sprite> bottomBar_;
    Ref<Label> titleLabel_;
    Ref<MenuItem> crossButton_;
    Ref<ColorLayer> colorLayer_;

private:
    void replaceBackground(const std::string& image);
    void addCloseButton(MenuItem* button, const Rect& area);
    bool hasSmallBackground() const { return isSmallWindow_ && background_; }
};

}  // namespace game
