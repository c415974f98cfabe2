/*
 * Builds the preview scene in code and registers it by name. BuildPreviewScene fills the sky, the
 * props, a walking figure, particles and cameras, then hands the button's particle effect to
 * BuildPreviewUi. After that the small components drive everything from the engine's clock: their
 * Update methods compute positions, angles and fill amounts directly from the current time instead
 * of adding up steps, so a dropped frame causes no drift. Objects refer to one another through Ref
 * handles that are tested before use. ChoosePlayScene registers the preview and picks which scene
 * to show.
 */
#include "scenes/PreviewScene.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/RenderSettings.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PreviewArt.h"

namespace dressup {

namespace {

using engine::MeshHandle;
using preview::Box;
using preview::Cylinder;
using preview::Hex;
using preview::RegisterPreviewSprites;
using preview::Sphere;

// Shared helper for the mesh objects. The position is local to the parent, or to the scene when
// there is none, and the mesh handle is moved into the renderer. Shadow casting is off unless
// asked for; the builder turns it on for the gifts and the figure's parts.
engine::GameObject& Thing(engine::Scene& scene, const char* name, MeshHandle mesh, const glm::vec3& pos,
                          engine::Transform* parent = nullptr, bool shadow = false) {
    engine::GameObject& o = scene.CreateGameObject(name, parent);
    o.transform().setLocalPosition(pos);
    auto& r = o.AddComponent<engine::MeshRenderer>(std::move(mesh));
    r.castShadow = shadow;
    return o;
}

// Walks the figure down the runway and back, bobbing like a run cycle.
class PreviewWalker : public engine::Component {
public:
    // Units per second; with the length below, one way takes 22 / 2.2 = 10 seconds.
    float speed = 2.2f;
    float length = 22.0f;
    void Update() override {
        const float t = engine::Time::time();
        // Folds a steadily growing distance into a there-and-back path. The cycle runs over twice
        // the length, and its second half counts back: at t = 15 the distance is 33, so z is 44 -
        // 33 = 11 and the figure faces 180 degrees.
        const float cycle = std::fmod(t * speed, length * 2.0f);
        const float z = cycle < length ? cycle : length * 2.0f - cycle;
        // The absolute value turns the sine into hops that stay at or above the runway's surface,
        // one about every 0.45 seconds.
        const float bob = std::fabs(std::sin(t * 7.0f)) * 0.08f;
        // Replaces the whole local position each frame, so a position set elsewhere on this object
        // does not last. Offsets belong on its children, which move and turn with it.
        transform().setLocalPosition({-0.8f, bob, z});
        transform().setLocalEulerAngles({0.0f, cycle < length ? 0.0f : 180.0f, 0.0f});
    }
};

// Turns a box slowly, so the lighting is seen to move over its faces.
class PreviewSpinner : public engine::Component {
public:
    // At 40 degrees per second a full turn takes 9 seconds.
    float degreesPerSecond = 40.0f;
    void Update() override {
        transform().setLocalEulerAngles({0.0f, engine::Time::time() * degreesPerSecond, 0.0f});
    }
};

// Switches between the wide and the close camera every few seconds (the brain blends).
class PreviewDirector : public engine::Component {
public:
    // The wide camera stays active throughout; switching is done with the close camera's active
    // flag alone.
    engine::Ref<engine::GameObject> wide, close;
    float period = 5.0f;
    void Update() override {
        // The first period of each pair is wide and the second close: with 5 seconds, t = 7 gives
        // the close view and t = 12, which wraps to 2, the wide one.
        const bool useClose = std::fmod(engine::Time::time(), period * 2.0f) >= period;
        // Comparing with the current state first means SetActive is called when the choice
        // changes, not on every frame.
        if (close && close->activeSelf() != useClose) close->SetActive(useClose);
        if (wide && !wide->activeSelf()) wide->SetActive(true);
    }
};

// Keeps the preview's timer ring and bar moving, and counts the button's presses.
class PreviewUi : public engine::Component {
public:
    // These handles are empty until BuildPreviewUi fills them in, hence the tests before each use.
    engine::Ref<engine::Image> ring, bar;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::ParticleEffect> burst;
    int presses = 0;
    void Update() override {
        const float t = engine::Time::time();
        // Drains from full to empty over 4 seconds, then jumps back to full: at t = 3 a quarter is
        // left.
        if (ring) ring->setFillAmount(1.0f - std::fmod(t, 4.0f) / 4.0f);
        // Shifts the sine from -1..1 into the fill range 0..1; one swing there and back takes
        // about 7 seconds.
        if (bar) bar->setFillAmount(0.5f + 0.5f * std::sin(t * 0.9f));
    }
    // Called by the button's click handler. The count goes up first, so the first press shows
    // "PLAY x1", and it still counts if the label or the effect is gone.
    void Pressed() {
        ++presses;
        engine::Log::Info("preview button pressed " + std::to_string(presses));
        if (label) label->setText("PLAY x" + std::to_string(presses));
        if (burst) burst->Play();
    }
};

// Places a UI rectangle of fixed size. Both anchors get the same point, so the rectangle does not
// stretch with its parent, and pos is measured from that point to the pivot. With the default
// pivot, pos places the rectangle's centre.
engine::RectTransform& Rect(engine::Scene& scene, const char* name, engine::Transform& parent, glm::vec2 anchor,
                            glm::vec2 pos, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
    engine::GameObject& o = scene.CreateGameObject(name, &parent);
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.setAnchors(anchor, anchor);
    rt.setPivot(pivot);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return rt;
}

// Centres a text box on its parent, shifted by pos. Text is taken out of raycasts so that a
// caption lying over a button is not a pointer target of its own.
engine::Text& Label(engine::Scene& scene, const char* name, engine::Transform& parent, const std::string& text,
                    int size, const glm::vec4& color, glm::vec2 pos, glm::vec2 box, bool bold = true) {
    engine::RectTransform& rt = Rect(scene, name, parent, {0.5f, 0.5f}, pos, box);
    auto& t = rt.gameObject().AddComponent<engine::Text>(text, size);
    t.setColor(color);
    t.setBold(bold);
    t.setRaycastTarget(false);
    return t;
}

// Builds the canvas from the outside in, as each rectangle needs its parent's transform. The
// effect must already exist, because a handle to it is stored for the button.
void BuildPreviewUi(engine::Scene& scene, engine::ParticleEffect& burst) {
    const glm::vec4 ink = Hex(0x3b2a4a), pink = Hex(0xff3d8b), lilac = Hex(0xb79cff);
    engine::GameObject& canvasObject = scene.CreateGameObject("PreviewCanvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    // The controller sits on the canvas object, and its remaining handles are set at the end, once
    // the widgets they point to exist.
    auto& ui = canvasObject.AddComponent<PreviewUi>();
    ui.burst = engine::Ref<engine::ParticleEffect>(burst);

    // A coin counter at the top.
    engine::RectTransform& top = Rect(scene, "TopBar", canvasObject.transform(), {1.0f, 1.0f}, {-40.0f, -60.0f},
                                      {330.0f, 110.0f}, {1.0f, 1.0f});
    top.gameObject().AddComponent<engine::Image>(engine::Sprite("preview_panel")).setColor(Hex(0xffffff, 0.92f));
    // The amount is fixed text; nothing updates it. The colour tag tints the star alone, while the
    // number keeps the ink colour.
    Label(scene, "Coins", top.transform(), "<color=#e89a1c>\u2605</color> 1,250", 52, ink, {0.0f, 0.0f}, {300.0f, 100.0f});

    // The panel with the title, a timer ring, a bar and two buttons.
    engine::RectTransform& panel = Rect(scene, "Panel", canvasObject.transform(), {0.5f, 0.0f}, {0.0f, 90.0f},
                                        {940.0f, 560.0f}, {0.5f, 0.0f});
    panel.gameObject().AddComponent<engine::Image>(engine::Sprite("preview_panel")).setColor(Hex(0xffffff, 0.95f));
    Label(scene, "Title", panel.transform(), "Dress up the runner!", 60, ink, {0.0f, 200.0f}, {860.0f, 90.0f});
    Label(scene, "Subtitle", panel.transform(), "Pick an outfit at every <color=#ff3d8b>station</color>", 38,
          Hex(0x6b5a7a), {0.0f, 128.0f}, {860.0f, 60.0f}, false);

    // The ring is three stacked discs: a pale back, a lilac disc with a radial fill, and a smaller
    // disc that hides the middle. With diameters 150 and 104 the visible band is 23 wide.
    engine::RectTransform& ringBack = Rect(scene, "RingBack", panel.transform(), {0.5f, 0.5f}, {-330.0f, -30.0f}, {150.0f, 150.0f});
    ringBack.gameObject().AddComponent<engine::Image>(engine::Sprite("preview_disc")).setColor(Hex(0xf1e8ff));
    engine::RectTransform& ring = Rect(scene, "Ring", ringBack.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
    auto& ringImage = ring.gameObject().AddComponent<engine::Image>(engine::Sprite("preview_disc"));
    ringImage.setColor(lilac);
    ringImage.setType(engine::ImageType::Filled);
    ringImage.setFillMethod(engine::FillMethod::Radial360);
    ringImage.setFillOrigin(engine::kRadialTop);
    ringImage.setRaycastTarget(false);
    // Created after the ring under the same parent, so it comes later among the siblings; the band
    // depends on this disc covering the ring's centre.
    engine::RectTransform& ringHole = Rect(scene, "RingHole", ringBack.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f});
    ringHole.gameObject().AddComponent<engine::Image>(engine::Sprite("preview_disc")).setRaycastTarget(false);
    // A fixed caption: PreviewUi moves the ring's fill but leaves this number alone.
    Label(scene, "RingLabel", ringHole.transform(), "4", 56, ink, {0.0f, 0.0f}, {100.0f, 100.0f});

    engine::RectTransform& barBack = Rect(scene, "BarBack", panel.transform(), {0.5f, 0.5f}, {90.0f, -30.0f}, {600.0f, 54.0f});
    barBack.gameObject().AddComponent<engine::Image>(engine::Sprite("preview_bar")).setColor(Hex(0xf1e8ff));
    // Has the same size as its backing, so a full bar covers the backing exactly and a partial
    // fill lets it show through.
    engine::RectTransform& bar = Rect(scene, "Bar", barBack.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 54.0f});
    auto& barImage = bar.gameObject().AddComponent<engine::Image>(engine::Sprite("preview_bar"));
    barImage.setColor(pink);
    barImage.setType(engine::ImageType::Filled);
    barImage.setFillMethod(engine::FillMethod::Horizontal);
    barImage.setRaycastTarget(false);

    // The tests look this object up by its path, so its name and its place under the panel have to
    // stay as they are.
    engine::RectTransform& btn = Rect(scene, "btnPreview", panel.transform(), {0.5f, 0.5f}, {-170.0f, -190.0f}, {460.0f, 140.0f});
    btn.gameObject().AddComponent<engine::Image>(engine::Sprite("preview_button")).setColor(pink);
    auto& button = btn.gameObject().AddComponent<engine::Button>();
    engine::Text& label = Label(scene, "Label", btn.transform(), "PLAY", 64, Hex(0xffffff), {0.0f, 0.0f}, {440.0f, 120.0f});
    // The handler captures a handle by value, not the local reference, which ends with this
    // function. If the component is gone when a click arrives, the test makes the handler do
    // nothing.
    engine::Ref<PreviewUi> uiRef(ui);
    button.onClick += [uiRef] {
        if (uiRef) uiRef->Pressed();
    };

    engine::RectTransform& locked = Rect(scene, "btnLocked", panel.transform(), {0.5f, 0.5f}, {270.0f, -190.0f}, {300.0f, 140.0f});
    locked.gameObject().AddComponent<engine::Image>(engine::Sprite("preview_button")).setColor(Hex(0x6ee7c8));
    // Shows the disabled look of a button, so no click handler is attached.
    locked.gameObject().AddComponent<engine::Button>().setInteractable(false);
    Label(scene, "Label", locked.transform(), "SHOP", 56, Hex(0xffffff), {0.0f, 0.0f}, {280.0f, 120.0f});

    // Completes the controller: from here on Update can animate the ring and bar, and Pressed can
    // rewrite the caption.
    ui.ring = engine::Ref<engine::Image>(ringImage);
    ui.bar = engine::Ref<engine::Image>(barImage);
    ui.label = engine::Ref<engine::Text>(label);
}

}  // namespace

// Order matters in places: the figure has to exist before the tag, effects and close camera that
// attach to it, and the burst before the UI that refers to it.
void BuildPreviewScene(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Done first so that the picture names used further down are known to the library. Building
    // the scene again with the same library adds nothing twice.
    RegisterPreviewSprites(engine.system<engine::SpriteLibrary>());

    // ---- environment: a soft pastel sky with a warm sun, pink haze in the distance
    auto& rs = engine.system<engine::RenderSettings>();
    // These settings belong to the engine, not to this scene, so fields left out here keep
    // whatever value they had before.
    rs.skybox.name = "Preview Sky";
    rs.skybox.topColor = Hex(0x6fa8ff);
    rs.skybox.horizonColor = Hex(0xffd6e6);
    rs.skybox.bottomColor = Hex(0xe8c9e6);
    rs.skybox.sun = true;
    // The sun drawn in the sky is set apart from the light below, and their z components have
    // opposite signs; changing one does not move the other.
    rs.skybox.sunDirection = {-0.45f, -0.35f, -0.8f};
    rs.skybox.sunColor = Hex(0xfff3d6);
    rs.skybox.sunSize = 0.05f;
    rs.fog = true;
    rs.fogColor = Hex(0xf6d3e4);
    rs.fogStartDistance = 18.0f;
    // The ground's far edge is at z = 120, about 127 units from the wide camera, so it lies past
    // the distance where the fog ends.
    rs.fogEndDistance = 90.0f;
    rs.ambientLight = Hex(0x8a86a8);

    engine::GameObject& sun = scene.CreateGameObject("Sun");
    auto& light = sun.AddComponent<engine::Light>();
    light.direction = {-0.5f, -0.75f, 0.45f};
    light.color = {1.0f, 0.93f, 0.82f};
    light.intensity = 1.05f;
    light.ambientColor = {0.62f, 0.58f, 0.72f};

    // ---- ground, runway, stations
    Thing(scene, "Ground", Box({120.0f, 0.2f, 160.0f}, Hex(0xc9e8c0)), {0.0f, -0.7f, 40.0f});
    // Centred at z = 11 with length 30, it runs from -4 to 26 and so holds the figure's whole walk
    // from 0 to 22. Its top is at y = 0, the figure's foot level.
    engine::GameObject& runway = Thing(scene, "Runway", Box({4.6f, 0.6f, 30.0f}, Hex(0xfff4f8)), {0.0f, -0.3f, 11.0f});
    // Local to the runway, whose top is at 0.3: the stripe spans 0.30 to 0.32, which keeps its
    // upper face clear of the runway's and avoids flicker.
    Thing(scene, "RunwayStripe", Box({0.25f, 0.02f, 30.0f}, Hex(0xff7eb6)), {0.0f, 0.31f, 0.0f}, &runway.transform());
    // Slightly taller than the runway, so the edging stands 0.03 above it, and set 0.03 into its
    // side so no gap shows.
    Thing(scene, "RunwayEdgeL", Box({0.18f, 0.66f, 30.0f}, Hex(0xb79cff)), {-2.36f, 0.0f, 0.0f}, &runway.transform());
    Thing(scene, "RunwayEdgeR", Box({0.18f, 0.66f, 30.0f}, Hex(0xb79cff)), {2.36f, 0.0f, 0.0f}, &runway.transform());
    for (int i = 0; i < 2; ++i) {
        // The arches stand at z = 6 and z = 15, both on the figure's path.
        const float z = 6.0f + static_cast<float>(i) * 9.0f;
        engine::GameObject& arch = scene.CreateGameObject(i == 0 ? "StationArch1" : "StationArch2");
        arch.transform().setLocalPosition({0.0f, 0.0f, z});
        const glm::vec4 c = i == 0 ? Hex(0x7cc8ff) : Hex(0xffc93c);
        Thing(scene, "PostL", Box({0.35f, 3.6f, 0.35f}, c), {-2.5f, 1.8f, 0.0f}, &arch.transform());
        Thing(scene, "PostR", Box({0.35f, 3.6f, 0.35f}, c), {2.5f, 1.8f, 0.0f}, &arch.transform());
        // The beam's underside is at 3.45, below the post tops at 3.6, so the parts overlap and
        // leave no gap.
        Thing(scene, "Beam", Box({5.4f, 0.5f, 0.4f}, Hex(0xffffff)), {0.0f, 3.7f, 0.0f}, &arch.transform());
    }

    // ---- a few gift boxes beside the runway, one turning
    const glm::vec4 giftColors[4] = {Hex(0xff6b6b), Hex(0x6ee7c8), Hex(0xffe066), Hex(0xb79cff)};
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        engine::GameObject& g = Thing(scene, "Gift", Box({0.9f, 0.9f, 0.9f}, giftColors[i]),
                                      {side * 3.6f, -0.15f, 2.0f + static_cast<float>(i) * 4.0f}, nullptr, true);
        // A little wider than the box, so the band shows 0.025 beyond each side. Being a child, it
        // turns along with the gift that spins.
        Thing(scene, "Ribbon", Box({0.95f, 0.2f, 0.95f}, Hex(0xffffff)), {0.0f, 0.1f, 0.0f}, &g.transform());
        if (i == 1) g.AddComponent<PreviewSpinner>();
    }
    // Trees far off, to show the fog.
    for (int i = 0; i < 10; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        engine::GameObject& tree = scene.CreateGameObject("Tree");
        // Trees alternate sides at 8, 11 or 14 units from the middle, with z from 0 to 63, so they
        // reach well into the fog range.
        tree.transform().setLocalPosition({side * (8.0f + static_cast<float>(i % 3) * 3.0f), -0.6f, static_cast<float>(i) * 7.0f});
        Thing(scene, "Trunk", Cylinder(0.25f, 0.2f, 1.4f, Hex(0xa8703f)), {0, 0, 0}, &tree.transform());
        // The crown's half height is 1.3 * 1.2 = 1.56, so it starts at 0.64 and hides the trunk's
        // top at 1.4.
        Thing(scene, "Crown", Sphere(1.3f, Hex(0x5cc96b), {1.0f, 1.2f, 1.0f}), {0, 2.2f, 0}, &tree.transform());
    }

