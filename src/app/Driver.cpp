/*
 * Turns one line of text into one JSON answer. `Parse` splits the line into words, `Execute` looks
 * the first word up in the extension registry and runs its function, and failures thrown as
 * exceptions become answers with "ok" false. Commands get the driver back as an argument and use
 * its helpers to find objects and to step the engine. The argument parsers throw `DriverError` on
 * bad input, so a command needs no error path of its own.
 */
#include "app/Driver.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/Log.h"

namespace dressup {

namespace {
// Carriage return counts as blank, so input with CRLF line ends gives the same words as input with
// plain newlines.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string TrimRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}
}  // namespace

// ---- command lines

DriverCommandLine DriverCommandLine::Parse(std::string_view line) {
    DriverCommandLine c;
    // Keeps the untouched text beside the words: `offsets` index into it, which lets `Rest` and
    // `Middle` return names with their inner spacing intact.
    c.line = std::string(line);
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        c.words.emplace_back(line.substr(start, i - start));
        c.offsets.push_back(start);
    }
    return c;
}

// Argument `i` is word `i + 1`, since word 0 is the command. For "get Main  Menu", `Rest(0)`
// starts at offset 4 and gives "Main  Menu" with both spaces. Empty when there is no such
// argument.
std::string DriverCommandLine::Rest(std::size_t i) const {
    if (i + 1 >= words.size()) return {};
    return TrimRight(std::string_view(line).substr(offsets[i + 1]));
}

// Like `Rest`, but stops before the last `keepLast` words. In "wait-active Main Menu 5" the words
// start at 0, 12, 17 and 22, so `Middle(0, 1)` cuts 12 to 22 and trims it to "Main Menu".
std::string DriverCommandLine::Middle(std::size_t i, std::size_t keepLast) const {
    if (i + 1 + keepLast >= words.size()) return {};
    const std::size_t from = offsets[i + 1];
    const std::size_t to = offsets[words.size() - keepLast];
    return TrimRight(std::string_view(line).substr(from, to - from));
}

// ---- extension registry

void DriverExtensions::AddStateProvider(std::string name, std::string scene, StateProviderFn fn) {
    // A name already registered is replaced in its place, so names stay unique and the order of
    // the providers, which is the order they run in, does not change.
    for (auto& p : state_)
        if (p.name == name) {
            p = {std::move(name), std::move(scene), std::move(fn)};
            return;
        }
    state_.push_back({std::move(name), std::move(scene), std::move(fn)});
}

void DriverExtensions::AddGetFields(std::string name, GetFieldsFn fn) {
    for (auto& f : fields_)
        if (f.name == name) {
            f = {std::move(name), std::move(fn)};
            return;
        }
    fields_.push_back({std::move(name), std::move(fn)});
}

// Replaces by name as well, so a later registration can override an earlier command while keeping
// its position in the `help` list.
void DriverExtensions::AddCommand(std::string name, std::string usage, CommandFn fn) {
    for (auto& c : commands_)
        if (c.name == name) {
            c = {std::move(name), std::move(usage), std::move(fn)};
            return;
        }
    commands_.push_back({std::move(name), std::move(usage), std::move(fn)});
}

