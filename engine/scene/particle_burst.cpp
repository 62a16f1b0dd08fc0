/*
 * Emits particles at a steady rate for a limited time and draws each from its age. The update
 * moves the clock, creates the births that have come due, drops the expired and finally takes the
 * node off its parent. Drawing computes place, size and spin anew from the values stored at birth.
 */
#include "engine/scene/particle_burst.h"

#include <cmath>
#include <numbers>

#include "engine/app/director.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

float drawFrom(ParticleBurst::Spread spread) {
    return spread.mean + spread.variance * random::real(-1, 1);
}

}  // namespace

bool ParticleBurst::init(Recipe recipe) {
    recipe_ = std::move(recipe);
    texture_ = director().renderer().texture(recipe_.image);
    scheduleUpdate();
    return true;
}

void ParticleBurst::update(float seconds) {
    elapsed_ += seconds;
    // Births keep their own times whatever the frame rate: at 100 per second, a first frame of
    // 0.025 seconds emits those due at 0, 0.01 and 0.02. A birth that finds the list full is
    // skipped, not put off.
    for (; nextBirth_ <= elapsed_ && nextBirth_ < recipe_.emitSeconds; nextBirth_ += 1 / recipe_.particlesPerSecond) {
        if (particles_.size() < recipe_.mostParticles) emit(nextBirth_);
    }
    std::erase_if(particles_, [this](const Particle& particle) { return elapsed_ >= particle.birth + particle.life; });
    if (particles_.empty() && elapsed_ >= recipe_.emitSeconds) removeFromParent();
}

void ParticleBurst::emit(float birth) {
    const float angle = random::real(0, 2 * std::numbers::pi_v<float>);
    particles_.push_back({birth, drawFrom(recipe_.lifeSeconds),
                          Vec2(std::cos(angle), std::sin(angle)) * drawFrom(recipe_.speed), drawFrom(recipe_.startSize),
                          drawFrom(recipe_.endSize), drawFrom(recipe_.startSpin), drawFrom(recipe_.endSpin)});
}

void ParticleBurst::draw(Renderer& renderer, const Transform& toWorld) const {
    if (!texture_) return;
    for (const Particle& particle : particles_) {
        const float age = elapsed_ - particle.birth;
        // Expired particles are gone before drawing, so life is above 0 here and progress stays
        // within 0 to 1.
        const float progress = age / particle.life;
        const Transform placement(particle.velocity * age + recipe_.gravity * (age * age / 2),
                                  std::lerp(particle.startSpin, particle.endSpin, progress),
                                  Vec2(std::lerp(particle.startSize, particle.endSize, progress)), kCentreAnchor);
        renderer.drawRect(toWorld * placement, {{}, {1, 1}}, {.texture = texture_});
    }
}

}  // namespace engine
