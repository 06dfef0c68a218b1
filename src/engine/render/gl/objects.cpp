/*
 * Wraps GL objects so that their lifetimes follow C++ objects: linked programs, framebuffers with
 * renderbuffers behind them, and square textures that are drawn into and later sampled.
 * Construction and destruction both call GL, so the context has to be current for both. The
 * methods leave bindings changed instead of restoring them: building a target or map leaves its
 * framebuffer bound, and a map's texture stays on its own unit. Vertex attributes likewise go into
 * whatever vertex array and buffer the caller has bound.
 */
#include "engine/render/gl/objects.h"

#include <stdexcept>

namespace engine::gl {
namespace {

// The version directive has to open the source, so this is the first piece. Fragment shaders have
// no default precision for floats, nor does either stage for shadow samplers, hence the two
// precision lines.
constexpr const char* version = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
// GLSL ES 3.00 has no `varying` of its own; the macro lets one declaration serve as an output here
// and as an input in the fragment stage, also behind `flat` or `centroid`.
constexpr const char* vertex_stage = "#define VERTEX\n#define varying out\n";
constexpr const char* fragment_stage = "#define varying in\nout vec4 fragment;\n";

int linked_count = 0;

}  // namespace

int programs_linked() { return linked_count; }

// Compiles the same source twice, with a different stage piece each time. The definitions stand
// before the source so that its `#if` lines see them. Compile status is not asked for: a shader
// that failed to compile makes the link fail, and the logs gathered on the way explain why.
Program::Program(const char* source, const std::string& definitions) : name_(glCreateProgram()) {
    std::string messages;
    char message[1024] = "";
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* pieces[] = {version, stage == GL_VERTEX_SHADER ? vertex_stage : fragment_stage, definitions.c_str(),
                                source};
        const GLuint shader = glCreateShader(stage);
        // With no lengths given, GL reads each piece up to its terminating null.
        glShaderSource(shader, std::size(pieces), pieces, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        messages += message;
        glAttachShader(name_, shader);
        // An attached shader is only marked here; the driver frees it once the program lets go of
        // it.
        glDeleteShader(shader);
    }
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    // Raised before the result is looked at, so a refused program counts too.
    ++linked_count;
    if (linked) return;
    glGetProgramInfoLog(name_, sizeof message, nullptr, message);
    // A constructor that throws never reaches the destructor, so the name is released by hand.
    glDeleteProgram(name_);
    throw std::runtime_error("the graphics driver refused a shader: " + messages + message);
}

// Searches the names met so far and asks the driver only for a new one. A uniform that the program
// lacks gives -1, which is remembered as well, and GL ignores a value set at -1; this is why the
// callers can set the same list of uniforms on programs that use only some of them.
GLint Program::location(const char* uniform) const {
    const std::string_view wanted(uniform);
    for (const auto& [name, location] : locations_) {
        if (name == wanted) return location;
    }
    return locations_.emplace_back(wanted, glGetUniformLocation(name_, uniform)).second;
}

// The framebuffer has to be bound before store() attaches anything to it. If the check fails, the
// members already built release their GL names as the exception leaves.
Target::Target(glm::ivec2 size, int samples, bool with_depth) : size_(size), samples_(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    store(colour_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    keep_depth(with_depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size; choose a smaller one");
    }
}

// Does nothing when the buffer is already as asked, so a repeated call keeps the depth's contents.
void Target::keep_depth(bool kept) {
    if (kept == depth_.has_value()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The stencil rides in the depth's spare byte: it marks where the models that reveal what they hide show.
    if (kept) return store(depth_.emplace(), GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    // Attaching renderbuffer 0 detaches the old one; only then is its name freed. The emptied
    // optional is what the next call compares with.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    depth_.reset();
}

// Both buffers get the same size and sample count, without which the framebuffer would not be
// complete. A count of 0 gives ordinary storage.
void Target::store(const Renderbuffer& buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Leaves the read and draw bindings on two different framebuffers, so whoever draws next has to
// bind its own.
void Target::copy_to(GLuint framebuffer, const glm::ivec4& rectangle) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The rectangle holds a width and height, whereas the blit wants corners: (10, 20, 640, 360)
    // runs from (10, 20) to (650, 380). At equal sizes texels are copied as they are; otherwise
    // they are blended.
    const bool scaled = glm::ivec2(rectangle.z, rectangle.w) != size_;
    glBlitFramebuffer(0, 0, size_.x, size_.y, rectangle.x, rectangle.y, rectangle.x + rectangle.z,
                      rectangle.y + rectangle.w, GL_COLOR_BUFFER_BIT, scaled ? GL_LINEAR : GL_NEAREST);
}

// The texture is bound once to its own unit and left there, so a shader that samples it needs only
// the unit's number.
MapTarget::MapTarget(int size, GLenum format, Unit unit) : size_(size) {
    const bool holds_depth = format == GL_DEPTH_COMPONENT16;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler needs this mode: a lookup then returns how the reference depth compares
    // with the stored ones, not the depth itself.
    if (holds_depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Back to the picture unit, so that a later texture bind does not push this map off its unit.
    glActiveTexture(GL_TEXTURE0 + picture_unit);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, holds_depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_, 0);
}

// Clearing obeys the depth mask, so writing is switched on first; with it off, the last frame's
// depths would stay. The zero colour means no lamp light and no shade. The viewport stays at the
// map's size for the caller to change.
void MapTarget::begin_drawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The pointer call records the buffer bound to GL_ARRAY_BUFFER in the bound vertex array, so both
// must be bound beforehand. The offset travels as a pointer but counts bytes from the buffer's
// start. A divisor of 0 steps for each vertex, 1 for each instance.
void set_attribute(GLuint location, int components, GLenum type, bool normalised, std::size_t stride,
                   std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalised, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

}  // namespace engine::gl
