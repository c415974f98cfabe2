/*
 * Builds the meshes the match scene shows and keeps them in function-local statics: the first
 * request for a key builds a model through the art functions, and later ones get the stored
 * result. Skins, scenery, signs and ground are keyed by their look or number, while the finish
 * line, gloves, hammer and gun have one fixed mesh each. The environment builder takes its props
 * from the decor cache and merges them into larger pieces. AddMesh and AddScenery then turn
 * handles into child objects with renderers. No entry is ever erased, so returned references stay
 * valid as the caches grow.
 */
#include "scenes/gameplay/MatchVisualsArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>

#include "art/Decor.h"
#include "art/Primitives.h"
#include "art/Props.h"
#include "art/Runway.h"
#include "art/RunwayArt.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace dressup::gameplay::visuals {

namespace {

// Turns a colour into cache key text with four decimals, so colours that agree to four places
// share one cached model. For example (1, 0.5, 0, 1) becomes "1.0000,0.5000,0.0000,1.0000": 27
// characters, which fits the buffer with its terminator.
std::string Hex(const content::Color& c) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.4f,%.4f,%.4f,%.4f", static_cast<double>(c.x), static_cast<double>(c.y),
                  static_cast<double>(c.z), static_cast<double>(c.w));
    return buf;
}

// Everything that shapes a skin's body (the label does not).
std::string SkinKey(const content::SkinLook& l) {
    // A look field that starts to affect the skeleton, body or base garments must be added here
    // too, or two different skins would share whichever rig was built first.
    return Hex(l.skinTone) + "|" + l.hairStyle + "|" + Hex(l.hairColor) + "|" + Hex(l.eyeColor) + "|" +
           Hex(l.baseTopColor) + "|" + Hex(l.baseBottomColor) + "|" + Hex(l.baseShoesColor) + "|" + l.build;
}

// An empty mesh leaves its handle null, which AddScenery and the environment merge read as
// "nothing to draw".
SceneryHandles Handles(art::SceneryModel&& m) {
    SceneryHandles h;
    if (!m.body.indices.empty()) h.body = art::Share(std::move(m.body));
    if (!m.glow.indices.empty()) h.glow = art::Share(std::move(m.glow));
    return h;
}

// The frame colour of each outfit slot's sign, so the stations read apart at a glance.
constexpr art::Color kSlotColors[content::kOutfitSlotCount] = {
    art::palette::HotPink, art::palette::Sky,  art::palette::Lilac, art::palette::Peach,
    art::palette::Mint,    art::palette::Gold, art::palette::Coral, art::palette::Pink,
};

}  // namespace

const RigAsset& RigFor(const content::SkinLook& look) {
    static std::map<std::string, std::unique_ptr<RigAsset>> cache;
    // A new key creates a null slot here, which the test below takes as "not built yet".
    auto& slot = cache[SkinKey(look)];
    if (!slot) {
        slot = std::make_unique<RigAsset>();
        // Skeleton, body and garments all take the same metrics, so the parts fit the bones they
        // are bound to.
        const art::BodyMetrics metrics = art::MetricsForBuild(look.build);
        slot->skeleton = art::MakeSkeleton(metrics);
        slot->body = art::BuildBody(look, metrics);
        slot->base = art::BuildBaseGarments(look, metrics);
    }
    return *slot;
}

const SceneryHandles& PlatformPartArt() {
    static const SceneryHandles art = Handles(art::PlatformPart());
    return art;
}

const SceneryHandles& EndPlatformArt() {
    static const SceneryHandles art = Handles(art::EndPlatform());
    return art;
}

const SceneryHandles& CatwalkStretchArt(float length) {
    static std::map<float, SceneryHandles> cache;
    auto it = cache.find(length);
    // The key is the exact float, so two lengths that differ only by rounding each get their own
    // mesh.
    if (it == cache.end()) it = cache.emplace(length, Handles(art::CatwalkStretch(length))).first;
    return it->second;
}

const SceneryHandles& StartPadArt(const content::Color& balloons) {
    static std::map<std::string, SceneryHandles> cache;
    const std::string key = Hex(balloons);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Handles(art::StartPad(kStartPadLength, {}, balloons))).first;
    return it->second;
}

const SceneryHandles& DecorArt(std::string_view kind, const content::Color& color, int variant, bool far) {
    static std::map<std::string, SceneryHandles> cache;
    // The close and far models of one prop differ only by the suffix, so they are cached side by
    // side.
    const std::string key = std::string(kind) + "|" + Hex(color) + "|" + std::to_string(variant) + (far ? "|far" : "");
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, Handles(far ? art::DecorFarModel(kind, color, variant) : art::DecorModel(kind, color, variant))).first;
    return it->second;
}

