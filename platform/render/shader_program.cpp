/*
 * Compiles a vertex and a fragment shader and links them into the one program the object owns and
 * deletes. Build has to succeed before Use or Uniform has a program to work on.
 */
#include "platform/render/shader_program.h"

#include <string>

#include "platform/engine/log.h"

namespace engine {
namespace {

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char info[1024] = {};
  glGetShaderInfoLog(shader, sizeof info, nullptr, info);
  Log::Error(std::string("shader compile failed: ") + info);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) {
    // A stage that failed is 0, which glDeleteShader ignores, so neither needs its own test.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // The shaders are still attached, so this only marks them; OpenGL frees them along with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  char info[1024] = {};
  glGetProgramInfoLog(program_, sizeof info, nullptr, info);
  Log::Error(std::string("shader link failed: ") + info);
  glDeleteProgram(program_);
  // The destructor would otherwise delete the same name again.
  program_ = 0;
  return false;
}

}  // namespace engine
