#pragma once
// The pictures that sprites, UI images and textured meshes name. Art code registers RGBA
// pictures by name (in headless runs too, so every name resolves and tests can check them);
// the desktop frontend packs them into atlas textures and uploads what changed.
//
//   auto& sprites = engine.system<engine::SpriteLibrary>();
//   sprites.Register("emoji_smile", 128, 128, std::move(rgba));          // 8-bit RGBA, rows top first
//   sprites.Register("panel", 96, 96, std::move(rgba), {.border = {32, 32, 32, 32}});
//
// Pictures can also be drawn when first asked for: the art installs a painter, and `Find` (so
// `Has` and every renderer's lookup) draws a missing name with it, once. A scene then pays
// only for the pictures it shows, when it shows them.
//
//   sprites.SetPainter([](std::string_view name) -> std::optional<engine::PaintedSprite> { ... });
//
// A frontend that has copied a picture to the GPU lets go of its pixels (`ReleasePixels`):
// the game then keeps no CPU copy of what it shows. Only pictures the painter draws again are
// let go, so a frontend that needs them once more (a texture page rebuilt) calls `Repaint`.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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

// A picture's pixels, immutable once made and shared by whoever holds them (the library of
// every engine that shows the picture, a cache of drawn pictures): one copy in memory however
// many hold it. Reads like the byte vector it wraps.
class SpritePixels {
public:
    SpritePixels() = default;
    SpritePixels(std::vector<std::uint8_t> rgba)  // NOLINT: implicit, so a vector registers as before
        : bytes_(std::make_shared<const std::vector<std::uint8_t>>(std::move(rgba))) {}

    const std::vector<std::uint8_t>& bytes() const { return bytes_ ? *bytes_ : Empty(); }
    operator const std::vector<std::uint8_t>&() const { return bytes(); }  // NOLINT: reads as the vector
    const std::uint8_t* data() const { return bytes().data(); }
    std::size_t size() const { return bytes().size(); }
    bool empty() const { return bytes().empty(); }
    std::uint8_t operator[](std::size_t i) const { return bytes()[i]; }
    auto begin() const { return bytes().begin(); }
    auto end() const { return bytes().end(); }
    // True when both hold the very same buffer (not merely equal bytes).
    bool SharesWith(const SpritePixels& other) const { return bytes_ && bytes_ == other.bytes_; }

    // A hold on the buffer that does not keep it in memory: `lock` gives the pixels while
    // someone else still holds them, nothing once the last holder let go.
    class Weak {
    public:
        Weak() = default;
        explicit Weak(const SpritePixels& p) : bytes_(p.bytes_) {}
        SpritePixels lock() const { return SpritePixels(bytes_.lock()); }
        bool expired() const { return bytes_.expired(); }

    private:
        std::weak_ptr<const std::vector<std::uint8_t>> bytes_;
    };

private:
    explicit SpritePixels(std::shared_ptr<const std::vector<std::uint8_t>> bytes) : bytes_(std::move(bytes)) {}

    static const std::vector<std::uint8_t>& Empty();
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

struct SpriteImage {
    std::string name;
    int width = 0;
    int height = 0;
    SpritePixels rgba;               // width * height * 4, straight alpha, rows top first
    SpriteOptions options;
    std::uint64_t version = 0;       // bumps when the picture is replaced
    // The painter draws this very picture again (drawn by it, or registered as one it draws):
    // its pixels may be let go once uploaded.
    bool redrawable = false;
    // The pixels were let go (`rgba` is empty until `Repaint`).
    bool released = false;
};

// What a painter draws for a name.
struct PaintedSprite {
    int width = 0;
    int height = 0;
    SpritePixels rgba;
    SpriteOptions options;
};
// Draws the picture of a name, or nothing for a name it does not know.
using SpritePainter = std::function<std::optional<PaintedSprite>(std::string_view name)>;

class SpriteLibrary : public EngineSystem {
public:
    explicit SpriteLibrary(Engine& /*engine*/) {}

    // Registers or replaces a picture. A size or pixel count that does not match is a
    // programming fault of the art code (asserted).
    // `redrawable`: the installed painter draws the same picture for this name (so its
    // pixels may be let go once uploaded).
    const SpriteImage& Register(std::string name, int width, int height, SpritePixels rgba,
                                SpriteOptions options = {}, bool redrawable = false);
    // A picture of one colour (placeholders, plain bars).
    const SpriteImage& RegisterSolid(std::string name, const glm::vec4& color, int size = 4);

    // Draws pictures that are asked for and not registered (replaces the painter; names it
    // could not draw before are tried again with the new one). An empty painter draws nothing.
    void SetPainter(SpritePainter painter);
    bool hasPainter() const { return static_cast<bool>(painter_); }

    // A registered picture, or one the painter draws now (then registered); null otherwise.
    // Drawing fills the library like a cache does, so lookups stay const for the renderers.
    const SpriteImage* Find(std::string_view name) const;
    // True for a registered name and for one the painter can draw (drawn by asking).
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Registered already, without drawing anything.
    bool Registered(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
    std::size_t size() const { return sprites_.size(); }
    // Bumps on every registration: the frontend re-packs its atlas when it changed.
    std::uint64_t revision() const { return revision_; }
    // The registered pictures (not those the painter could still draw), by name.
    std::vector<const SpriteImage*> all() const;

    // Lets go of the library's hold on a redrawable picture's pixels (a frontend that has them
    // on the GPU); nothing for other pictures or without a painter. The release listener
    // hears of each picture let go.
    void ReleasePixels(std::string_view name);
    // A registered picture with its pixels, drawn again by the painter if they were let go
    // (same version: the same picture); null when there is no such picture or the painter no
    // longer draws it at that size (logged).
    const SpriteImage* Repaint(std::string_view name);
    // Told of the pixels a library lets go, so a cache that holds them too can let go as well.
    using PixelsReleased = std::function<void(std::string_view name, const SpritePixels& pixels)>;
    void SetReleaseListener(PixelsReleased listener) { released_ = std::move(listener); }

    // A name that is neither registered nor drawable: logged once as a warning, so a typo in
    // content shows.
    void ReportMissing(std::string_view name);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const SpriteImage& Store(std::string name, int width, int height, SpritePixels rgba,
                             const SpriteOptions& options, bool redrawable) const;
    // The painter's picture of `name`; nothing without a painter or while it is painting.
    std::optional<PaintedSprite> Paint(std::string_view name) const;

    // Mutable: `Find` registers what the painter draws (one thread at a time uses a library:
    // the loading thread while the window opens, then the main loop).
    mutable std::unordered_map<std::string, SpriteImage, Hash, std::equal_to<>> sprites_;
    mutable std::unordered_set<std::string, Hash, std::equal_to<>> cannotDraw_;
    std::unordered_set<std::string, Hash, std::equal_to<>> reportedMissing_;
    mutable std::uint64_t revision_ = 0;
    SpritePainter painter_;
    PixelsReleased released_;
    mutable bool painting_ = false;  // a painter that looks pictures up draws no others meanwhile
};

}  // namespace engine
