#pragma once
// Draws queued pictures a few per frame, so a scene can ask for its level's garment pictures
// (the costly ones, rendered from their models) at load without a long first frame. A name
// that is already registered is skipped; anything still queued when a picture is needed at
// once can be drawn on the spot with Flush() or art::EnsurePicture.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace content {
class GameContent;
}

namespace art {

class PicturePainter : public engine::Component {
public:
    int picturesPerFrame = 2;  // at most this many drawn in one Update

    void Queue(std::string name);
    // Every garment picture of a level (the selector's options of each slot).
    void QueueLevel(const content::GameContent& content, int level);
    // Draws everything still queued now.
    void Flush();
    std::size_t pending() const { return queue_.size(); }

    void Update() override;

private:
    void DrawNext();
    std::deque<std::string> queue_;
};

// The picture names of a level's garment options, in slot and option order.
std::vector<std::string> LevelPictureNames(const content::GameContent& content, int level);

}  // namespace art