const EnvironmentArt& EnvironmentDecorArt(const content::EnvironmentLook& look, int id, float runwayLength) {
    static std::map<std::string, std::unique_ptr<EnvironmentArt>> cache;
    // The id and the runway length both go into LayoutDecor, so they belong in the key along with
    // the decor: set-ups with equal decor but different ids keep separate scenery.
    std::string key = std::to_string(id) + "|" + std::to_string(runwayLength);
    for (const content::DecorLook& d : look.decor) key += "|" + d.kind + Hex(d.color) + std::to_string(d.count);
    auto& slot = cache[key];
    if (slot) return *slot;
    slot = std::make_unique<EnvironmentArt>();
    // Pieces of 8 units along the runway from behind the start, one each for the left side,
    // the middle (over the catwalk) and the right side: the renderer culls whole meshes, and
    // the follow camera's narrow view leaves out what is beside and behind it.
    constexpr float kStretch = 8.0f, kFrom = -40.0f, kMiddle = 1.5f;
    // Each piece comes close and far (index 0 and 1).
    std::vector<std::array<std::array<art::SceneryModel, 2>, 3>> stretches;
    // Finds the piece for a position, growing the list as needed: z = 0 gives floor(40 / 8) =
    // stretch 5, and anything behind -40 falls into stretch 0. The returned reference must be used
    // before the next call, because a resize can move the pieces.
    const auto into = [&](const glm::vec3& at, int far) -> art::SceneryModel& {
        const std::size_t i = static_cast<std::size_t>(std::max(0.0f, std::floor((at.z - kFrom) / kStretch)));
        if (stretches.size() <= i) stretches.resize(i + 1);
        return stretches[i][at.x < -kMiddle ? 0 : (at.x > kMiddle ? 2 : 1)][static_cast<std::size_t>(far)];
    };
    // The runners line up on a round pad before the first segment, under balloons in the
    // set-up's brightest colour.
    content::Color balloons = art::palette::Pink;
    // Near-white colours are passed over: of two decor colours with luma 0.85 and 0.95, only the
    // first can win. Pink stays if nothing brighter qualifies.
    for (const content::DecorLook& d : look.decor)
        if (art::Luma(d.color) > art::Luma(balloons) && art::Luma(d.color) < 0.9f) balloons = d.color;
    const glm::mat4 padAt = glm::translate(glm::mat4(1.0f), -kPartArtOffset);
    for (int far : {0, 1}) {
        // The scope affects models built while it lives, so the pad is built inside it.
        // StartPadArt would not do here: its key holds no detail level, so close and far would get
        // the same cached pad.
        const art::DetailScope detail(far ? 0.5f : 1.0f);
        const art::SceneryModel pad = art::StartPad(kStartPadLength, {}, balloons);
        into(-kPartArtOffset, far).body.Append(pad.body, padAt);
        into(-kPartArtOffset, far).glow.Append(pad.glow, padAt);
    }
    for (const art::DecorPlacement& p : art::LayoutDecor(look, runwayLength, static_cast<std::uint32_t>(id) + 1u)) {
        // Three variants per kind keep the scenery varied while the models stay shared.
        const glm::mat4 at = glm::translate(glm::mat4(1.0f), p.position) *
                             glm::mat4_cast(engine::QuatFromEuler(glm::vec3(0.0f, p.yawDegrees, 0.0f))) *
                             glm::scale(glm::mat4(1.0f), glm::vec3(p.scale));
        for (int far : {0, 1}) {
            const SceneryHandles& model = DecorArt(p.kind, p.color, p.variant % 3, far != 0);
            // A prop goes whole into the piece its origin falls in, so its mesh may reach beyond
            // that stretch.
            art::SceneryModel& piece = into(p.position, far);
            if (model.body) piece.body.Append(*model.body, at);
            if (model.glow) piece.glow.Append(*model.glow, at);
        }
    }
    static constexpr const char* kSides[] = {"left", "middle", "right"};
    for (std::size_t i = 0; i < stretches.size(); ++i)
        for (std::size_t side = 0; side < 3; ++side) {
            std::array<SceneryHandles, 2> h;
            for (std::size_t far = 0; far < 2; ++far) {
                art::SceneryModel& piece = stretches[i][side][far];
                // Stretch 4 on the left gives "decor_4_left" and "decor_lights_4_left", with
                // "_far" added for the far pair.
                const std::string suffix = std::to_string(i) + "_" + kSides[side] + (far ? "_far" : "");
                piece.body.name = "decor_" + suffix;
                piece.glow.name = "decor_lights_" + suffix;
                h[far] = Handles(std::move(piece));
            }
            // The close model decides for both. Pushing both or neither keeps pieces[i] and
            // farPieces[i] paired, though i no longer equals the stretch number once an empty
            // piece is skipped.
            if (!h[0].body && !h[0].glow) continue;
            slot->pieces.push_back(std::move(h[0]));
            slot->farPieces.push_back(std::move(h[1]));
        }
    return *slot;
}