    // ---- the figure: a rounded stand-in with a name tag and a heart over its head
    engine::GameObject& runner = scene.CreateGameObject("Runner");
    // No start position is set on the runner, because the walker writes it on its first Update.
    runner.AddComponent<PreviewWalker>();
    runner.AddComponent<engine::BlobShadow>().radius = 0.55f;
    Thing(scene, "Legs", Box({0.5f, 0.7f, 0.3f}, Hex(0x34407a)), {0.0f, 0.35f, 0.0f}, &runner.transform(), true);
    Thing(scene, "Body", Sphere(0.42f, Hex(0xff7eb6), {1.0f, 1.25f, 0.8f}), {0.0f, 1.05f, 0.0f}, &runner.transform(), true);
    Thing(scene, "Head", Sphere(0.3f, Hex(0xffd2b3)), {0.0f, 1.75f, 0.0f}, &runner.transform(), true);
    // Flattened, and moved up and slightly back from the head's centre, so it covers the crown of
    // the head and leaves the face free.
    Thing(scene, "Hair", Sphere(0.32f, Hex(0x6b3e2e), {1.0f, 0.7f, 1.05f}), {0.0f, 1.88f, -0.04f}, &runner.transform(), true);
    engine::GameObject& tag = scene.CreateGameObject("NameTag", &runner.transform());
    tag.transform().setLocalPosition({0.0f, 2.45f, 0.0f});
    auto& tagText = tag.AddComponent<engine::WorldText>("You", 0.38f);
    tagText.color = Hex(0xffffff);
    engine::GameObject& heart = scene.CreateGameObject("Heart", &runner.transform());
    heart.transform().setLocalPosition({0.0f, 2.95f, 0.0f});
    auto& heartSprite = heart.AddComponent<engine::SpriteRenderer>("preview_heart", glm::vec2(0.45f));
    heartSprite.billboard = true;

