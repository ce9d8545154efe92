#pragma once

#include <cstddef>
#include <span>

#include <GLES3/gl3.h>

/// The part of drawing that talks to OpenGL ES. Everything in it needs the context to be current.
namespace Engine::Gl {

/// Owns one object of the context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using TextureObject = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// The inputs of every vertex shader, by location.
enum Attribute : GLuint { PositionAttribute, ColorAttribute, UvAttribute, NormalAttribute };

/// Vertices and the 32-bit indexes of their triangles.
class Geometry {
public:
    void Bind() const { glBindVertexArray(array); }

    /// Whole numbers count from 0 (or -1) to 1.
    void Declare(Attribute attribute, int count, GLenum type, std::size_t stride, std::size_t offset) {
        Bind();
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), At(offset));
    }

    /// Leaves it bound.
    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const GLuint> indexes, GLenum usage) {
        Bind();
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices).size_bytes()), vertices.data(),
                     usage);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexes.size_bytes()), indexes.data(), usage);
    }

    /// From the geometry that is bound.
    static void Draw(std::size_t firstIndex, std::size_t indexCount) {
        if (indexCount == 0) return;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       At(firstIndex * sizeof(GLuint)));
    }

private:
    static const void* At(std::size_t offset) {
        return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    }

    VertexArray array;
    Buffer vertexBuffer, indexBuffer;
};

}  // namespace Engine::Gl
