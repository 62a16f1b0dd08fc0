#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image(int columns, int rows);

    /// Decodes a PNG or JPEG file. Logs an asset error and gives nothing when that fails, or when the file's header
    /// claims more than 4096 pixels a side, which is told before any memory is taken for them.
    static std::optional<Image> load(const std::string& path);
    /// The file appears only when it is complete.
    bool savePng(const std::string& path) const;

    Pixel& at(int column, int row) { return pixels[indexOf(column, row)]; }
    const Pixel& at(int column, int row) const { return pixels[indexOf(column, row)]; }

    /// Textures and render targets hold colours that are already multiplied by their alpha; files do not.
    void multiplyByAlpha();
    void divideByAlpha();

private:
    std::size_t indexOf(int column, int row) const { return static_cast<std::size_t>(row * width + column); }
};

}  // namespace engine