    // ---- particles: confetti at the end platform, sparkles that glow (additive)
    engine::GameObject& confetti = scene.CreateGameObject("Confetti");
    // Near the runway's far end, just beyond the point at z = 22 where the figure turns round.
    confetti.transform().setLocalPosition({0.0f, 0.5f, 24.0f});
    engine::ParticleSettings cs;
    cs.looping = true;
    cs.duration = 2.0f;
    // With lifetimes averaging 2 seconds, 60 a second keeps about 120 pieces in the air.
    cs.rate = 60.0f;
    cs.lifetimeMin = 1.6f;
    cs.lifetimeMax = 2.4f;
    cs.speedMin = 3.0f;
    cs.speedMax = 5.5f;
    cs.spreadAngle = 35.0f;
    cs.startSize = 0.22f;
    cs.endSize = 0.12f;
    cs.startColor = Hex(0xffe066);
    // The end colour has zero alpha, so pieces fade out as they turn pink instead of vanishing at
    // once.
    cs.endColor = Hex(0xff3d8b, 0.0f);
    cs.gravity = {0.0f, -4.0f, 0.0f};
    auto& confettiFx = confetti.AddComponent<engine::ParticleEffect>(cs);
    // A child of the runner, so the place where sparkles appear travels with the figure.
    engine::GameObject& sparkles = scene.CreateGameObject("Sparkles", &runner.transform());
    sparkles.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    engine::ParticleSettings ss;
    ss.looping = true;
    ss.rate = 25.0f;
    ss.lifetimeMin = 0.5f;
    ss.lifetimeMax = 0.9f;
    ss.speedMin = 0.4f;
    ss.speedMax = 1.2f;
    ss.spreadAngle = 180.0f;
    ss.emitRadius = 0.5f;
    ss.startSize = 0.16f;
    ss.endSize = 0.02f;
    ss.startColor = Hex(0xfff3b0);
    ss.endColor = Hex(0xff7eb6, 0.0f);
    ss.additive = true;
    sparkles.AddComponent<engine::ParticleEffect>(ss);

