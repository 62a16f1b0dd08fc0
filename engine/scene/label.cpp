#include "engine/scene/label.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/app/director.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// How far bold strokes spread on each side, as a share of the font size.
constexpr float kBoldSpread = 0.018f;
/// Text whose two scales differ by less than this share is drawn pixel for pixel.
constexpr float kUnnoticedDistortion = 0.04f;
constexpr float kLargestPixelSize = 256;
/// What a font that is too large for its box is multiplied by, until it fits.
constexpr float kShrinkingStep = 0.94f;

float shareLeftOfText(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Centre ? 0.5f : 1.0f;
}

}  // namespace

bool Label::init(std::string text, std::string fontFile, float fontSize) {
    text_ = std::move(text);
    fontFile_ = std::move(fontFile);
    setFontSize(fontSize);
    return true;
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFontSize(float size) {
    askedFontSize_ = size;
    layOut();
}

void Label::shrinkToFit(float smallest) {
    smallestFontSize_ = smallest;
    layOut();
}

void Label::setDimensions(Size box) {
    box_ = box;
    layOut();
}

void Label::layOut() {
    fontSize_ = askedFontSize_;
    for (;;) {
        lineHeight_ = director().renderer().typesetter().lineHeight(fontFile_) * fontSize_;
        lines_.clear();
        std::istringstream paragraphs(text_);
        for (std::string paragraph; std::getline(paragraphs, paragraph);) appendWrapped(paragraph);
        const bool fits = !box_ || lineHeight_ * static_cast<float>(lines_.size()) <= box_->height;
        if (fits || !smallestFontSize_ || fontSize_ <= *smallestFontSize_) break;
        fontSize_ = std::max(fontSize_ * kShrinkingStep, *smallestFontSize_);
    }

    if (box_) return setContentSize(*box_);
    float widest = 0;
    for (const std::string& line : lines_) widest = std::max(widest, widthOf(line));
    setContentSize({widest, lineHeight_ * static_cast<float>(lines_.size())});
}

float Label::widthOf(const std::string& line) const {
    return director().renderer().typesetter().width(fontFile_, line) * fontSize_;
}

void Label::appendWrapped(const std::string& paragraph) {
    if (!box_) return lines_.push_back(paragraph);
    std::istringstream words(paragraph);
    lines_.emplace_back();
    for (std::string word; words >> word;) {
        // A word is measured alone only where it begins a line, which keeps laying out the usual text as quick.
        if (!lines_.back().empty() && widthOf(lines_.back() + ' ' + word) <= box_->width) {
            lines_.back() += ' ' + word;
        } else if (widthOf(word) > box_->width) {
            appendBroken(word);
        } else if (lines_.back().empty()) {
            lines_.back() = word;
        } else {
            lines_.push_back(word);
        }
    }
}

void Label::appendBroken(std::string word) {
    if (!lines_.back().empty()) lines_.emplace_back();
    for (;;) {
        // The longest start that fits, in whole characters of UTF-8, but at least one, so that every line takes some.
        std::size_t fitting = 0;
        std::size_t afterSlash = 0;
        for (std::size_t end = 1; end <= word.size(); ++end) {
            if (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) continue;
            if (fitting > 0 && widthOf(word.substr(0, end)) > box_->width) break;
            fitting = end;
            if (word[end - 1] == '/') afterSlash = end;
        }
        if (fitting >= word.size()) break;
        const std::size_t cut = afterSlash > 0 ? afterSlash : fitting;
        lines_.back() = word.substr(0, cut);
        lines_.emplace_back();
        word.erase(0, cut);
    }
    lines_.back() = word;
}

void Label::draw(Renderer& renderer, const Transform& toWorld) const {
    // Text may stick out of a box that is too small for it.
    if (!renderer.isInClip(toWorld.apply(Rect{{}, contentSize()}.inset(-2 * fontSize_)))) return;
    const float spread = bold_ ? kBoldSpread * fontSize_ : 0;
    if (shadow_) drawLines(renderer, toWorld * Transform(shadow_->offset, 0, {1, 1}), shadow_->color, spread);
    if (outline_) drawLines(renderer, toWorld, outline_->color, spread + outline_->width);
    drawLines(renderer, toWorld, color(), spread);
}

void Label::drawLines(Renderer& renderer, const Transform& toWorld, Color ink, float spread) const {
    const Vec2 density = toWorld.stretch() * renderer.pixelsPerUnit();
    const float wantedSize = fontSize_ * std::max(density.x, density.y);
    if (!(wantedSize >= 1)) return;
    const float pixelSize = std::min(std::round(wantedSize), kLargestPixelSize);
    const bool isPixelForPixel = toWorld.isUpright() && wantedSize <= kLargestPixelSize &&
                                 std::abs(density.x / density.y - 1) < kUnnoticedDistortion;
    const Vec2 unitsPerPixel = isPixelForPixel ? 1.0f / density : Vec2(fontSize_ / pixelSize);

    const float share = shareLeftOfText(alignment_);
    float lineCentre = (height() + lineHeight_ * static_cast<float>(lines_.size() + 1)) / 2;
    for (const std::string& line : lines_) {
        lineCentre -= lineHeight_;
        const Typesetter::Line* set = renderer.typesetter().render(
            {fontFile_, line, static_cast<int>(pixelSize), spread * pixelSize / fontSize_});
        if (!set) continue;

        // The strokes are placed, not their margin, so that an outline stays centred on its text.
        const Vec2 extent = Vec2(set->texture.size().width, set->texture.size().height) * unitsPerPixel;
        const Vec2 margin = static_cast<float>(set->margin) * unitsPerPixel;
        const Vec2 strokes = extent - 2.0f * margin;
        Vec2 corner((width() - strokes.x) * share, lineCentre - strokes.y / 2);
        if (isPixelForPixel) corner = toWorld.inverse().apply(renderer.nearestPixelCorner(toWorld.apply(corner)));
        renderer.drawRect(toWorld, {corner - margin, {extent.x, extent.y}},
                          {.texture = &set->texture, .color = ink, .opacity = opacity()});
    }
}

}  // namespace engine
