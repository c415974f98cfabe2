// The driver's scene, time and object commands. Every answer starts with "ok"; a failure is
// {"ok":false,"error":"..."} (thrown as a DriverError).
//
//   load SCENE            builds and activates the scene (by name, or by build index), then
//                         runs its first frame so every Start has run
//                         -> {"ok":true,"scene":"DriverTest","time":0.016667,"frame":1}
//   scene                 -> {"ok":true,"scene":...,"time":scene game seconds,"frame":...}
//   step SECONDS          fixed frames until SECONDS of game time have passed -> as scene
//   frames N              N fixed frames -> as scene
//   wait-active NAME S    steps until the object is active in the hierarchy, at most S seconds
//                         -> as scene, plus "waited":seconds; a time-out is an error
//   wait-log TEXT S       steps until a recent log line contains TEXT (lines already in the
//                         ring count: `log clear` first to wait for a new one)
//                         -> as scene, plus "waited" and "line"
//   tree                  -> {"ok":true,"scene":...,"objects":[{"name","active","components",
//                            "children"}...],"persistent":[...]}
//   get NAME              -> {"ok":true,"name","path","active","activeInHierarchy",
//                            "position":[x,y,z],"components":[...], fields of the providers}
//   state                 -> {"ok":true,"scene","time","frame", fields of the state providers}
//   help                  -> {"ok":true,"commands":["load SCENE",...]}
//   quit                  -> {"ok":true}; the driver stops reading
#include <string>

#include "app/Driver.h"
#include "platform/Log.h"

