#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Texture;

/// Small pictures thrown in all directions from one point for a moment. Removes itself after the last has gone.
class ParticleBurst : public Creatable<ParticleBurst> {
public:
    /// A number drawn anew for each particle: the mean, give or take the variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    struct Recipe {
        std::string image;
        float emitSeconds = 0;
        float particlesPerSecond = 0;
        std::size_t mostParticles = 700;
        Spread lifeSeconds;
        Spread speed;
        Spread startSize;
        Spread endSize;
        Spread startSpin;
        Spread endSpin;
        Vec2 gravity{};
    };

    bool init(Recipe recipe);
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Particle {
        float birth;
        float life;
        Vec2 velocity;
        float startSize;
        float endSize;
        float startSpin;
        float endSpin;
    };

    void emit(float birth);

    Recipe recipe_;
    const Texture* texture_ = nullptr;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float nextBirth_ = 0;
};

}  // namespace engine
