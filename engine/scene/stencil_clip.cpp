/*
 * Renders the stencil sprite as the mask through which the node and its children are drawn; init
 * refuses a null stencil.
 */
#include "engine/scene/stencil_clip.h"

#include "engine/render/renderer.h"

namespace engine {

bool StencilClip::init(Ref<Sprite> stencil) {
    stencil_ = std::move(stencil);
    return stencil_ != nullptr;
}

void StencilClip::drawTree(Renderer& renderer, const Transform& toWorld) const {
    renderer.masked([&] { stencil_->render(renderer, toWorld); }, [&] { Node::drawTree(renderer, toWorld); });
}

}  // namespace engine
