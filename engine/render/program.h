#pragma once

#include <memory>
#include <string>

namespace engine {

/// A fragment shader joined to the engine's one vertex shader. The fragment shader gets `varying vec2 v_texCoord`,
/// `varying vec4 v_color` and `uniform sampler2D u_texture`, and works on colours multiplied by their alpha.
class Program {
public:
    enum Attribute : unsigned { kPosition, kTextureCoordinate, kColor };

    /// Logs an asset error under `name` and gives null when the source does not compile.
    static std::unique_ptr<Program> compile(const std::string& name, const std::string& fragmentSource);

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const;

private:
    Program();

    unsigned handle_;
};

}  // namespace engine
