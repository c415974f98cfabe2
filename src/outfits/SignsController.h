#pragma once
// One judge's sign: its children are the number badges, child k showing the number k + 1.
// Showing a number drops the sign to the ground at once and raises it again.
#include "platform/Component.h"

class SignsController : public engine::Component {
public:
    float yPos = 1.3f;      // world height of a raised sign
    int selectedBadge = 0;  // child index of the badge shown last

    void Start() override;
    // Shows number `outfitScore` (`isPopUpMode` has no effect). A number past the last badge
    // shows the last badge; 0 or less shows the first.
    void updatePopUpState(bool isPopUpMode, int outfitScore);
};
