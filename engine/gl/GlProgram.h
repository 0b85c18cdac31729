#pragma once
// A linked shader program. Compile and link errors are logged with the
// program's name and the driver's message; a program that failed is
// invalid (valid() false) and binding it draws nothing.

#include <string>

#include "engine/gl/Gl.h"

namespace pd {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false (logged) on failure. Needs a current context.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void Release();

    bool valid() const { return _program != 0; }
    GLuint id() const { return _program; }
    /// −1 for a uniform the program does not use.
    GLint Uniform(const char* uniformName) const { return glGetUniformLocation(_program, uniformName); }

private:
    GLuint _program = 0;
};

}  // namespace pd
