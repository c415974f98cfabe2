#pragma once
// One option button of the choice selector: tapping it dresses the player in this option at
// once (the pending pick) and raises `eventClickChose`.
#include "outfits/EventClickChose.h"
#include "platform/Component.h"

class OptionController : public engine::Component {
public:
    int index = 0;         // this button's garment option (0, 1 or 2)
    int currentIndex = 0;  // outfit slot of the open station, written by the selector
    EventClickChose eventClickChose;

    void optionSelected();
    void setCurrentIndex(int value) { currentIndex = value; }
};
