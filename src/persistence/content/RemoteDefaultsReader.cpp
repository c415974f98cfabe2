// remote_defaults.json: the defaults of the remotely tunable numbers.
#include "persistence/content/ContentReaders.h"

namespace content {

// All ten keys are required and unknown ones are refused, so after a successful read none of the
// struct's built-in values is left unless the file repeats it. Fields are stored one at a time, so
// a range fault leaves the earlier ones already replaced.
void ReadRemoteDefaults(const Node& root, GameContent& into) {
    root.ExpectObject({"resume_ads", "rating_popup", "rating_location", "numberHeartUpdatePerLevel",
                       "numberLoseShowSuggest", "valueBaseBuyHeartUpdate", "valueBaseBuyPrizeUpdate",
                       "valueUpdateBuyPerHeartUpdate", "valueUpdateBuyPerPrizeUpdate", "limitArchivement"});
    auto& d = into.remoteDefaults;
    d.resume_ads = root.Field("resume_ads").Bool();
    d.rating_popup = root.Field("rating_popup").Bool();
    d.rating_location = root.Field("rating_location").Int(1, 100000);
    // Prize targets and the ladder's bar are fractions of these two: never 0.
    d.numberHeartUpdatePerLevel = root.Field("numberHeartUpdatePerLevel").Int(1, 1000000);
    d.numberLoseShowSuggest = root.Field("numberLoseShowSuggest").Int(1, 1000);
    // The four purchase values may be 0 but not negative, unlike the two divisors, which start at
    // 1.
    d.valueBaseBuyHeartUpdate = root.Field("valueBaseBuyHeartUpdate").Int(0, 1000000);
    d.valueBaseBuyPrizeUpdate = root.Field("valueBaseBuyPrizeUpdate").Int(0, 1000000);
    d.valueUpdateBuyPerHeartUpdate = root.Field("valueUpdateBuyPerHeartUpdate").Int(0, 1000000);
    d.valueUpdateBuyPerPrizeUpdate = root.Field("valueUpdateBuyPerPrizeUpdate").Int(0, 1000000);
    d.limitArchivement = root.Field("limitArchivement").Int(1, 100000000);
}

}  // namespace content