namespace dressup {

namespace {

// Built after a command has stepped the engine, so the time and frame describe the state the
// command left behind.
DriverJson SceneAnswer(const Driver& d) {
    DriverJson out;
    out["ok"] = true;
    d.AddSceneFields(out);
    return out;
}

// Walks up the parents and puts each name in front, so a Label under Panel under Canvas gives
// "Canvas/Panel/Label".
std::string PathOf(const engine::GameObject& g) {
    std::string path = g.name();
    for (const engine::Transform* t = g.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

DriverJson ComponentNames(const engine::GameObject& g) {
    DriverJson list = DriverJson::array();
    // Components already marked for destruction are left out, although they are still in the
    // object's list.
    for (const auto& c : g.components())
        if (!c->destroyRequested()) list.push_back(ComponentTypeName(*c));
    return list;
}

// Recurses through the children depth first. "active" is the object's own flag, so a node can read
// true beneath an inactive parent.
DriverJson TreeNode(const engine::GameObject& g) {
    DriverJson node;
    node["name"] = g.name();
    node["active"] = g.activeSelf();
    node["components"] = ComponentNames(g);
    DriverJson children = DriverJson::array();
    // Skipping a child marked for destruction drops its whole subtree from the answer.
    for (const engine::Transform* c : g.transform().children())
        if (!c->gameObject().destroyRequested()) children.push_back(TreeNode(c->gameObject()));
    node["children"] = std::move(children);
    return node;
}

DriverJson Roots(const engine::Scene& scene) {
    DriverJson list = DriverJson::array();
    for (const engine::GameObject* g : scene.rootObjects())
        if (!g->destroyRequested()) list.push_back(TreeNode(*g));
    return list;
}

DriverJson Vec3(const glm::vec3& v) {
    return DriverJson::array({Rounded(v.x, 5), Rounded(v.y, 5), Rounded(v.z, 5)});
}

// Checks only the minimum. Commands that take names with spaces accept more words, so an upper
// limit would refuse them.
void RequireArgs(const DriverCommandLine& c, std::size_t min, const char* usage) {
    if (c.argc() < min) throw DriverError(std::string("usage: ") + usage);
}

DriverJson Load(Driver& d, const DriverCommandLine& c) {
    RequireArgs(c, 1, "load SCENE");
    // Takes the rest of the line, so scene names may contain spaces.
    const std::string name = c.Rest(0);
    engine::SceneRegistry& registry = d.engine().sceneManager().registry();
    const engine::SceneDefinition* def = registry.Find(name);
    // The name is tried first, so a scene called "2" wins over build index 2. At most 8 digits are
    // let through: 99999999 fits an `int`, so `stoi` cannot throw.
    if (!def && name.find_first_not_of("0123456789") == std::string::npos && name.size() < 9)
        def = registry.Find(std::stoi(name));
    if (!def) {
        std::string known;
        for (const auto& s : registry.all()) known += (known.empty() ? "" : ", ") + s.name;
        throw DriverError("no scene '" + name + "' (known: " + (known.empty() ? "none" : known) + ")");
    }
    // Uses the definition's own name, so a scene chosen by index takes the same path as one chosen
    // by name.
    d.engine().sceneManager().LoadSceneNow(def->name);
    d.engine().StepFixed();
    return SceneAnswer(d);
}

DriverJson Step(Driver& d, const DriverCommandLine& c) {
    RequireArgs(c, 1, "step SECONDS");
    const double seconds = ParseSeconds(c.arg(0), "SECONDS");
    // The condition never holds, so the full time is stepped; `step 0` runs no frame.
    d.StepUntil(seconds, [] { return false; });
    return SceneAnswer(d);
}

DriverJson Frames(Driver& d, const DriverCommandLine& c) {
    RequireArgs(c, 1, "frames N");
    // The upper bound keeps the cast to `int` lossless and limits how long one command can run.
    d.engine().RunFrames(static_cast<int>(ParseInteger(c.arg(0), "N", 0, 1000000)));
    return SceneAnswer(d);
}

DriverJson WaitActive(Driver& d, const DriverCommandLine& c) {
    RequireArgs(c, 2, "wait-active NAME SECONDS");
    // The last word is the time limit and everything between it and the command is the name, so
    // "wait-active Main Menu 5" waits for "Main Menu".
    const std::string name = c.Middle(0, 1);
    const double seconds = ParseSeconds(c.words.back(), "SECONDS");
    const double start = d.engine().time().unscaledTime;
    // An object that is already active answers at once with "waited" 0, because the condition is
    // tested before the first frame.
    if (!d.StepUntil(seconds, [&] { return d.FindObject(name, true) != nullptr; })) {
        const char* why = d.FindObject(name, false) ? "is still inactive" : "does not exist";
        throw DriverError("'" + name + "' " + why + " after " + c.words.back() + " s");
    }
    DriverJson out = SceneAnswer(d);
    // The time actually stepped, which can pass the requested limit by part of a frame.
    out["waited"] = Rounded(d.engine().time().unscaledTime - start);
    return out;
}

DriverJson WaitLog(Driver& d, const DriverCommandLine& c) {
    RequireArgs(c, 2, "wait-log TEXT SECONDS");
    std::string text = c.Middle(0, 1);
    // Quotes protect spaces at the ends, which `Middle` would otherwise trim: "done " in quotes is
    // searched with its trailing space. The size test stops a single quote mark from counting as
    // both the opening and closing one. An empty pair matches any line.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    const double seconds = ParseSeconds(c.words.back(), "SECONDS");
    const double start = d.engine().time().unscaledTime;
    std::string matched;
    const bool found = d.StepUntil(seconds, [&] {
        // The recent lines are scanned again before each frame, and the first match in the order
        // they are listed is copied out for the answer.
        for (const auto& l : engine::Log::Recent())
            if (l.text.find(text) != std::string::npos) {
                matched = l.text;
                return true;
            }
        return false;
    });
    if (!found) throw DriverError("no log line containing '" + text + "' after " + c.words.back() + " s");
    DriverJson out = SceneAnswer(d);
    out["waited"] = Rounded(d.engine().time().unscaledTime - start);
    out["line"] = matched;
    return out;
}

DriverJson Tree(Driver& d, const DriverCommandLine&) {
    DriverJson out = SceneAnswer(d);
    out["objects"] = Roots(d.engine().activeScene());
    // Objects of the persistent scene are listed apart from those of the active scene.
    out["persistent"] = Roots(d.engine().persistentScene());
    return out;
}

DriverJson Get(Driver& d, const DriverCommandLine& c) {
    RequireArgs(c, 1, "get NAME");
    const std::string name = c.Rest(0);
    // Inactive objects are accepted here, unlike in commands that use `RequireActiveObject`;
    // "activeInHierarchy" tells the two cases apart.
    const engine::GameObject* g = d.FindObject(name, false);
    if (!g) throw DriverError("no object '" + name + "' in the scene");
    DriverJson out;
    out["ok"] = true;
    out["name"] = g->name();
    out["path"] = PathOf(*g);
    out["active"] = g->activeSelf();
    out["activeInHierarchy"] = g->activeInHierarchy();
    out["position"] = Vec3(g->transform().position());
    out["components"] = ComponentNames(*g);
    // Field providers write straight into the answer after the general fields, so one that reuses
    // a key such as "name" would overwrite it.
    for (const auto& f : d.extensions().getFields()) {
        try {
            f.fn(*g, out);
        } catch (const std::exception& e) {
            // One failing provider fails the whole command and the partial answer is dropped. The
            // provider's name is added because the original message may not tell which one it was.
            throw DriverError("get: the '" + f.name + "' fields failed: " + e.what());
        }
    }
    return out;
}

DriverJson State(Driver& d, const DriverCommandLine&) {
    DriverJson out = SceneAnswer(d);
    const std::string& scene = d.engine().activeScene().name();
    for (const auto& p : d.extensions().stateProviders()) {
        // An empty scene name means the provider runs in every scene, as "content" does; otherwise
        // the name must equal that of the active scene.
        if (!p.scene.empty() && p.scene != scene) continue;
        try {
            p.fn(out);
        } catch (const std::exception& e) {
            throw DriverError("state: the '" + p.name + "' provider failed: " + e.what());
        }
    }
    return out;
}

DriverJson Help(Driver& d, const DriverCommandLine&) {
    DriverJson list = DriverJson::array();
    // Reads the live registry, so commands added after construction, such as `screenshot` in the
    // window build, are listed too.
    for (const auto& c : d.extensions().commands()) list.push_back(c.usage);
    DriverJson out;
    out["ok"] = true;
    out["commands"] = std::move(list);
    return out;
}

DriverJson Quit(Driver& d, const DriverCommandLine&) {
    // Only sets a flag. The reading loop tests it before taking another line, so this answer is
    // still written.
    d.RequestQuit();
    DriverJson out;
    out["ok"] = true;
    return out;
}

}  // namespace

// The order here is the order `help` prints, with the interface and input/output commands between
// `get` and `state`.
void RegisterBuiltinDriverCommands(DriverExtensions& ext) {
    ext.AddCommand("load", "load SCENE", Load);
    ext.AddCommand("scene", "scene", [](Driver& d, const DriverCommandLine&) { return SceneAnswer(d); });
    ext.AddCommand("step", "step SECONDS", Step);
    ext.AddCommand("frames", "frames N", Frames);
    ext.AddCommand("wait-active", "wait-active NAME SECONDS", WaitActive);
    ext.AddCommand("wait-log", "wait-log TEXT SECONDS", WaitLog);
    ext.AddCommand("tree", "tree", Tree);
    ext.AddCommand("get", "get NAME", Get);
    RegisterBuiltinUiCommands(ext);
    RegisterBuiltinIoCommands(ext);
    ext.AddCommand("state", "state", State);
    ext.AddCommand("help", "help", Help);
    ext.AddCommand("quit", "quit", Quit);
}

}  // namespace dressup
