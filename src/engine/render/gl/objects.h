#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::gl {

/// Owns one GL object.
template <auto generate, auto release>
class Name {
public:
    Name() { generate(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() { release(1, &name_); }
    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// The texture units, each with one purpose.
enum Unit { picture_unit, shadow_unit, light_map_unit, crease_unit, colour_unit };

class Program {
public:
    /// `source` holds both stages, told apart by `#ifdef VERTEX`. Throws std::runtime_error if the driver refuses it.
    explicit Program(const char* source, const std::string& definitions = {});
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    void set(const char* uniform, const glm::vec2& value) const { glUniform2fv(location(uniform), 1, &value.x); }
    void set(const char* uniform, const glm::vec3& value) const { glUniform3fv(location(uniform), 1, &value.x); }
    void set(const char* uniform, const glm::vec4& value) const { glUniform4fv(location(uniform), 1, &value.x); }
    void set(const char* uniform, const glm::mat4& value) const {
        glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &value[0].x);
    }
    void set(const char* uniform, Unit unit) const { glUniform1i(location(uniform), unit); }

private:
    /// Asks the driver once for each name.
    GLint location(const char* uniform) const;

    GLuint name_;
    mutable std::vector<std::pair<std::string, GLint>> locations_;
};

/// How many programs the driver has linked in this run.
int programs_linked();

/// A colour buffer to draw into, and a depth buffer while one is kept.
class Target {
public:
    Target(glm::ivec2 size, int samples, bool with_depth = true);

    glm::ivec2 size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }
    /// Gives the target a depth buffer, whose contents are then undefined, or frees it.
    void keep_depth(bool kept);
    /// Stretches the picture over the rectangle (x, y, width, height) of another framebuffer.
    void copy_to(GLuint framebuffer, const glm::ivec4& rectangle) const;

private:
    /// Into the bound framebuffer.
    void store(const Renderbuffer& buffer, GLenum format, GLenum attachment) const;

    glm::ivec2 size_;
    int samples_;
    Framebuffer framebuffer_;
    Renderbuffer colour_;
    std::optional<Renderbuffer> depth_;
};

/// A square texture that is drawn into and then sampled on its own unit.
class MapTarget {
public:
    MapTarget(int size, GLenum format, Unit unit);

    int size() const { return size_; }
    void begin_drawing() const;

private:
    int size_;
    Texture texture_;
    Framebuffer framebuffer_;
};

void set_attribute(GLuint location, int components, GLenum type, bool normalised, std::size_t stride,
                   std::size_t offset, GLuint divisor = 0);

/// Binds the buffer and replaces its contents.
template <class Item>
void upload(GLenum binding, const Buffer& buffer, std::span<const Item> items, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

inline void set_enabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace engine::gl
