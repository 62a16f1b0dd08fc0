/*
 * Uploads an image as an RGBA texture that the object owns until its destructor deletes it.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

Texture::Texture(const Image& image)
    : size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      opaque_(std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.alpha == 255; })) {
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The default minifying filter needs mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Core OpenGL ES 2 samples textures whose sides are not powers of two only with clamping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

Texture::~Texture() {
    glDeleteTextures(1, &handle_);
}

}  // namespace engine
