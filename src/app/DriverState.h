#pragma once
// Extension points of the automation driver, for code that knows a scene or a component:
//   - state providers add fields to the answer of `state` (for every scene, or for one);
//   - get-field providers add fields to the answer of `get NAME`, usually per component type;
//   - extra commands add whole driver commands.
// A new provider lives in its own file under src/app/ and is registered by one line in
// `RegisterDriverExtensions` (src/app/DriverExtensionList.cpp); Driver.cpp never changes.
//
//   void AddGamePlayDriverState(DriverExtensions& ext) {
//       ext.AddStateProvider("match", "GamePlay", [](DriverJson& state) {
//           state["phase"] = ...;
//       });
//       ext.AddComponentFields<Runner>("runner", [](const Runner& r, DriverJson& out) {
//           out["speed"] = r.speed;
//       });
//   }
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace dressup {

// Answers keep their fields in the order they were written ("ok" first).
using DriverJson = nlohmann::ordered_json;

class Driver;

// Thrown by a command or a provider to answer {"ok":false,"error":message}.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One command line split into words; `Rest(i)` is the raw text from word i to the end of
// the line (a name or a text may hold spaces).
struct DriverCommandLine {
    std::string line;
    std::vector<std::string> words;    // words[0] is the command
    std::vector<std::size_t> offsets;  // where each word starts in `line`

    std::size_t argc() const { return words.empty() ? 0 : words.size() - 1; }
    const std::string& arg(std::size_t i) const { return words.at(i + 1); }
    // The raw text from argument `i` to the end of the line (trailing blanks removed).
    std::string Rest(std::size_t i) const;
    // The raw text from argument `i` up to, not including, the last `keepLast` words.
    std::string Middle(std::size_t i, std::size_t keepLast) const;

    static DriverCommandLine Parse(std::string_view line);
};

using StateProviderFn = std::function<void(DriverJson& state)>;
using GetFieldsFn = std::function<void(const engine::GameObject& object, DriverJson& out)>;
using CommandFn = std::function<DriverJson(Driver& driver, const DriverCommandLine& command)>;

class DriverExtensions {
public:
    struct StateProvider {
        std::string name;
        std::string scene;  // empty: every scene
        StateProviderFn fn;
    };
    struct GetFields {
        std::string name;
        GetFieldsFn fn;
    };
    struct Command {
        std::string name;
        std::string usage;  // e.g. "wait-phase PHASE SECONDS"
        CommandFn fn;
    };

    // A provider with the name of an existing one replaces it.
    void AddStateProvider(std::string name, std::string scene, StateProviderFn fn);
    void AddGetFields(std::string name, GetFieldsFn fn);
    // Fields written when the object carries a live component of type T.
    template <class T>
    void AddComponentFields(std::string name, std::function<void(const T&, DriverJson&)> fn) {
        AddGetFields(std::move(name), [fn = std::move(fn)](const engine::GameObject& o, DriverJson& out) {
            if (const T* c = o.GetComponent<T>()) fn(*c, out);
        });
    }
    // A command with the name of a built-in one replaces it.
    void AddCommand(std::string name, std::string usage, CommandFn fn);

    const std::vector<StateProvider>& stateProviders() const { return state_; }
    const std::vector<GetFields>& getFields() const { return fields_; }
    const std::vector<Command>& commands() const { return commands_; }
    const Command* FindCommand(std::string_view name) const;

private:
    std::vector<StateProvider> state_;
    std::vector<GetFields> fields_;
    std::vector<Command> commands_;
};

// Every provider of the program (src/app/DriverExtensionList.cpp): one line per provider.
void RegisterDriverExtensions(DriverExtensions& extensions);

}  // namespace dressup
