/*
 * Turns a pair of GLSL sources into a linked GL program, trying a stored binary first and
 * compiling only when that does not load. A failed build returns false with the driver's log in
 * the error text and leaves the current id and locations as they were. Locations belong to one
 * linked program, so the map is emptied whenever the id changes.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/gl/ProgramBinaries.h"

namespace eng {

namespace {
GLuint compile(GLenum kind, const char* src, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length counts the closing null and can be 0; one zeroed byte at the least
        // keeps the log a valid C string.
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

bool ShaderProgram::build(const char* vertex, const char* fragment, std::string& error) {
    const std::uint64_t key = ProgramBinaries::key(vertex, fragment);
    if (GLuint kept = glCreateProgram(); ProgramBinaries::load(key, kept)) {
        id_ = kept;
        locations_.clear();
        return true;
    } else {
        glDeleteProgram(kept);
    }
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Takes effect at the next link, so it has to come before glLinkProgram for save() to get a
    // binary.
    glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(p);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = std::string("shader link: ") + log.data();
        glDeleteProgram(p);
        return false;
    }
    ProgramBinaries::save(key, p);
    id_ = p;
    locations_.clear();
    return true;
}

void ShaderProgram::use() const { glUseProgram(id_); }

int ShaderProgram::uniform(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(id_, name);
    // A name the program lacks gives -1, kept like any other; glUniform calls ignore that
    // location.
    locations_.emplace(name, loc);
    return loc;
}

void ShaderProgram::release() {
    if (id_) glDeleteProgram(id_);
    forget();
}

} // namespace eng
