#pragma once
// The names of the match interface's pictures: tintable white shapes for panels, cards,
// pills and bars (nine-sliced), a few icons, the emoji faces and the judges' badges. The
// art draws them (art/PictureRegistry.h) when first shown.
namespace dressup::matchui {

inline constexpr const char* kRound = "ui/round";  // rounded rectangle, nine-sliced
inline constexpr const char* kCard = "ui/card";    // rounded card with a soft shadow, nine-sliced
inline constexpr const char* kPill = "ui/pill";    // capsule, nine-sliced
inline constexpr const char* kBarBack = "ui/bar";  // thin capsule for the time bar
inline constexpr const char* kStar = "ui/star";    // suggestion mark
inline constexpr const char* kHand = "ui/hand";    // pointing hand
inline constexpr const char* kCoin = "ui/coin";
inline constexpr const char* kGuide = "ui/guide";  // the guide's face on the offer of help
inline constexpr const char* kGlow = "ui/glow";    // soft radial light behind titles
inline constexpr const char* kHeart = "ui/heart";  // the heart counter above the runner

// Emoji faces and their underline, for the finish-line displays.
inline constexpr const char* kFaceSmile = "face/smile";
inline constexpr const char* kFaceSecond = "face/second";
inline constexpr const char* kFaceNormal = "face/normal";
inline constexpr const char* kFaceCry = "face/cry";
inline constexpr const char* kFaceLine = "face/line";
// A judge's number badge: "sign/<n>", for n = 1..kSignBadges.
inline constexpr int kSignBadges = 30;
const char* SignBadgeName(int number);

}  // namespace dressup::matchui
