#include "platform/desktop/DesktopInput.h"

#include "platform/Engine.h"
#include "platform/desktop/GlWindow.h"

namespace engine {

bool DesktopInput::Handle(const SDL_Event& /*event*/) { return false; }

void DesktopInput::BeginFrame() {}

}  // namespace engine
