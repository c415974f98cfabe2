#include "platform/desktop/UiRenderer.h"

#include "platform/desktop/SceneRenderer.h"

namespace engine {

bool UiRenderer::Init(std::string* /*error*/) { return true; }

void UiRenderer::Draw(RenderContext& /*ctx*/) { elements_ = 0; }

}  // namespace engine
