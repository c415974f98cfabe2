#pragma once
// The scenery of an environment: one model per decor kind of the content (palm trees,
// spotlights, skyline blocks, disco balls, string lights, columns, hedges, balloons, clouds,
// neon signs, trees, lanterns, speakers, flags) and where to put them along the runway.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "art/Runway.h"
#include "persistence/content/Looks.h"

namespace art {

// The model of a decor kind in its colour; `variant` (any number) changes sizes and details
// so a row of them does not look stamped. Origin on the ground at the model's foot (floating
// kinds are modelled at the height they float). An unknown kind gives an empty model.
SceneryModel DecorModel(std::string_view kind, const Color& color, int variant = 0);
// The same model as seen from down the runway (twenty units and more): the same size, colours
// and place for the same variant, in a few dozen triangles. An unknown kind gives an empty model.
SceneryModel DecorFarModel(std::string_view kind, const Color& color, int variant = 0);

struct DecorPlacement {
    std::string kind;
    Color color{1.0f};
    int variant = 0;
    glm::vec3 position{0.0f};
    float yawDegrees = 0.0f;
    float scale = 1.0f;
};

// Positions for every decor entry of an environment along a runway from world z = 0 to
// `runwayLength` (both sides, clear of the catwalk), the same for the same seed.
std::vector<DecorPlacement> LayoutDecor(const content::EnvironmentLook& look, float runwayLength, std::uint32_t seed);

}  // namespace art
