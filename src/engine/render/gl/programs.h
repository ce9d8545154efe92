#pragma once

#include <array>
#include <map>
#include <span>

#include "engine/maths/maths.h"
#include "engine/render/gl/gl_objects.h"

namespace Engine::Gl {

/// The shaders call each "u" and its name.
enum class Uniform {
    ToClip,
    ToWorld,
    NormalToWorld,
    Tint,
    Coverage,
    AmbientMean,
    AmbientSwing,
    SunColor,
    SunDirection,
    Fog,
    SkyTop,
    SkyHorizon,
    SkyBelow,
    SkyScale,
    SkyBottom,
    UvScales,
    LightPlaces,
    LightColors,
    Burn,
    Count
};

inline constexpr int LightsPerMesh = 4;

/// What a program draws. The features of `Surface` are added to it.
enum Variant : unsigned {
    Surface = 0,
    Textured = 1 << 0,
    Bumped = 1 << 1,
    PointLit = 1 << 2,
    Burning = 1 << 3,
    Sky = 1 << 4,
    Effect = 1 << 5,
    Flat = 1 << 6,
};

class Program {
public:
    /// Throws what the compiler says.
    explicit Program(unsigned variant);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    /// For the program in use. One that it does not have is ignored.
    void Set(Uniform uniform, float value) const { glUniform1f(At(uniform), value); }
    void Set(Uniform uniform, Vector2 value) const { glUniform2fv(At(uniform), 1, &value.x); }
    void Set(Uniform uniform, Vector3 value) const { glUniform3fv(At(uniform), 1, &value.x); }
    void Set(Uniform uniform, Vector4 value) const { glUniform4fv(At(uniform), 1, &value.x); }
    void Set(Uniform uniform, const glm::mat3& value) const { glUniformMatrix3fv(At(uniform), 1, false, &value[0].x); }
    void Set(Uniform uniform, const Matrix4& value) const { glUniformMatrix4fv(At(uniform), 1, false, &value[0].x); }
    void Set(Uniform uniform, std::span<const Vector4> values) const {
        glUniform4fv(At(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
    }

private:
    GLint At(Uniform uniform) const { return locations[static_cast<std::size_t>(uniform)]; }

    GLuint name;
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> locations{};
};

/// Compiles each variant when it is first needed.
class Programs {
public:
    const Program& Get(unsigned variant) { return compiled.try_emplace(variant, variant).first->second; }

private:
    std::map<unsigned, Program> compiled;
};

}  // namespace Engine::Gl
