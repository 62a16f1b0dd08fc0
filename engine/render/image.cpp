/*
 * Loads PNG and JPEG files as RGBA pixels, saves them as PNG, and converts colours to and from the
 * form multiplied by alpha. Loading first reads the header by hand, so that an oversized picture
 * is refused before the decoder reserves memory for it. The decoded surface is then brought into
 * the one pixel format and copied. The steps of loading share one failure text, which `load` logs
 * at the end.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "engine/base/library_silence.h"
#include "engine/base/log.h"
#include "engine/render/surface.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Beyond what a phone's graphics are sure to take as a texture, and far beyond any picture of the game.
constexpr std::uint32_t kLargestSide = 4096;

/// How to decode a file, and how many pixels it claims before any of them is read.
struct Header {
    const char* type;
    std::uint32_t width;
    std::uint32_t height;
};

// The bytes 02 80 give 2 * 256 + 128 = 640. More than four bytes would push the first ones out.
std::uint32_t bigEndian(const unsigned char* bytes, int count) {
    std::uint32_t number = 0;
    for (int index = 0; index < count; ++index) number = number << 8 | bytes[index];
    return number;
}

/// Walks the segments up to the frame header. A scan or the end of the image before it means that there is none.
std::optional<Header> jpegHeader(SDL_RWops* file) {
    // Gives -1 at the end of the file, which no byte can equal, so a truncated file ends the walk.
    const auto next = [file]() -> int {
        unsigned char byte = 0;
        return SDL_RWread(file, &byte, 1, 1) == 1 ? byte : -1;
    };
    for (;;) {
        // A marker is 0xFF and a code, and further 0xFF bytes may pad the space between them.
        if (next() != 0xFF) return std::nullopt;
        int marker = next();
        while (marker == 0xFF) marker = next();
        if (marker < 0 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
        // These markers stand alone, with no length to skip.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        std::array<unsigned char, 7> segment{};
        if (SDL_RWread(file, segment.data(), 1, 2) != 2) return std::nullopt;
        // The three exceptions lie among the frame markers but do not start a frame.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (SDL_RWread(file, segment.data() + 2, 1, 5) != 5) return std::nullopt;
            // After the length comes one byte of precision, then the height and then the width,
            // hence the swapped order.
            return Header{"JPG", bigEndian(&segment[5], 2), bigEndian(&segment[3], 2)};
        }
        // A length counts its own two bytes.
        const std::uint32_t length = bigEndian(segment.data(), 2);
        if (length < 2 || SDL_RWseek(file, length - 2, RW_SEEK_CUR) < 0) return std::nullopt;
    }
}

std::optional<Header> headerOf(SDL_RWops* file) {
    // The length is given because the text contains zero bytes, which would otherwise end it. It
    // covers the signature and the start of the first chunk; width and height follow at 16 and 20.
    constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16};
    std::array<unsigned char, 24> start{};
    const std::size_t length = SDL_RWread(file, start.data(), 1, start.size());
    if (length == start.size() && std::memcmp(start.data(), kPngStart.data(), kPngStart.size()) == 0) {
        return Header{"PNG", bigEndian(&start[16], 4), bigEndian(&start[20], 4)};
    }
    // A JPEG may be shorter than the 24 bytes asked for, so two are enough here. The walk has to
    // resume right behind them.
    if (length < 2 || start[0] != 0xFF || start[1] != 0xD8 || SDL_RWseek(file, 2, RW_SEEK_SET) < 0) return std::nullopt;
    return jpegHeader(file);
}

/// Null, with the reason in `failure`, for a file that is not a PNG or JPEG picture of a sensible size.
SDL_Surface* decode(const std::string& path, std::string& failure) {
    SDL_RWops* file = SDL_RWFromFile(files::resolve(path).c_str(), "rb");
    if (!file) {
        failure = SDL_GetError();
        return nullptr;
    }
    const std::optional<Header> header = headerOf(file);
    // The header check has moved the position, and the decoder has to read from the start.
    if (!header || SDL_RWseek(file, 0, RW_SEEK_SET) < 0) {
        failure = "not a PNG or JPEG picture";
    } else if (header->width > kLargestSide || header->height > kLargestSide) {
        failure = "claims " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                  " pixels, more than " + std::to_string(kLargestSide) + " a side";
    } else {
        const LibrarySilence silence;
        // The 1 hands the file over: SDL_image closes it even when decoding fails, which is why
        // this branch returns before the close below.
        SDL_Surface* decoded = IMG_LoadTyped_RW(file, 1, header->type);
        if (!decoded) failure = SDL_GetError();
        return decoded;
    }
    SDL_RWclose(file);
    return nullptr;
}

}  // namespace

Image::Image(int columns, int rows) : width(columns), height(rows), pixels(indexOf(0, rows)) {}

std::optional<Image> Image::load(const std::string& path) {
    std::string failure;
    Surface decoded(decode(path, failure));
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // `reset` frees the decoded surface after the converted one has been made from it.
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded) failure = SDL_GetError();
    }
    if (!decoded) {
        log::assetError(path, failure);
        return std::nullopt;
    }
    Image image(decoded->w, decoded->h);
    // Row by row, because the rows of a surface may be padded at their ends.
    for (int row = 0; row < image.height; ++row)
        std::copy_n(rowOf<Pixel>(decoded, row), image.width, &image.at(0, row));
    return image;
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels without copying them, and saving just reads them, which is
    // what makes the cast acceptable.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32));
    // Room for a picture that does not compress at all.
    std::string encoded(pixels.size() * 5 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    const bool isEncoded = surface && stream && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    // The position in the stream is the length of the PNG. It has to be read before the stream is
    // closed, and the unused rest of the buffer is cut off.
    if (isEncoded) encoded.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    if (stream) SDL_RWclose(stream);
    return isEncoded && files::write(path, encoded);
}

void Image::multiplyByAlpha() {
    for (Pixel& pixel : pixels) {
        // Full alpha would change nothing. Otherwise the 127 rounds to the nearest value: 30 at
        // alpha 200 gives (6000 + 127) / 255 = 24.
        if (pixel.alpha == 255) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.alpha + 127) / 255);
        }
    }
}

void Image::divideByAlpha() {
    for (Pixel& pixel : pixels) {
        // Alpha 0 cannot be divided by, so such a pixel keeps its colour. Elsewhere 24 at alpha
        // 200 gives 6120 / 200 = 30; a channel above its alpha, such as 210 at 200, would give 267
        // and is held at 255.
        if (pixel.alpha == 255 || pixel.alpha == 0) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.alpha));
        }
    }
}

}  // namespace engine
