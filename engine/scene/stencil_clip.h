#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// Shows its children only where its stencil, a sprite placed in the clip's own space, is at least half opaque.
class StencilClip : public Creatable<StencilClip> {
public:
    bool init(Ref<Sprite> stencil);

    std::optional<Rect> clipWindow() const override { return stencil_->boundingBox(); }

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) const override;

private:
    Ref<Sprite> stencil_;
};

}  // namespace engine
