/*
 * Copies name and colour once at start, and leaves the text as it is when the label or
 * LevelManager is missing.
 */
#include "outfits/ConceptUiController.h"

#include "match/LevelManager.h"
#include "platform/Color.h"
#include "platform/ui/Text.h"

void ConceptUiController::Start() {
    if (!conceptName || !LevelManager::instance) return;
    conceptName->setText(LevelManager::instance->getConceptName());
    const content::Color32 c = LevelManager::instance->getConceptColor();
    conceptName->setColor(engine::colors::FromBytes(c.r, c.g, c.b, c.a));
}
