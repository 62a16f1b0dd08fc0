#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/base/library_silence.h"
#include "engine/base/log.h"
#include "engine/render/surface.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

SDL_Surface* decode(const std::string& path) {
    const LibrarySilence silence;
    return IMG_Load(files::resolve(path).c_str());
}

}  // namespace

Image::Image(int columns, int rows) : width(columns), height(rows), pixels(indexOf(0, rows)) {}

std::optional<Image> Image::load(const std::string& path) {
    Surface decoded(decode(path));
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!decoded) {
        log::assetError(path, SDL_GetError());
        return std::nullopt;
    }
    Image image(decoded->w, decoded->h);
    for (int row = 0; row < image.height; ++row)
        std::copy_n(rowOf<Pixel>(decoded, row), image.width, &image.at(0, row));
    return image;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32));
    // Room for a picture that does not compress at all.
    std::string encoded(pixels.size() * 5 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    const bool isEncoded = surface && stream && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    if (isEncoded) encoded.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    if (stream) SDL_RWclose(stream);
    return isEncoded && files::write(path, encoded);
}

void Image::multiplyByAlpha() {
    for (Pixel& pixel : pixels) {
        if (pixel.alpha == 255) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.alpha + 127) / 255);
        }
    }
}

void Image::divideByAlpha() {
    for (Pixel& pixel : pixels) {
        if (pixel.alpha == 255 || pixel.alpha == 0) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.alpha));
        }
    }
}

}  // namespace engine