const DriverExtensions::Command* DriverExtensions::FindCommand(std::string_view name) const {
    for (const auto& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

// ---- driver

Driver::Driver(engine::Engine& engine) : engine_(engine) {
    // Built-ins come first, so an extension that registers the same name wins.
    RegisterBuiltinDriverCommands(extensions_);
    RegisterDriverExtensions(extensions_);
}

bool Driver::IsCommand(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    return i < line.size() && line[i] != '#';
}

// Exceptions derived from `std::exception` do not leave this method. What a command did before
// throwing, such as frames already stepped, is not undone.
DriverJson Driver::Execute(std::string_view line) {
    const DriverCommandLine command = DriverCommandLine::Parse(line);
    auto fail = [](const std::string& message) {
        DriverJson out;
        out["ok"] = false;
        out["error"] = message;
        return out;
    };
    if (command.words.empty()) return fail("empty command");
    const DriverExtensions::Command* c = extensions_.FindCommand(command.words[0]);
    if (!c) return fail("unknown command '" + command.words[0] + "' (help lists the commands)");
    try {
        DriverJson answer = c->fn(*this, command);
        // A command that returns null or another non-object still gets a valid answer,
        // {"ok":true}.
        if (!answer.is_object()) answer = DriverJson::object();
        // An answer that sets "ok" itself goes out unchanged, which also lets a command report
        // false without throwing.
        if (answer.contains("ok")) return answer;
        // Put "ok" first whatever the command wrote.
        DriverJson out;
        out["ok"] = true;
        for (auto& [k, v] : answer.items()) out[k] = v;
        return out;
    } catch (const DriverError& e) {
        return fail(e.what());
    } catch (const std::exception& e) {
        // Errors other than `DriverError` carry no hint of their source, so the command word is
        // put in front.
        return fail(command.words[0] + ": " + e.what());
    }
}

// The indent of -1 puts the whole answer on one line, and newlines inside strings are escaped, so
// a caller can treat each line as one complete answer.
std::string Driver::ExecuteLine(std::string_view line) {
    // Replace rather than throw on invalid UTF-8 coming from names or log lines.
    return Execute(line).dump(-1, ' ', false, DriverJson::error_handler_t::replace);
}

void Driver::AddSceneFields(DriverJson& out) const {
    const engine::Scene& scene = engine_.activeScene();
    out["scene"] = scene.name();
    // Counted from the load of the active scene, whereas "frame" is the engine's own counter and
    // is not made relative to the scene.
    out["time"] = Rounded(engine_.time().time - scene.loadTime());
    out["frame"] = engine_.time().frameCount;
}

engine::GameObject* Driver::FindObject(std::string_view nameOrPath, bool activeOnly) const {
    if (engine::GameObject* g = engine_.Find(nameOrPath)) return g;
    if (activeOnly) return nullptr;
    engine::GameObject* found = nullptr;
    engine_.ForEachScene([&](engine::Scene& s) {
        // The loop over the scenes has no early exit, so this test keeps the first match from
        // being overwritten by a later scene.
        if (!found) found = s.Find(nameOrPath);
    });
    return found;
}

engine::GameObject& Driver::RequireActiveObject(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) throw DriverError("an object name or path is needed");
    if (engine::GameObject* g = FindObject(nameOrPath, true)) return *g;
    // The second, wider lookup only picks the message: the object exists but is inactive, or it is
    // not there.
    if (FindObject(nameOrPath, false))
        throw DriverError("'" + std::string(nameOrPath) + "' is hidden (not active in the hierarchy)");
    throw DriverError("no object '" + std::string(nameOrPath) + "' in the scene");
}

// Time is stepped in whole frames, so it can run past the limit: 0.05 s with a 0.02 s step ends at
// 0.06. With 0 seconds `done` is tested once and no frame runs.
bool Driver::StepUntil(double seconds, const std::function<bool()>& done) {
    const double start = engine_.time().unscaledTime;
    for (;;) {
        if (done()) return true;
        // The tolerance absorbs rounding in the summed steps; a total that lands a hair under
        // `seconds` would otherwise cost one extra frame.
        if (engine_.time().unscaledTime - start >= seconds - 1e-9) return false;
        engine_.StepFixed();
    }
}

// ---- argument parsing and display helpers

double ParseFloat(const std::string& text, const char* what) {
    double v = 0.0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be used up, so "1.5s" fails. `from_chars` accepts "inf" and "nan", hence
    // the separate finite test.
    if (ec != std::errc() || p != end || !std::isfinite(v))
        throw DriverError(std::string(what) + " must be a number, got '" + text + "'");
    return v;
}

double ParseSeconds(const std::string& text, const char* what) {
    const double v = ParseFloat(text, what);
    // An hour of game time is far beyond any scene; a typo of 1e9 would hang the driver.
    if (v < 0.0 || v > 3600.0)
        throw DriverError(std::string(what) + " must be between 0 and 3600 seconds, got '" + text + "'");
    return v;
}

// Both bounds are inclusive. "5.0" stops at the dot and is refused, as are a leading '+' and a
// number too large for `long long`.
long long ParseInteger(const std::string& text, const char* what, long long min, long long max) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end)
        throw DriverError(std::string(what) + " must be a whole number, got '" + text + "'");
    if (v < min || v > max)
        throw DriverError(std::string(what) + " must be between " + std::to_string(min) + " and " +
                          std::to_string(max) + ", got '" + text + "'");
    return v;
}

// With 6 decimals, 0.10000000149 becomes 100000 after scaling and rounding, then 0.1. A value of
// -0.0000001 rounds to negative zero, which the last line turns into 0.0.
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(value * scale) / scale;
    return r == 0.0 ? 0.0 : r;  // no "-0.0"
}

std::string ComponentTypeName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with `free`. If
    // demangling fails, the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    const std::size_t templ = name.find('<');
    // Searching backwards from the '<' ignores namespaces inside template arguments:
    // "engine::Box<engine::Item>" becomes "Box<engine::Item>". Without a '<' the search covers the
    // whole name.
    const std::size_t colon = name.rfind("::", templ);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace dressup
