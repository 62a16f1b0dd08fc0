#pragma once

#include <functional>
#include <string>

#include "engine/scene/sprite.h"

namespace engine {

/// What a tapped control calls, with itself as the sender.
using TapHandler = std::function<void(Node* sender)>;

/// A picture that a `Menu` lets the player choose. While pressed it shows its second picture, or dims if it has none.
class MenuItem : public Creatable<MenuItem, Sprite> {
public:
    bool init(const std::string& normalImage, const std::string& selectedImage);

    void setImages(const std::string& normalImage, const std::string& selectedImage);
    void setCallback(TapHandler callback) { callback_ = std::move(callback); }

    void setSelected(bool selected);
    void activate();

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    std::string normalImage_;
    std::string selectedImage_;
    TapHandler callback_;
    bool selected_ = false;
};

}  // namespace engine
