#pragma once
// The level table and the queries every match part asks about the current level. Every
// query reads the stored "CurrentLevelIndex" at each call and works on the effective level
// index: the stored index when it lies in the table, otherwise 0 (the first level).
#include <cstddef>
#include <string>
#include <vector>

#include "match/Cards.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// The stored "CurrentLevelIndex" when it lies in 0..levelCount-1, otherwise 0 (with one
// warning); 0 for an empty table. For builders that work on the installed content's table.
int StoredLevelIndex(std::size_t levelCount);

class LevelManager : public engine::Component {
public:
    static constexpr const char* KeyCurrentLevelIndex = "CurrentLevelIndex";

    static inline engine::Ref<LevelManager> instance;

    // The level table; position is the level index. A new LevelManager takes the installed
    // content's table; a scene builder or a test may replace it before the scene starts.
    std::vector<engine::Ref<Cards>> levelsData;
    std::string levelName;  // the current level's concept title, copied on the first frame

    LevelManager();
    void Awake() override;
    void Start() override;

    int getCurrentLevelIndex() const;
    Cards& getCurrentLevelData() const;
    const std::string& getConceptName() const;
    content::Color32 getConceptColor() const;
    // The option pictures of outfit slot 0..7; for any other slot a list holding one empty
    // entry.
    const std::vector<content::Sprite>& getCurrentLevelSprite(int avatarIndex) const;
    // The points (0..9) of option `id` of slot `avatarIndex`; 0 for a slot outside 0..7 or
    // an option the slot does not have.
    int GetPointItem(int avatarIndex, int id) const;

private:
    std::vector<content::Sprite> _noSprites{content::Sprite{}};
};
