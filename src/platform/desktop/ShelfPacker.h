#pragma once
// Rectangle packing in rows ("shelves"): good enough for sprite and glyph pages, where
// pictures of similar heights arrive together.
#include <vector>

namespace engine {

class ShelfPacker {
public:
    ShelfPacker(int width = 0, int height = 0) : width_(width), height_(height) {}
    void Reset(int width, int height) {
        width_ = width;
        height_ = height;
        shelves_.clear();
        nextY_ = 0;
    }
    // Finds room for a w x h block; false when the page is full.
    bool Place(int w, int h, int& x, int& y) {
        if (w > width_ || h > height_) return false;
        for (Shelf& s : shelves_) {
            if (h <= s.height && h * 4 >= s.height * 3 - 8 && s.x + w <= width_) {
                x = s.x;
                y = s.y;
                s.x += w;
                return true;
            }
        }
        if (nextY_ + h > height_) {
            // Last resort: any shelf tall enough, however wasteful.
            for (Shelf& s : shelves_) {
                if (h <= s.height && s.x + w <= width_) {
                    x = s.x;
                    y = s.y;
                    s.x += w;
                    return true;
                }
            }
            return false;
        }
        shelves_.push_back({nextY_, h, w});
        x = 0;
        y = nextY_;
        nextY_ += h;
        return true;
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Shelf {
        int y, height, x;
    };
    int width_, height_;
    int nextY_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
