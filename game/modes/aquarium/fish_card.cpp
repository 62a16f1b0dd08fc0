/*
 * Lays out a shop row around its own middle, with the portrait at the left, a text column in the
 * centre and the button at the right. `init` measures the column's width from the portrait's
 * holder, and the later lines rely on it; the caller then adds the notes, income and button that
 * the row needs.
 */
#include "modes/aquarium/fish_card.h"

#include "data/custom_math.h"
#include "data/db_fish_info.h"
#include "modes/aquarium/aquarium_look.h"

namespace game {
namespace {

constexpr float kLineHeight = 40;
constexpr float kPlateMargin = 6;

// Both lines lie below the card's middle, 25 units apart, under the name at 25 above it.
float heightOf(FishCard::Line line) {
    return line == FishCard::Line::Upper ? -5 : -30;
}

}  // namespace

bool FishCard::init(int fishId) {
    if (!ScrollableButton::init(folder::kAquarium + "cell-bg.png")) return false;
    Sprite* holder = addChild(Sprite::create(folder::kAquarium + "icon-holder.png"));
    // Leaves 10 units to the left edge: on a card 600 wide, a holder of 100 is centred at -240 and
    // begins at -290.
    holder->setPosition({(holder->width() - width()) / 2 + 10, 0});
    holder->addChildAt(holder->centre(), scaled(0.75f, fishPicture(fishId)));
    // Keeps the holder's width and 20 units free on both sides, so the column stays centred: 600 -
    // 2 × 120 = 360 in the same example.
    textWidth_ = width() - 2 * (holder->width() + 20);
    addText(25, 50, tealLabel(DBFishInfo::getFishInfoById(fishId).fish_name, 30));
    return true;
}

void FishCard::addNote(Line line, const std::string& text, float fontSize) {
    addText(heightOf(line), kLineHeight, tealLabel(text, fontSize));
}

void FishCard::addIncome(Line line, const std::string& income) {
    // The card is pale for the sake of its teal lines, so the white one needs a ground of its own.
    addChildAt({-textWidth_ / 2 - kPlateMargin, heightOf(line) - 1},
               anchored(kLeftAnchor, Sprite::create(folder::kAquarium + "income-plate.png")));
    const std::string text = CustomMath::abbreviationForValue(income) + " Coin P/S";
    addText(heightOf(line), kLineHeight, boldFaceLabel(text, 20, kWhite));
}

// Every label gets the full column width and left alignment, so lines of different length begin at
// the same edge. The income plate starts `kPlateMargin` to the left of it.
void FishCard::addText(float y, float boxHeight, const Ref<Label>& label) {
    label->setDimensions({textWidth_, boxHeight});
    label->setAlignment(TextAlignment::Left);
    addChildAt({0, y}, label);
}

ScrollableButton* FishCard::addButton(const std::string& image, const std::string& caption, const std::string& price) {
    ScrollableButton* button = addChild(ScrollableButton::create(folder::kAquarium + image));
    // The counterpart of the portrait: the button ends 15 units before the right edge.
    button->setPosition({(width() - button->width()) / 2 - 15, 0});
    // With a price, the caption moves up to leave room for the amount below it.
    button->addChildAt({0, price.empty() ? 0 : 20}, tealLabel(caption, 30));
    if (!price.empty()) button->addChildAt({0, -15}, tealLabel(CustomMath::abbreviationForValue(price), 28));
    return button;
}

}  // namespace game
