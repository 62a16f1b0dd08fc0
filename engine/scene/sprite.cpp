/*
 * Ties a texture, a rectangle of it and the content size together: changing the texture resets the
 * rectangle to the whole picture, and setting a rectangle resizes the content. A missing texture
 * gives an empty rectangle, and drawing stops on that before a texture coordinate is asked for.
 */
#include "engine/scene/sprite.h"

#include "engine/app/director.h"
#include "engine/render/renderer.h"

namespace engine {

bool Sprite::init(const std::string& image) {
    setTexture(image);
    return true;
}

bool Sprite::init(const std::string& image, const Rect& textureRect) {
    setTexture(image);
    setTextureRect(textureRect);
    return true;
}

void Sprite::setTexture(const std::string& image) {
    // Returning here also leaves a rectangle chosen earlier in place.
    if (image == image_) return;
    image_ = image;
    texture_ = director().renderer().texture(image);
    setTextureRect({{}, texture_ ? texture_->size() : Size{}});
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setShader(const std::string& fragmentFile) {
    program_ = director().renderer().program(fragmentFile);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) const {
    if (!showsPicture()) return;
    renderer.drawRect(toWorld, {{}, contentSize()}, paint(), textureCoordinate({0, 0}), textureCoordinate({1, 1}));
}

Paint Sprite::paint() const {
    return {.texture = texture_, .color = color(), .opacity = opacity(), .additive = additive_, .program = program_};
}

Vec2 Sprite::textureCoordinate(Vec2 fraction) const {
    return texture_->coordinate(textureRect_, {flippedX_ ? 1 - fraction.x : fraction.x, fraction.y});
}

}  // namespace engine
