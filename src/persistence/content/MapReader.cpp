// map.json: the fields of the map data, the opponent name pool `Name` among them, and the
// pastel colours `colorDrop`.
#include "persistence/content/ContentReaders.h"

namespace content {

void ReadMap(const Node& root, GameContent& into) {
    root.ExpectObject({"colorNamePartner", "colorNameEnemy", "numberMaxRevival", "timeImortal", "timeFollowPlayer",
                       "speedReduce", "Name", "timeFreezee", "colorDrop"});
    auto& map = into.dataMapScriptable;
    map.colorNamePartner = root.Field("colorNamePartner").FloatColor();
    map.colorNameEnemy = root.Field("colorNameEnemy").FloatColor();
    map.numberMaxRevival = root.Field("numberMaxRevival").Int(0, 1000);
    map.timeImortal = root.Field("timeImortal").Float(0.0f, 3600.0f);
    map.timeFollowPlayer = root.Field("timeFollowPlayer").Float(0.0f, 3600.0f);
    map.speedReduce = root.Field("speedReduce").Float(0.0f, 100.0f);
    map.timeFreezee = root.Field("timeFreezee").Float(0.0f, 3600.0f);

    const Node name = root.Field("Name");
    map.Name = name.String(1, 100000);
    // Names are split at every comma with no trimming, so a blank next to a comma would
    // show on the name tag; two commas in a row give an empty name, which is allowed.
    bool anyName = false;
    const std::vector<std::string> names = SplitNamePool(map.Name);
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& entry = names[index];
        if (entry.empty()) continue;
        anyName = true;
        if (entry.front() == ' ' || entry.back() == ' ')
            name.Fail("name " + std::to_string(index) + " \"" + entry + "\" has a blank next to a comma");
    }
    if (!anyName) name.Fail("the name pool holds no name");

    const Node drop = root.Field("colorDrop");
    const std::size_t n = drop.ExpectArray(1, 64);
    into.colorDrop.clear();
    for (std::size_t i = 0; i < n; ++i) into.colorDrop.push_back(drop.At(i).HexColor());
}

}  // namespace content
