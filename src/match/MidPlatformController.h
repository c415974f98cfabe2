#pragma once
// One outfit station: knows its outfit slot and shows that slot's sign.
#include "platform/Component.h"
#include "platform/Ref.h"

class MidPlatformController : public engine::Component {
public:
    int avatarIndex = 0;
    // Child s + 1 is the sign of outfit slot s; child 0 stays as the template has it.
    engine::Ref<engine::GameObject> avatarHolder;

    void setAvatar(int index);
    int getAvatarIndex() const { return avatarIndex; }
};

// The platform part's own marker; no behaviour.
class PlatformPartController : public engine::Component {};
