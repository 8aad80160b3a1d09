#pragma once
// GL programs. Every draw in the engine goes through one program that
// multiplies the vertex colour by the texture; untextured shapes use a white
// texture so that they batch with everything else of the same blend.

#include <cstdint>
#include <string>

#include "engine/base/Object.h"

namespace engine {

// Vertex attribute slots, fixed for every program.
enum VertexAttrib : uint32_t { kAttribPosition = 0, kAttribColor = 1, kAttribTexCoord = 2 };

class ShaderProgram : public Object {
  public:
    ~ShaderProgram() override;
    // Compiles and links; false (with the log kept) when either stage fails.
    bool init(const std::string& vertexSource, const std::string& fragmentSource);
    // Builds the program again in a new GL context.
    bool reload();

    uint32_t getProgram() const { return program_; }
    int32_t getProjectionLocation() const { return projectionLocation_; }
    int32_t getTextureLocation() const { return textureLocation_; }
    const std::string& getLog() const { return log_; }

    // The standard position + colour + texture program, built on first use.
    static ShaderProgram* defaultProgram();
    // Rebuilds the standard program after the GL context was recreated.
    static void reloadDefaultPrograms();

  private:
    bool build();

    std::string vertexSource_, fragmentSource_;
    uint32_t program_ = 0;
    int32_t projectionLocation_ = -1;
    int32_t textureLocation_ = -1;
    std::string log_;
};

}  // namespace engine
