#pragma once

#include <string>

#include "app/scrollable_button.h"

namespace game {

/// One row of the fish shop: a fish's portrait and name, two lines about it, and a button.
class FishCard : public Creatable<FishCard, ScrollableButton> {
public:
    enum class Line { Upper, Lower };

    bool init(int fishId);

    void addNote(Line line, const std::string& text, float fontSize);
    void addIncome(Line line, const std::string& income);
    /// Without a price, the caption stands in the middle of the button.
    ScrollableButton* addButton(const std::string& image, const std::string& caption, const std::string& price = {});

private:
    void addText(float y, float boxHeight, const Ref<Label>& label);

    float textWidth_ = 0;
};

}  // namespace game
