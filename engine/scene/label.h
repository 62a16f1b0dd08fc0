#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

enum class TextAlignment { Left, Centre, Right };

/// Text from a font file, centred on its position. It is rendered for the size at which it appears, so it stays
/// sharp at any scale.
class Label : public Creatable<Label> {
public:
    Label() { setAnchor(kCentreAnchor); }
    bool init(std::string text, std::string fontFile, float fontSize);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& fontFile() const { return fontFile_; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);

    /// Wraps the text at blanks and centres it vertically in a box, which becomes the content size. A word wider than
    /// the box breaks after a '/', or else where the box ends. Without a box the content is as large as the text.
    void setDimensions(Size box);
    /// Makes the font smaller, down to `smallest`, where the text would be taller than its box. `fontSize` is then the
    /// size that is shown.
    void shrinkToFit(float smallest);
    /// The lines that the text is laid out in, as they are drawn.
    const std::vector<std::string>& lines() const { return lines_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

    void enableBold() { bold_ = true; }
    void enableOutline(Color color, float width) { outline_ = {color, width}; }
    void enableShadow(Color color, Vec2 offset) { shadow_ = {color, offset}; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Outline {
        Color color;
        float width;
    };

    struct Shadow {
        Color color;
        Vec2 offset;
    };

    void layOut();
    float widthOf(const std::string& line) const;
    void appendWrapped(const std::string& paragraph);
    /// Puts a word that is wider than the box on lines of its own, but for its end, which later words may join.
    void appendBroken(std::string word);
    /// `spread` thickens the strokes.
    void drawLines(Renderer& renderer, const Transform& toWorld, Color ink, float spread) const;

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    float askedFontSize_ = 0;
    std::optional<float> smallestFontSize_;
    std::optional<Size> box_;
    TextAlignment alignment_ = TextAlignment::Centre;
    bool bold_ = false;
    std::optional<Outline> outline_;
    std::optional<Shadow> shadow_;
    std::vector<std::string> lines_;
    float lineHeight_ = 0;
};

}  // namespace engine
