/*
 * Spreads costly picture drawing over frames. Names wait in a queue, and once a few idle frames
 * have passed `Update` draws from its front, while `Flush` empties it at once. Both go through
 * `DrawNext`, which uses the content installed when a name is drawn, not when it was queued.
 */
#include "art/PicturePainter.h"

#include "art/PictureRegistry.h"
#include "persistence/content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteLibrary.h"

namespace art {

// An out-of-range level gives an empty list. `itemLooks` sets the number of options; one whose
// sprite is missing or empty gets the generated name instead.
std::vector<std::string> LevelPictureNames(const content::GameContent& c, int level) {
    std::vector<std::string> names;
    if (level < 0 || level >= static_cast<int>(c.levelsData.size())) return names;
    const Cards& cards = *c.levelsData[static_cast<std::size_t>(level)];
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        const std::vector<content::Sprite>* pics = cards.pictures(slot);
        const std::size_t options = cards.itemLooks[static_cast<std::size_t>(slot)].size();
        for (std::size_t k = 0; k < options; ++k)
            names.push_back(pics && k < pics->size() && !(*pics)[k].empty() ? (*pics)[k].name
                                                                            : content::GarmentSpriteName(level, slot, static_cast<int>(k)));
    }
    return names;
}

void PicturePainter::Queue(std::string name) { queue_.push_back(std::move(name)); }

void PicturePainter::QueueLevel(const content::GameContent& c, int level) {
    for (std::string& n : LevelPictureNames(c, level)) queue_.push_back(std::move(n));
}

// The queue must not be empty; both callers check. The name is popped before drawing, so one that
// fails is logged and not retried.
void PicturePainter::DrawNext() {
    const std::string name = std::move(queue_.front());
    queue_.pop_front();
    if (!EnsurePicture(engine().system<engine::SpriteLibrary>(), name, content::InstalledContentOrNull()))
        engine::Log::Warning("art: no picture can be drawn for \"" + name + "\"");
}

void PicturePainter::Flush() {
    while (!queue_.empty()) DrawNext();
}

// With `waitFrames` at 2, the first two calls only count and the third draws. `waited_` is not
// reset, so names queued later do not wait again.
void PicturePainter::Update() {
    if (waited_ < waitFrames) {
        ++waited_;
        return;
    }
    for (int i = 0; i < picturesPerFrame && !queue_.empty(); ++i) DrawNext();
}

}  // namespace art
