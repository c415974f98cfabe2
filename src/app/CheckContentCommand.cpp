// `dressup check-content [DIR]`: loads and checks a content folder the way the game does
// at start-up, and prints either a one-line summary or the first fault.
#include <cstdio>

#include "app/Commands.h"
#include "persistence/content/ContentLoader.h"

namespace dressup {

int RunCheckContent(const GlobalOptions& options, const std::vector<std::string>& args) {
    std::filesystem::path dir;
    if (!args.empty() && !args[0].empty()) {
        dir = args[0];
    } else if (!options.contentDir.empty()) {
        dir = options.contentDir;
    } else {
        dir = content::FindContentDir();
    }
    const content::LoadResult result = content::LoadContent(dir);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return 1;
    }
    const auto counts = result.content->Counts();
    std::printf("%s: content ok: %d levels over %d concepts, %d skins, %d hats, %d emojis, %d pets, %d names, %zu "
                "environments\n",
                dir.string().c_str(), counts["levels"].get<int>(), counts["concepts"].get<int>(),
                counts["skins"].get<int>(), counts["hats"].get<int>(), counts["emojis"].get<int>(),
                counts["pets"].get<int>(), counts["names"].get<int>(),
                result.content->enviroment.enviromentElements.size());
    return 0;
}

}  // namespace dressup
