// The driver's preference, log and connectivity commands.
//
//   prefs get KEY                     -> {"ok":true,"key":"COINS","type":"int","value":15}
//                                        (type int, float, string or absent; no value when absent)
//   prefs set KEY int|float|string V  a string value is the rest of the line
//                                     -> as prefs get, plus "stored" (false: memory only)
//   prefs dump                        -> {"ok":true,"store":"memory" or the file,
//                                        "prefs":{"COINS":{"type":"int","value":15,"stored":true}}}
//   log [N]                           the last N lines (default 50)
//                                     -> {"ok":true,"lines":[{"level":"info","text":"..."}]}
//   log clear                         -> {"ok":true}
//   probe [URL]                       runs the connectivity probe (default: the game's echo
//                                     address), stepping frames until it answers
//                                     -> {"ok":true,"online":false,"seconds":3.02}
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>

#include "app/Driver.h"
#include "platform/Log.h"
#include "platform/net/HttpProbe.h"
#include "platform/prefs/PlayerPrefs.h"

namespace dressup {

namespace {

DriverJson PrefValueJson(const engine::PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* f = std::get_if<float>(&value)) {
        // The shortest text that reads back the same float: 0.1, not 0.10000000149011612.
        if (!std::isfinite(*f)) return engine::ValueText(value);
        return std::stod(engine::ValueText(value));
    }
    return std::get<std::string>(value);
}

DriverJson PrefAnswer(const std::string& key) {
    DriverJson out;
    out["ok"] = true;
    out["key"] = key;
    const engine::PrefValue* value = engine::PlayerPrefs::Backend().Find(key);
    if (!value) {
        out["type"] = "absent";
        return out;
    }
    out["type"] = engine::ToString(engine::TypeOf(*value));
    out["value"] = PrefValueJson(*value);
    return out;
}

constexpr const char* kPrefsUsage = "usage: prefs get KEY | prefs set KEY int|float|string VALUE | prefs dump";

DriverJson Prefs(Driver&, const DriverCommandLine& c) {
    if (c.argc() < 1) throw DriverError(kPrefsUsage);
    const std::string& op = c.arg(0);
    if (op == "dump" && c.argc() == 1) {
        DriverJson prefs = DriverJson::object();
        for (const engine::PrefEntry& e : engine::PlayerPrefs::Dump()) {
            DriverJson entry;
            entry["type"] = engine::ToString(e.type());
            entry["value"] = PrefValueJson(e.value);
            entry["stored"] = e.stored;
            prefs[e.key] = std::move(entry);
        }
        DriverJson out;
        out["ok"] = true;
        out["store"] = engine::PlayerPrefs::Backend().Describe();
        out["prefs"] = std::move(prefs);
        return out;
    }
    if (op == "get" && c.argc() == 2) return PrefAnswer(c.arg(1));
    if (op == "set" && c.argc() >= 3) {
        const std::string& key = c.arg(1);
        const std::string& type = c.arg(2);
        bool stored = false;
        if (type == "string") {
            stored = engine::PlayerPrefs::SetString(key, c.Rest(3));  // may be empty or hold spaces
        } else if (c.argc() != 4) {
            throw DriverError("usage: prefs set KEY " + type + " VALUE");
        } else if (type == "int") {
            const auto v = ParseInteger(c.arg(3), "an int value", INT32_MIN, INT32_MAX);
            stored = engine::PlayerPrefs::SetInt(key, static_cast<std::int32_t>(v));
        } else if (type == "float") {
            const double v = ParseFloat(c.arg(3), "a float value");
            if (std::fabs(v) > std::numeric_limits<float>::max())
                throw DriverError("a float value must fit a 32-bit float, got '" + c.arg(3) + "'");
            stored = engine::PlayerPrefs::SetFloat(key, static_cast<float>(v));
        } else {
            throw DriverError("prefs set: the type must be int, float or string, got '" + type + "'");
        }
        DriverJson out = PrefAnswer(key);
        out["stored"] = stored;  // false: kept in memory only (read-only folder, full disk)
        return out;
    }
    throw DriverError(kPrefsUsage);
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

// Owns the probe's routine while the driver waits for it.
class DriverProbeHost : public engine::Component {};

DriverJson Probe(Driver& d, const DriverCommandLine& c) {
    if (c.argc() > 1) throw DriverError("usage: probe [URL]");
    // Without an address: the game's own echo address (--echo-url, $DRESSUP_ECHO_URL).
    const std::string url = c.argc() == 1 ? c.arg(0) : engine::EchoUrl();
    // Only web addresses: the text comes from outside and must not reach other schemes.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
        throw DriverError("probe: the address must start with http:// or https://, got '" + url + "'");

    using Clock = std::chrono::steady_clock;
    engine::Engine& e = d.engine();
    engine::GameObject& host = e.CreateGameObject("DriverProbe");
    e.DontDestroyOnLoad(host);  // a scene load during the wait must not abandon the probe
    bool done = false;
    bool online = false;
    const Clock::time_point start = Clock::now();
    host.AddComponent<DriverProbeHost>().StartCoroutine(engine::ProbeRoutine(url, [&](bool result) {
        done = true;
        online = result;
    }));
    // Frames are paced at real time (at most one per 20 ms) so game time keeps close to the
    // real seconds the network takes; the probe's own time-out ends it after 3 s.
    const auto pace = std::chrono::duration<double>(std::min(e.options().fixedDeltaTime, 0.02));
    const auto guard = std::chrono::seconds(10);
    while (!done && Clock::now() - start < guard) {
        const Clock::time_point frameStart = Clock::now();
        e.StepFixed();
        if (!done) std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(pace));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    e.Destroy(host);  // between frames: at once, which also releases a request still running
    if (!done) throw DriverError("probe: the probe did not answer within 10 s");
    DriverJson out;
    out["ok"] = true;
    out["online"] = online;
    out["seconds"] = Rounded(seconds, 2);
    return out;
}

}  // namespace

void RegisterBuiltinIoCommands(DriverExtensions& ext) {
    ext.AddCommand("prefs", "prefs get KEY | prefs set KEY int|float|string VALUE | prefs dump", Prefs);
    ext.AddCommand("log", "log [N] | log clear", LogCommand);
    ext.AddCommand("probe", "probe [URL]", Probe);
}

}  // namespace dressup
