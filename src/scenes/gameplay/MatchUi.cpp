#include "scenes/gameplay/MatchUi.h"

#include "platform/Scene.h"

namespace dressup {

void BuildMatchUi(engine::Scene& /*scene*/) {}

void BuildMatchManagers(engine::Scene& /*scene*/) {}

}  // namespace dressup
