#pragma once
// The pictures that sprites, UI images and textured meshes name. Art code registers RGBA
// pictures by name (in headless runs too, so every name resolves and tests can check them);
// the desktop frontend packs them into atlas textures and uploads what changed.
//
//   auto& sprites = engine.system<engine::SpriteLibrary>();
//   sprites.Register("emoji_smile", 128, 128, std::move(rgba));          // 8-bit RGBA, rows top first
//   sprites.Register("panel", 96, 96, std::move(rgba), {.border = {32, 32, 32, 32}});
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"

namespace engine {

struct SpriteOptions {
    // Nine-slice border in pixels (left, bottom, right, top): UI images of any size keep
    // these edges unstretched. Zero: the picture stretches as a whole.
    glm::vec4 border{0.0f};
    // Pixels of the picture per reference-canvas pixel at its natural size (2 for pictures
    // drawn at double resolution for crisp edges).
    float pixelsPerUnit = 1.0f;
    // UI images only: rounds the drawn rectangle's corners by this many canvas units, with a
    // crisp anti-aliased edge at any size (a plain white picture makes a rounded panel that
    // its Image colour tints).
    float cornerRadius = 0.0f;
    // UI images only: a soft drop shadow under the image, blurred over this many canvas
    // units (0: none), moved by `shadowOffset` and as dark as `shadowOpacity`.
    float shadowSoftness = 0.0f;
    glm::vec2 shadowOffset{0.0f, -10.0f};
    float shadowOpacity = 0.22f;
};

struct SpriteImage {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, straight alpha, rows top first
    SpriteOptions options;
    std::uint64_t version = 0;       // bumps when the picture is replaced
};

class SpriteLibrary : public EngineSystem {
public:
    explicit SpriteLibrary(Engine& /*engine*/) {}

    // Registers or replaces a picture. A size or pixel count that does not match is a
    // programming fault of the art code (asserted).
    const SpriteImage& Register(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                                SpriteOptions options = {});
    // A picture of one colour (placeholders, plain bars).
    const SpriteImage& RegisterSolid(std::string name, const glm::vec4& color, int size = 4);

    bool Has(std::string_view name) const;
    const SpriteImage* Find(std::string_view name) const;  // null when not registered
    std::size_t size() const { return sprites_.size(); }
    // Bumps on every registration: the frontend re-packs its atlas when it changed.
    std::uint64_t revision() const { return revision_; }
    std::vector<const SpriteImage*> all() const;

    // A name that is not registered: logged once as a warning, so a typo in content shows.
    void ReportMissing(std::string_view name);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, SpriteImage, Hash, std::equal_to<>> sprites_;
    std::unordered_map<std::string, bool, Hash, std::equal_to<>> reportedMissing_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
