#pragma once
// The option button's event: raised with the option number when the option is chosen.
#include "platform/Event.h"

class EventClickChose : public engine::Event<int> {};
