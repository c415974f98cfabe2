#pragma once
// A picture by name. Handles that share one SpriteData see what the desktop frontend fills
// in once (its atlas rectangle and texture); the headless build only keeps the names, which
// is what tests and the automation driver read.
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

struct SpriteData {
    std::string name;
    glm::vec2 pixelSize{0.0f};  // the picture's own size (0: unknown), for preserved aspects
    glm::vec4 border{0.0f};     // sliced pictures: left, bottom, right, top in pixels
    // Filled by the frontend that draws it.
    bool resolved = false;
    unsigned texture = 0;
    glm::vec4 atlasRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1
};

class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name, glm::vec2 pixelSize = glm::vec2(0.0f))
        : data_(std::make_shared<SpriteData>(SpriteData{std::move(name), pixelSize})) {}
    Sprite(const char* name) : Sprite(std::string(name)) {}
    explicit Sprite(std::shared_ptr<SpriteData> data) : data_(std::move(data)) {}

    bool empty() const { return !data_ || data_->name.empty(); }
    explicit operator bool() const { return !empty(); }
    const std::string& name() const {
        static const std::string none;
        return data_ ? data_->name : none;
    }
    SpriteData* data() const { return data_.get(); }
    const std::shared_ptr<SpriteData>& shared() const { return data_; }

    // The same picture: same name (two handles may be made for one picture).
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.name() == b.name(); }

private:
    std::shared_ptr<SpriteData> data_;
};

}  // namespace engine
