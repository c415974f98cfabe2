#pragma once
// Draws queued pictures a few per frame, so a scene can ask for its level's garment pictures
// (the costly ones, rendered from their models) at load without a long first frame. A name
// that is already registered is skipped; a picture needed before its turn is drawn on the
// spot by the library's painter (art::InstallPicturePainter), Flush() or art::EnsurePicture.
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
    int picturesPerFrame = 1;  // at most this many drawn in one Update
    int waitFrames = 2;        // Updates that draw nothing first: the scene's first frames show at once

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
    int waited_ = 0;
};

// The picture names of a level's garment options, in slot and option order.
std::vector<std::string> LevelPictureNames(const content::GameContent& content, int level);

}  // namespace art
