/*
 * Compiles a vertex and a fragment shader and links them into the one program the object owns.
 * Build deletes the previous program first and stores the new one only after a successful link, so
 * a failed rebuild leaves the object invalid, not on its old shaders. On failure the driver's text
 * goes to the log and the GL objects made so far are deleted.
 */
#include "engine/gl/GlProgram.h"

#include <vector>

#include "engine/app/Log.h"

namespace pd {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte is kept, so the text is a terminated string even when the driver
    // reports an empty log.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const std::string& name, GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("GlProgram \"" + name + "\": the " + (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " shader does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() { Release(); }

// Resetting to 0 makes repeated calls harmless and turns valid() false.
void GlProgram::Release() {
    if (_program) glDeleteProgram(_program);
    _program = 0;
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    Release();
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Both shaders are compiled before either result is tested, so one Build logs the errors of
    // both.
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("GlProgram \"" + name + "\": does not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    _program = program;
    return true;
}

}  // namespace pd
