/*
 * Converts keys to names and back, using enum arithmetic for letters and digits and a table for
 * the rest. The arithmetic needs A to Z and Num0 to Num9 to stay unbroken and in order in the
 * enum.
 */
#include "platform/input/Key.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {
struct Named {
    const char* name;
    Key key;
};
// ToString returns the first entry for a key, so Enter must stay before Return and Escape before
// Esc. The second names are only accepted as input.
const Named kNamed[] = {
    {"Space", Key::Space},   {"Enter", Key::Enter}, {"Return", Key::Enter}, {"Backspace", Key::Backspace},
    {"Escape", Key::Escape}, {"Esc", Key::Escape},  {"Tab", Key::Tab},      {"Delete", Key::Delete},
    {"Left", Key::Left},     {"Right", Key::Right}, {"Up", Key::Up},        {"Down", Key::Down}};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

const char* ToString(Key key) {
    static const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return letters[k - static_cast<int>(Key::A)];
    if (key >= Key::Num0 && key <= Key::Num9) return digits[k - static_cast<int>(Key::Num0)];
    for (const Named& n : kNamed)
        if (n.key == key) return n.name;
    // Key::Unknown and Key::Count end up here.
    return "Unknown";
}

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // For example, "n" becomes 'N', which is 13 past 'A', and so gives Key::N.
        if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
        if (c == ' ') return Key::Space;
        return std::nullopt;
    }
    // An empty name also comes this way and matches nothing.
    const std::string lower = Lower(name);
    for (const Named& n : kNamed)
        if (Lower(n.name) == lower) return n.key;
    return std::nullopt;
}

}  // namespace engine