    // ---- cameras: a wide view down the runway and a close one on the figure
    engine::GameObject& cam = scene.CreateGameObject("Main Camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 55.0f;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 300.0f;
    // Gives the director's camera changes a blend of 1.5 seconds, well inside its 5 second period,
    // so a blend can finish before the next switch.
    cam.AddComponent<engine::CameraBrain>().defaultBlend.time = 1.5f;

    engine::GameObject& wide = scene.CreateGameObject("VcamWide");
    wide.transform().setLocalPosition({0.0f, 5.2f, -7.0f});
    wide.transform().LookAt({0.0f, 0.5f, 8.0f});
    wide.AddComponent<engine::VirtualCamera>().fieldOfView = 55.0f;
    engine::GameObject& close = scene.CreateGameObject("VcamClose");
    auto& vclose = close.AddComponent<engine::VirtualCamera>();
    vclose.follow = engine::Ref<engine::GameObject>(runner);
    vclose.lookAt = engine::Ref<engine::GameObject>(runner);
    vclose.followOffset = {2.6f, 2.6f, -4.2f};
    // Aims 1.2 above the runner's origin, near the middle of the body, instead of at its feet.
    vclose.lookAtOffset = {0.0f, 1.2f, 0.0f};
    vclose.fieldOfView = 45.0f;
    vclose.followDamping = 0.3f;
    // Starts off to match the first half of the director's cycle, so the preview opens on the wide
    // view.
    close.SetActive(false);
    auto& director = scene.CreateGameObject("Director").AddComponent<PreviewDirector>();
    director.wide = engine::Ref<engine::GameObject>(wide);
    director.close = engine::Ref<engine::GameObject>(close);

    // A burst the button fires.
    engine::GameObject& burst = scene.CreateGameObject("Burst", &runner.transform());
    burst.transform().setLocalPosition({0.0f, 1.2f, 0.0f});
    engine::ParticleSettings bs;
    // Keeps the effect quiet until PreviewUi::Pressed calls Play. With the rate at zero, its
    // particles come from the burst of 60 alone.
    bs.playOnAwake = false;
    bs.duration = 0.2f;
    bs.burstCount = 60;
    bs.rate = 0.0f;
    bs.lifetimeMin = 0.6f;
    bs.lifetimeMax = 1.1f;
    bs.speedMin = 2.0f;
    bs.speedMax = 4.0f;
    bs.spreadAngle = 180.0f;
    bs.startSize = 0.2f;
    bs.endSize = 0.05f;
    bs.startColor = Hex(0xffffff);
    bs.endColor = Hex(0xff7eb6, 0.0f);
    bs.gravity = {0.0f, -3.0f, 0.0f};
    bs.additive = true;
    auto& burstFx = burst.AddComponent<engine::ParticleEffect>(bs);
    (void)confettiFx;

    BuildPreviewUi(scene, burstFx);
}

// Looks the name up first, so repeated calls leave one entry. The preview is added at the moment
// of the call, so the game's scenes come before it only if they were registered earlier.
void RegisterPreviewScene(engine::SceneRegistry& registry) {
    if (!registry.Find(kPreviewSceneName)) registry.Register(kPreviewSceneName, BuildPreviewScene);
}

// The answer depends on what is registered at the time of the call: asked before the game's scenes
// are in, it returns the preview's name.
std::string ChoosePlayScene(engine::SceneRegistry& registry) {
    RegisterPreviewScene(registry);
    return registry.Find("GamePlay") ? "GamePlay" : kPreviewSceneName;
}

}  // namespace dressup
