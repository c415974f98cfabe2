/*
 * Turns a number into a badge picture name, clamped to 0..kSignBadges (31 gives "sign/30"); the
 * table is static, so returned pointers stay valid.
 */
#include "scenes/gameplay/MatchUiSkin.h"

#include <string>
#include <vector>


namespace dressup::matchui {

const char* SignBadgeName(int number) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int n = 0; n <= kSignBadges; ++n) v.push_back("sign/" + std::to_string(n));
        return v;
    }();
    if (number < 0) number = 0;
    if (number > kSignBadges) number = kSignBadges;
    return names[static_cast<std::size_t>(number)].c_str();
}

}  // namespace dressup::matchui
