#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

class Program;
class Texture;
struct Paint;

/// A picture, or a rectangle of one, stretched over the node's content and centred on its position.
class Sprite : public Creatable<Sprite> {
public:
    Sprite() { setAnchor(kCentreAnchor); }

    /// Shows nothing.
    bool init() { return true; }
    /// A picture that cannot be loaded gives an empty sprite, not a failure.
    bool init(const std::string& image);
    bool init(const std::string& image, const Rect& textureRect);

    /// Shows the whole of another picture, and takes its size. Costs nothing when it is the one shown.
    void setTexture(const std::string& image);
    /// Pixels, running downward from the picture's top. The sprite takes its size; an empty one shows nothing.
    void setTextureRect(const Rect& rect);
    const std::string& image() const { return image_; }
    bool showsPicture() const { return texture_ && !textureRect_.isEmpty(); }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    /// Adds the picture's light to what is behind it.
    bool isAdditive() const { return additive_; }
    void setAdditive(bool additive) { additive_ = additive; }
    /// Draws with the fragment shader in that file (see `Program`).
    void setShader(const std::string& fragmentFile);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;

    Paint paint() const;
    /// The texture coordinates of a point given in fractions of the content.
    Vec2 textureCoordinate(Vec2 fraction) const;

private:
    std::string image_;
    const Texture* texture_ = nullptr;
    const Program* program_ = nullptr;
    Rect textureRect_;
    bool flippedX_ = false;
    bool additive_ = false;
};

}  // namespace engine
