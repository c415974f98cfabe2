/*
 * Draws simple option pictures for the stored level and registers them under the names its card
 * gives. RegisterLevelGarmentPictures walks slots and options, pairs each picture name with the
 * look at the same indices, and hands the looks whose names the library lacks to Draw. Draw paints
 * a silhouette chosen by slot through Shape, Circle and Line, which share a 100-unit box with y
 * growing downwards. It does nothing when the library has a painter or no level content is
 * installed.
 */
#include "scenes/gameplay/MatchUiGarmentPictures.h"

#include <vector>

#include "art/Canvas.h"
#include "art/Color.h"
#include "match/LevelManager.h"
#include "persistence/content/GameContent.h"
#include "platform/render/SpriteLibrary.h"

namespace dressup::matchui {

namespace {

using art::Paint;
using V = glm::vec2;
namespace pal = art::palette;

constexpr int kSize = 160;  // drawn at twice this, halved

// Fills `points` (in a 100-unit box) with the garment's colour over an ink outline.
void Shape(art::Canvas& c, std::vector<V> points, const art::Color& fill) {
    // The 100 units span the 320-pixel canvas, so one unit is 3.2 pixels and x = 50 lands on pixel
    // 160, the middle.
    const float u = static_cast<float>(kSize * 2) / 100.0f;
    for (V& p : points) p *= u;
    // The outline goes down first and the fill covers its inner half, so 2.5 of its 5 units stay
    // visible, matching the rim Circle adds to its radius.
    c.StrokePolyline(points, 5.0f * u, Paint::Solid(pal::Ink), true);
    c.FillPolygon(points, Paint::Linear({0, 0}, art::Lighten(fill, 0.18f), {0, static_cast<float>(kSize * 2)}, fill));
}

// The rim is a larger ink disc under the coloured one: r = 13 gives radii of 49.6 and 41.6 pixels.
void Circle(art::Canvas& c, V centre, float r, const art::Color& fill) {
    const float u = static_cast<float>(kSize * 2) / 100.0f;
    c.FillCircle(centre * u, (r + 2.5f) * u, Paint::Solid(pal::Ink));
    c.FillCircle(centre * u, r * u, Paint::Solid(fill));
}

void Line(art::Canvas& c, std::vector<V> points, float width, const art::Color& colour) {
    const float u = static_cast<float>(kSize * 2) / 100.0f;
    for (V& p : points) p *= u;
    c.StrokePolyline(points, width * u, Paint::Solid(colour));
}

art::Image Draw(const content::GarmentLook& look) {
    art::Canvas c(kSize * 2, kSize * 2);
    const art::Color main = look.colors.empty() ? pal::Pink : look.colors[0];
    // A look with one colour gets a darker shade of it as trim; with none, both derive from pink.
    const art::Color trim = look.colors.size() > 1 ? look.colors[1] : art::Darken(main, 0.25f);
    switch (look.slot) {
        case 0:  // top
            Shape(c,
                  {{30, 18},
                   {42, 14},
                   {50, 22},
                   {58, 14},
                   {70, 18},
                   {90, 36},
                   {78, 48},
                   {70, 42},
                   {70, 86},
                   {30, 86},
                   {30, 42},
                   {22, 48},
                   {10, 36}},
                  main);
            Line(c, {{42, 15}, {50, 24}, {58, 15}}, 4, trim);
            break;
        case 1:  // shoes
            // The same shoe twice, not mirrored: the copy shifted by 34 starts at x = 48, where
            // the first one ends.
            for (float dx : {0.0f, 34.0f}) {
                Shape(c, {{14 + dx, 40}, {28 + dx, 40}, {30 + dx, 62}, {46 + dx, 70}, {48 + dx, 80}, {14 + dx, 80}},
                      main);
                Line(c, {{16 + dx, 78}, {46 + dx, 78}}, 5, trim);
            }
            break;
        case 2:  // dress or skirt
            Shape(c, {{38, 12}, {62, 12}, {64, 40}, {86, 88}, {14, 88}, {36, 40}}, main);
            Line(c, {{36, 42}, {64, 42}}, 5, trim);
            break;
        case 3:  // hair
            Circle(c, {50, 44}, 32, main);
            // Order matters here: the locks cover the lower part of the disc, the face goes over
            // both, and the fringe comes last because its tip at y = 40 overlaps the face.
            Shape(c, {{18, 44}, {30, 90}, {42, 60}, {58, 60}, {70, 90}, {82, 44}}, main);
            Circle(c, {50, 54}, 17, pal::Peach);
            Line(c, {{34, 30}, {50, 40}, {66, 30}}, 6, art::Darken(main, 0.2f));
            break;
        case 4:  // trousers
            Shape(c, {{26, 12}, {74, 12}, {80, 88}, {56, 88}, {50, 40}, {44, 88}, {20, 88}}, main);
            Line(c, {{26, 18}, {74, 18}}, 6, trim);
            break;
        case 5:  // glasses
            Line(c, {{12, 42}, {20, 46}}, 5, pal::Ink);
            Line(c, {{80, 46}, {88, 42}}, 5, pal::Ink);
            Line(c, {{42, 48}, {50, 44}, {58, 48}}, 5, pal::Ink);
            // The lens colour is slightly translucent, so the ink disc beneath it darkens the
            // glass.
            Circle(c, {31, 52}, 13, art::WithAlpha(main, 0.85f));
            Circle(c, {69, 52}, 13, art::WithAlpha(main, 0.85f));
            break;
        case 6:  // necklace
            Line(c, {{20, 20}, {26, 46}, {40, 62}, {50, 66}, {60, 62}, {74, 46}, {80, 20}}, 4, trim);
            // Beads sit on the bends of the chain and are drawn after it to cover the joints.
            for (V bead : {V{26, 46}, V{40, 62}, V{60, 62}, V{74, 46}}) Circle(c, bead, 4, main);
            Circle(c, {50, 76}, 9, main);
            break;
        // Also catches every slot number without a case of its own.
        default:  // gloves
            for (float dx : {0.0f, 38.0f}) {
                Shape(c, {{14 + dx, 30}, {40 + dx, 30}, {42 + dx, 70}, {36 + dx, 86}, {18 + dx, 86}, {12 + dx, 70}},
                      main);
                Line(c, {{14 + dx, 34}, {40 + dx, 34}}, 5, trim);
            }
            break;
    }
    // Halving the 320-pixel drawing to 160 smooths its edges.
    return c.ToImageHalf();
}

}  // namespace

void RegisterLevelGarmentPictures(engine::SpriteLibrary& library) {
    // The art draws the level's pictures from the garments' models when they are shown.
    if (library.hasPainter()) return;
    const content::GameContent* installed = content::InstalledContentOrNull();
    // An empty level list must stop here, since the index below is used to subscript it.
    if (!installed || installed->levelsData.empty()) return;
    const int level = StoredLevelIndex(installed->levelsData.size());
    const Cards& card = *installed->levelsData[static_cast<std::size_t>(level)];
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        const auto* pictures = card.pictures(slot);
        if (!pictures) continue;
        for (std::size_t option = 0; option < pictures->size(); ++option) {
            const std::string& name = (*pictures)[option].name;
            const content::GarmentLook* look = card.look(slot, static_cast<int>(option));
            // Has also makes options that share a name draw once: the first registers the picture
            // and later ones skip it.
            if (name.empty() || !look || library.Has(name)) continue;
            art::Image image = Draw(*look);
            library.Register(name, image.width, image.height, std::move(image.rgba));
        }
    }
}

}  // namespace dressup::matchui
