/*
 * Gives SDL surfaces an owner and typed access to their rows.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// An owned SDL surface.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

template <class PixelType>
const PixelType* rowOf(const Surface& surface, int row) {
    // The pitch counts bytes and may include padding, so the step is made before the cast.
    return reinterpret_cast<const PixelType*>(static_cast<const char*>(surface->pixels) + row * surface->pitch);
}

}  // namespace engine
