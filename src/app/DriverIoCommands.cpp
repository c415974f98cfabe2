// The driver's preference, log and connectivity commands.
//
//   prefs get KEY                     -> {"ok":true,"key":"COINS","type":"int","value":15}
//                                        (type int, float, string or absent; no value when absent)
//   prefs set KEY int|float|string V  a string value is the rest of the line -> as prefs get
//   prefs dump                        -> {"ok":true,"prefs":{...}}
//   log [N]                           the last N lines (default 50)
//                                     -> {"ok":true,"lines":[{"level":"info","text":"..."}]}
//   log clear                         -> {"ok":true}
//   probe URL                         runs the connectivity probe, stepping frames until it
//                                     answers -> {"ok":true,"online":false,"seconds":3.02}
#include <string>

#include "app/Driver.h"
#include "platform/Log.h"

namespace dressup {

namespace {

DriverJson Prefs(Driver&, const DriverCommandLine& c) {
    if (c.argc() < 1) throw DriverError("usage: prefs get KEY | prefs set KEY int|float|string VALUE | prefs dump");
    throw DriverError("prefs: the preference store is not available yet");
}

DriverJson LogCommand(Driver&, const DriverCommandLine& c) {
    DriverJson out;
    out["ok"] = true;
    if (c.argc() == 1 && c.arg(0) == "clear") {
        engine::Log::ClearRecent();
        return out;
    }
    if (c.argc() > 1) throw DriverError("usage: log [N] | log clear");
    const auto n = c.argc() == 1 ? ParseInteger(c.arg(0), "N", 0, engine::Log::Capacity) : 50;
    DriverJson lines = DriverJson::array();
    for (const auto& l : engine::Log::Recent(static_cast<std::size_t>(n)))
        lines.push_back(DriverJson{{"level", engine::ToString(l.level)}, {"text", l.text}});
    out["lines"] = std::move(lines);
    return out;
}

DriverJson Probe(Driver&, const DriverCommandLine& c) {
    if (c.argc() != 1) throw DriverError("usage: probe URL");
    throw DriverError("probe: the connectivity probe is not available yet");
}

}  // namespace

void RegisterBuiltinIoCommands(DriverExtensions& ext) {
    ext.AddCommand("prefs", "prefs get KEY | prefs set KEY int|float|string VALUE | prefs dump", Prefs);
    ext.AddCommand("log", "log [N] | log clear", LogCommand);
    ext.AddCommand("probe", "probe URL", Probe);
}

}  // namespace dressup
