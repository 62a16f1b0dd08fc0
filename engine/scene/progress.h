#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A picture of which only a percentage is shown. It starts at 0 %.
class Progress : public Creatable<Progress, Sprite> {
public:
    enum class Fill {
        LeftToRight,
        /// Like a clock hand that runs backward from twelve.
        Anticlockwise,
    };

    bool init(const std::string& image, Fill fill = Fill::LeftToRight);

    float percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    void runFromTo(float seconds, float fromPercentage, float toPercentage);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    void drawBar(Renderer& renderer, const Transform& toWorld, float share) const;
    void drawSectors(Renderer& renderer, const Transform& toWorld, float share) const;

    Fill fill_ = Fill::LeftToRight;
    float percentage_ = 0;
};

}  // namespace engine
