#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// Measures single lines of text and renders them as white textures, which it keeps while they are in use.
class Typesetter {
public:
    struct Request {
        std::string fontFile;
        std::string text;
        int pixelSize;
        /// Pixels by which every stroke grows on each side: bold text and outlines are made this way.
        float spread;

        auto operator<=>(const Request&) const = default;
    };

    struct Line {
        Texture texture;
        /// Pixels of room for the spread on each side.
        int margin;
        bool isInUse = true;
    };

    Typesetter();
    ~Typesetter();

    /// Both for a font size of 1; 0 when the font cannot be loaded.
    float width(const std::string& fontFile, const std::string& text);
    float lineHeight(const std::string& fontFile);

    /// Null when there is nothing to show. Valid until the next `trim`.
    const Line* render(const Request& request);
    /// Once too much has piled up, forgets the lines that were not asked for since the last call.
    void trim();

private:
    struct Font;

    Font* font(const std::string& file);

    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::map<Request, std::unique_ptr<Line>> lines_;
};

}  // namespace engine
