#pragma once
// The defaults of the remotely tunable numbers (assets/data/remote_defaults.json), with the
// game's built-in values. The remote configuration starts from these and may replace them.
#include <cstdint>

namespace content {

struct RemoteConfigDefaults {
    bool resume_ads = false;
    bool rating_popup = false;
    std::int32_t rating_location = 5;              // shown level that offers the rating prompt
    std::int32_t numberHeartUpdatePerLevel = 200;  // hearts per prize step (never 0: targets divide by it)
    std::int32_t numberLoseShowSuggest = 2;        // losses in a row that bring the tutorial hint
    std::int32_t valueBaseBuyHeartUpdate = 20;
    std::int32_t valueBaseBuyPrizeUpdate = 20;
    std::int32_t valueUpdateBuyPerHeartUpdate = 1;
    std::int32_t valueUpdateBuyPerPrizeUpdate = 2;
    std::int32_t limitArchivement = 500;           // ranking points that complete the ladder (never 0)
};

}  // namespace content
