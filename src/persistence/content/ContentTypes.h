#pragma once
// Small value types shared by the content records: colours and named pictures.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace content {

using Color = glm::vec4;      // r, g, b, a floats in 0..1
using Color32 = glm::u8vec4;  // r, g, b, a bytes

// A picture by name. The art module draws the picture of a name from the look descriptor
// registered under that name (GameContent::Find...Look); an empty name is no picture.
struct Sprite {
    std::string name;

    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace content