engine::MeshHandle GroundArt(const content::Color& color) {
    static std::map<std::string, engine::MeshHandle> cache;
    engine::MeshHandle& m = cache[Hex(color)];
    if (!m) m = art::Share(art::TiledGround(color, 60.0f, -60.0f, 180.0f));
    return m;
}

// A slot outside the range gets the first slot's colour instead of reading past the table.
engine::MeshHandle StationSignArt(int slot) {
    static std::map<int, engine::MeshHandle> cache;
    engine::MeshHandle& m = cache[slot];
    if (!m)
        m = art::Share(art::StationSignBoard(kSlotColors[slot >= 0 && slot < content::kOutfitSlotCount ? slot : 0]));
    return m;
}

engine::MeshHandle FinishLineArt() {
    static const engine::MeshHandle mesh = [] {
        // A chequered band across the stage with a gold lip at both edges.
        engine::Mesh m;
        m.name = "finish_line";
        const int columns = 14, rows = 2;
        const float width = art::kRunwayWidth + 0.6f, cell = width / static_cast<float>(columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const art::Color colour = (r + c) % 2 ? art::palette::Ink : art::palette::White;
                // Centres the band on the origin: the first column lies half a cell inside the
                // left edge, and the two rows sit at -0.5 and +0.5 cells.
                const glm::vec3 at((static_cast<float>(c) + 0.5f) * cell - width * 0.5f, 0.0f,
                                   (static_cast<float>(r) + 0.5f - static_cast<float>(rows) * 0.5f) * cell);
                // Two centimetres high: only the tops show.
                m.Append(art::BoxFaces(glm::vec3(cell, 0.02f, cell), colour, art::kFaceTop), glm::translate(glm::mat4(1.0f), at));
            }
        // Two rows reach one cell either way from the middle; the extra 0.03 is half the lip's
        // depth, so the lip begins where the squares end.
        for (float side : {-1.0f, 1.0f})
            m.Append(art::BoxFaces(glm::vec3(width, 0.03f, 0.06f), art::palette::Gold, art::kFaceTop | art::kFaceFront | art::kFaceBack),
                     glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.005f, side * (cell * rows * 0.5f + 0.03f))));
        return art::Share(std::move(m));
    }();
    return mesh;
}

// The first call builds both gloves, whichever side is asked for.
engine::MeshHandle BoxingGloveArt(bool left) {
    static const engine::MeshHandle l = art::Share(art::BoxingGlove(true));
    static const engine::MeshHandle r = art::Share(art::BoxingGlove(false));
    return left ? l : r;
}

engine::MeshHandle HammerArt() {
    static const engine::MeshHandle m = art::Share(art::Hammer());
    return m;
}

engine::MeshHandle GunArt() {
    static const engine::MeshHandle m = art::Share(art::Gun());
    return m;
}

engine::GameObject& AddMesh(engine::GameObject& parent, std::string name, engine::MeshHandle mesh, bool castShadow,
                            bool unlit) {
    engine::GameObject& o = parent.scene().CreateGameObject(std::move(name), &parent.transform());
    auto& r = o.AddComponent<engine::MeshRenderer>(std::move(mesh));
    r.castShadow = castShadow;
    r.unlit = unlit;
    return o;
}

engine::GameObject& AddScenery(engine::GameObject& parent, std::string name, const SceneryHandles& art) {
    engine::GameObject& o = parent.scene().CreateGameObject(std::move(name), &parent.transform());
    if (art.body) o.AddComponent<engine::MeshRenderer>(art.body);
    // Body and glow sit on one object, so switching it on or off, as the close and far scenery
    // does, takes both along. With both handles null the object still exists, and callers can
    // place it as usual.
    if (art.glow) o.AddComponent<engine::MeshRenderer>(art.glow).unlit = true;
    return o;
}

}  // namespace dressup::gameplay::visuals
