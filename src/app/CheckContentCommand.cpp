#include <cstdio>

#include "app/Commands.h"

namespace dressup {
int RunCheckContent(const GlobalOptions& /*options*/, const std::vector<std::string>& /*args*/) {
    std::fprintf(stderr, "dressup: this command is not built yet\n");
    return 2;
}
}  // namespace dressup
