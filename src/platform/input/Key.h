#pragma once
// Keyboard keys the game and the text fields read.
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Enter,
    Backspace,
    Escape,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Count
};

const char* ToString(Key key);
// "N", "n", "enter", "Return", "esc", "space", "backspace", "left", "5", ... (any case).
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
