// The widget factories and other static helpers of StorePanel.

#include "app/kavo_score_bar.h"
#include "app/objects.h"
#include "app/store_panel.h"
#include "bridges/kavo_application_wrapper.h"
#include "data/custom_math.h"
#include "data/resources.h"
#include "engine/base/numbers.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/settings.h"

namespace game {
namespace {

constexpr const char* kPackOfferKey = "PackChestOffer-Pack";
constexpr float kFirstOsVersionWithShaders = 5;
// In design units; `crossPosition` multiplies it by the device scale.
constexpr float kCrossInset = 5;

// A resource without artwork gets the placeholder picture, so the callers still receive a node
// that they can measure and find by `nodeName`.
Ref<Sprite> resourcePart(const std::string& file, const std::string& nodeName) {
    const std::string image = folder::kResourceBar + file;
    Ref<Sprite> part = Sprite::create(
        GameApplication::isImageExistInProject(image) ? image : folder::kResourceBar + "placeholder.png");
    part->setScale(deviceScale());
    part->setName(nodeName);
    return part;
}

}  // namespace

Ref<MenuItem> StorePanel::createButton(const std::string& normalImage, const std::string& selectedImage) {
    return MenuItem::create(normalImage, selectedImage);
}

Ref<MenuItem> StorePanel::createButtonWithTitle(const std::string& normalImage, const std::string& selectedImage,
                                                const std::string& title, float fontSize) {
    Ref<MenuItem> button = createButton(normalImage, selectedImage);
    button->addChildAt(button->centre(), createLabel(title, fontSize))->setName("lblTitle");
    return button;
}

Ref<MenuItem> StorePanel::createButtonWithTitle(const std::string& image, const std::string& title, float fontSize) {
    return createButtonWithTitle(image, image, title, fontSize);
}

void StorePanel::addButtonLowerText(MenuItem& item, const std::string& text, float fontSize, Vec2 position,
                                    Color color) {
    Label* label = item.addChildAt(position, createLabel(text, fontSize));
    label->setName("lblLowerText");
    // Set after creation, because `createLabel` makes every label black.
    label->setColor(color);
}

void StorePanel::addButtonLowerText(MenuItem& item, const std::string& text, float fontSize) {
    // Centred across the item and 16 units up in its own coordinates: an item 200 wide puts the
    // text at (100, 16).
    addButtonLowerText(item, text, fontSize, {item.width() / 2, 16});
}

Ref<Label> StorePanel::createLabel(const std::string& text, const std::string& fontFile, float fontSize) {
    Ref<Label> label = Label::create(text, fontFile, fontSize);
    label->setColor(kBlack);
    return label;
}

Ref<Label> StorePanel::createLabel(const std::string& text, float fontSize, bool boldFace) {
    return createLabel(text, boldFace ? kBoldFont : kPlainFont, fontSize);
}

void StorePanel::addLabelShadow(Label& label) {
    label.enableShadow(kBlack, {0.5f, -1});
}

// The amount is read once, when the bar is built, so a bar made here does not follow later changes
// of the resource.
Ref<Node> StorePanel::loadResourceScorBar(int resourceId) {
    const Resources& resources = *Resources::sharedManager();
    return loadResourceScorBar(resourceId, resources.amountOfResource(resources.getResourceInfo(resourceId).resid));
}

Ref<Node> StorePanel::loadResourceScorBar(int resourceId, const std::string& amount) {
    const float s = deviceScale();
    const DBResourceInfo info = Resources::sharedManager()->getResourceInfo(resourceId);
    const bool isBucks = info.resid == Resources::kBucks;
    Ref<Node> widget = Node::create();

    const Ref<MenuItem> back =
        createButton(folder::kResourceBar + (isBucks ? "health" : "resource") + "-progress-bar-back.png");
    back->setScale(s);
    // Offsets the button by half the window against its menu, which centres the bar on the
    // widget's origin.
    back->setPosition(-director().windowSize().centre());
    back->setName("btnResource");
    widget->addChild(Menu::create(back), 1)->setName("menuResource");
    // The icon and the label are placed from this size, so it is set before them.
    widget->setContentSize(back->scaledSize());

    const std::string fill = (isBucks ? "coins" : info.res_name) + "-progress-bar.png";
    // For bucks the fill is still added under its usual name, but hidden.
    widget->addChild(resourcePart(fill, "imgResourceBackground"))->setVisible(!isBucks);

    Sprite* icon = widget->addChild(resourcePart(info.res_name + ".png", "imgResource"), 1);
    const float iconWidth = icon->scaledSize().width;
    // Puts the icon's left edge 5 scaled units beyond the bar's. At scale 1, with a bar 200 wide
    // and an icon 40 wide, the centre is at -85 and the icon reaches from -105 to -65.
    icon->setPosition({(iconWidth - widget->width()) / 2 - 5 * s, 0});

    // The label's box is as wide as the bar and centred at `iconWidth`. In the same example it
    // starts at -60, so the left-aligned text begins 5 units after the icon.
    Label* label =
        widget->addChildAt({iconWidth, 0}, createLabel(CustomMath::abbreviationForValue(amount), 24 * s), 10);
    label->setName("lblResourceAmount");
    label->setDimensions(widget->contentSize());
    label->setColor(kWhite);
    label->setAlignment(TextAlignment::Left);
    return widget;
}

// Half the button's scaled size plus the inset, so the button must have its final scale by now. At
// scale 1, a 40 by 40 button in an area 600 high that starts at the origin stands at (25, 575).
Vec2 StorePanel::crossPosition(const Rect& area, const Node& button) {
    const Vec2 inset = button.scaledSize().centre() + kCrossInset * deviceScale();
    return {area.left() + inset.x, area.top() - inset.y};
}

Ref<ColorLayer> StorePanel::createWindowLayer(Color color, std::uint8_t opacity) {
    Ref<ColorLayer> layer = ColorLayer::create(color, director().windowSize(), opacity);
    // The parent stands at the safe area's origin, so moving back by that origin reaches the
    // window's corner: an origin of (0, 50) gives (0, -50).
    layer->setPosition(-director().safeArea().origin);
    return layer;
}

Ref<ScrollView> StorePanel::createWindowScrollView(Ref<Node> container) {
    const Rect safeArea = director().safeArea();
    Ref<ScrollView> view = ScrollView::create(director().windowSize(), std::move(container));
    view->setPosition(-safeArea.origin);
    // The score bar's lower edge serves as the height of the touch area. It is read once, so a bar
    // that moves later does not change a view already made.
    const float belowTopBar = KAVOScoreBar::sharedManager()->bar().boundingBox().bottom();
    view->setTouchArea(Rect{safeArea.origin, {safeArea.size.width, belowTopBar}});
    return view;
}

std::string StorePanel::getClockTimeString(int seconds) {
    return Objects::clockTimeString(seconds);
}

int StorePanel::getTotalTime(const std::string& text) {
    return Objects::getTotalTime(text);
}

Ref<Sprite> StorePanel::cropImage(const std::string& image, Vec2 corner, Size size, bool fit) {
    Ref<Sprite> sprite = Sprite::create(image);
    // The scale and the corner are both worked out from the whole picture, before the rectangle
    // cuts it down. A picture 400 wide with a `size` 100 wide is scaled by 0.25, and a corner at
    // 0.5 starts the cut at 200. A sprite that shows no picture is left unscaled, which keeps its
    // width out of the division.
    if (fit && sprite->showsPicture()) sprite->setScale(size.width / sprite->width());
    sprite->setTextureRect({corner * Vec2(sprite->width(), sprite->height()), size});
    return sprite;
}

void StorePanel::addShader(Sprite& sprite, const std::string& shaderName) {
    // A version text without a leading number counts as 0, so the sprite then keeps the shader it
    // has.
    const float osVersion = leadingDecimal(KAVOApplicationWrapper::sharedManager()->getDeviceOSVersion()).value_or(0);
    if (osVersion >= kFirstOsVersionWithShaders) sprite.setShader(folder::kShaders + shaderName + ".fsh");
}

Ref<Skeleton> StorePanel::loadSpineAnimation(int id, const std::string& name, const std::string& animation) {
    // The skeleton and its atlas share one stem, in which the id is both the folder and the start
    // of the file name: id 7 with name "_a" gives "7/7_a.skel" and "7/7_a.atlas".
    const std::string stem = folder::kSpineOther + std::to_string(id) + '/' + std::to_string(id) + name;
    Ref<Skeleton> skeleton = Skeleton::create(stem + ".skel", stem + ".atlas");
    skeleton->play(animation, true);
    return skeleton;
}

void StorePanel::addBlendModeInSpine(Skeleton& skeleton) {
    skeleton.makeAllSlotsAdditive();
}

// Kept in the settings store and not in a panel, so all panels read the same flag.
bool StorePanel::getPackOfferOnly() {
    return settings::boolean(kPackOfferKey);
}

void StorePanel::setPackOfferOnly(bool offerOnly) {
    settings::setBoolean(kPackOfferKey, offerOnly);
}

}  // namespace game
