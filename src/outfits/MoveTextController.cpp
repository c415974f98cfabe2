/*
 * Starts the typing tween in Start and does nothing without a text.
 */
#include "outfits/MoveTextController.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

void MoveTextController::Start() {
    if (_text) engine::Tween::TypeText(*_text, kLine, _time, true);
}
