/*
 * Measures and renders lines of text with SDL_ttf. Each font file is opened as two faces: one
 * stays at the measuring size, the other changes size as requests need. A rendered line is
 * thickened on the CPU, uploaded as a texture and cached under its whole request. Each use marks
 * the line; trim drops unmarked lines once the cache is large, then clears the marks.
 */
#include "engine/render/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/surface.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Text is measured at one large size, so that a layout does not depend on the size at which it is shown.
constexpr int kMeasuringSize = 128;
constexpr std::size_t kLinesWorthKeeping = 256;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face openFace(const std::string& file) {
    return {TTF_OpenFont(files::resolve(file).c_str(), kMeasuringSize), TTF_CloseFont};
}

/// The strokes of `glyphs` (a byte of coverage for each pixel) in white, grown by `spread` pixels.
Image thickened(const Surface& glyphs, float spread, int margin) {
    Image image(glyphs->w + 2 * margin, glyphs->h + 2 * margin);
    for (int down = -margin; down <= margin; ++down) {
        for (int across = -margin; across <= margin; ++across) {
            // A pixel's coverage says how far into it the stroke reaches, which keeps the grown edge smooth.
            const int gain = static_cast<int>(255 * (spread - std::hypot(across, down)));
            // With a spread of 2, the offset (2, 1) lies 2.24 away and gains -60, so full coverage
            // of 255 becomes 195 there; at -255 or less nothing could be left.
            if (gain <= -255) continue;
            for (int row = 0; row < glyphs->h; ++row) {
                const std::uint8_t* source = rowOf<std::uint8_t>(glyphs, row);
                Pixel* target = &image.at(margin + across, margin + down + row);
                for (int column = 0; column < glyphs->w; ++column) {
                    // Without this, a positive gain would fill empty pixels too.
                    if (source[column] == 0) continue;
                    const auto grown = static_cast<std::uint8_t>(std::clamp(source[column] + gain, 0, 255));
                    // The strongest of the overlapping copies wins; equal channels make white
                    // multiplied by its alpha.
                    if (grown > target[column].alpha) target[column] = {grown, grown, grown, grown};
                }
            }
        }
    }
    return image;
}

}  // namespace

struct Typesetter::Font {
    Face measuring;
    Face rendering;
    int renderingSize = kMeasuringSize;
};

Typesetter::Typesetter() {
    TTF_Init();
}

Typesetter::~Typesetter() {
    // The faces must be closed while SDL_ttf is still running.
    fonts_.clear();
    TTF_Quit();
}

float Typesetter::width(const std::string& fontFile, const std::string& text) {
    int pixels = 0;
    if (const Font* found = font(fontFile)) TTF_SizeUTF8(found->measuring.get(), text.c_str(), &pixels, nullptr);
    // A text 640 pixels wide at size 128 gives 5.
    return static_cast<float>(pixels) / kMeasuringSize;
}

float Typesetter::lineHeight(const std::string& fontFile) {
    const Font* found = font(fontFile);
    return found ? static_cast<float>(TTF_FontLineSkip(found->measuring.get())) / kMeasuringSize : 0;
}

const Typesetter::Line* Typesetter::render(const Request& request) {
    if (const auto cached = lines_.find(request); cached != lines_.end()) {
        cached->second->isInUse = true;
        return cached->second.get();
    }
    Font* found = font(request.fontFile);
    if (!found || request.text.empty()) return nullptr;
    if (std::exchange(found->renderingSize, request.pixelSize) != request.pixelSize) {
        TTF_SetFontSize(found->rendering.get(), request.pixelSize);
    }
    // The shaded mode gives an 8-bit surface, whose bytes thickened reads as coverage.
    const Surface glyphs(
        TTF_RenderUTF8_Shaded(found->rendering.get(), request.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!glyphs) return nullptr;

    // A spread of 1.5 gives a margin of 3. Offsets of spread + 1 or more add nothing, so no grown
    // stroke is cut off.
    const int margin = static_cast<int>(std::ceil(request.spread)) + 1;
    auto& line = lines_[request];
    line.reset(new Line{Texture(thickened(glyphs, request.spread, margin)), margin});
    return line.get();
}

void Typesetter::trim() {
    // Lines asked for since the last trim survive, even when there are more than 256 of them.
    if (lines_.size() > kLinesWorthKeeping) std::erase_if(lines_, [](auto& entry) { return !entry.second->isInUse; });
    for (auto& [request, line] : lines_) line->isInUse = false;
}

Typesetter::Font* Typesetter::font(const std::string& file) {
    // A font that cannot be opened keeps a null entry, so it is reported once.
    const auto [entry, isNew] = fonts_.try_emplace(file);
    if (isNew) {
        auto opened = std::make_unique<Font>(Font{openFace(file), openFace(file)});
        if (opened->measuring && opened->rendering) {
            TTF_SetFontHinting(opened->rendering.get(), TTF_HINTING_LIGHT_SUBPIXEL);
            entry->second = std::move(opened);
        } else {
            log::assetError(file, TTF_GetError());
        }
    }
    return entry->second.get();
}

}  // namespace engine
