// environments.json: {"enviromentElements": [set-up, ...]}, set-up i going with scene
// object i of the environment manager.
#include "persistence/content/ContentReaders.h"

namespace content {

// Replaces the environment list with the one in the file. A set-up is built in a local and moved
// in only when complete, but a fault in a later one leaves the earlier ones in the list.
void ReadEnvironments(const Node& root, GameContent& into) {
    root.ExpectObject({"enviromentElements"});
    const Node list = root.Field("enviromentElements");
    const std::size_t n = list.ExpectArray(1, 100);
    auto& out = into.enviroment.enviromentElements;
    out.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Node node = list.At(i);
        node.ExpectObject({"nameEnvi", "id", "skyMaterial", "colorShadow", "colorFog", "decor"});
        EnviromentElement e;
        e.nameEnvi = node.Field("nameEnvi").String(1, 40);
        const Node id = node.Field("id");
        e.id = id.Int(0, 100);
        // FindPicture uses the number of a sky name as an index into this list, so ids have to run
        // 0, 1, 2 without gaps.
        if (static_cast<std::size_t>(e.id) != i)
            id.Fail("id must equal the set-up's position " + std::to_string(i) + ", is " + std::to_string(e.id));
        e.skyMaterial = ReadSkyMaterial(node.Field("skyMaterial"));
        // Has to follow the line above, which replaces the whole material and would overwrite the
        // name.
        e.skyMaterial.name = SkySpriteName(e.id);
        e.colorShadow = node.Field("colorShadow").FloatColor();
        e.colorFog = node.Field("colorFog").FloatColor();
        const Node decor = node.Field("decor");
        const std::size_t d = decor.ExpectArray(0, 16);
        // Decor is optional in number, not as a field: an empty array passes, a missing one fails.
        for (std::size_t k = 0; k < d; ++k) e.look.decor.push_back(ReadDecorLook(decor.At(k)));
        out.push_back(std::move(e));
    }
}

}  // namespace content
