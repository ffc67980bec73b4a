/*
 * Turns the shader names used in settings into Shader values by searching a small table.
 */
#include "engine/render/material.h"

#include "engine/base/log.h"

namespace vex {

Shader FindShader(std::string_view name)
{
    static constexpr std::pair<std::string_view, Shader> kShaders[] = {
        {"Mobile/Diffuse", Shader::Diffuse},
        {"Mobile/Bumped Specular", Shader::Specular},
        {"MyShaders/Unlit GRASS_No Wind", Shader::Foliage},
        {"MyShaders/Unlit GRASS", Shader::WindyFoliage},
        {"Custom/MyOutline", Shader::Outlined},
    };
    for (const auto& [known, shader] : kShaders) {
        if (known == name)
            return shader;
    }
    // The match is exact, so a name that differs only in case ends here too.
    LogError("There is no shader named \"{}\"", name);
    return Shader::Diffuse;
}

} // namespace vex
