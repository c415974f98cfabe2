#pragma once
// Small helpers shared by the engine core tests.
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace enginetest {

// Records its handler calls into a shared journal as "<name>.<handler>".
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    int Count(const std::string& handler) const {
        int n = 0;
        for (const auto& j : journal_)
            if (j == name() + "." + handler) ++n;
        return n;
    }

private:
    void Note(const char* handler) { journal_.push_back(name() + "." + handler); }
    std::vector<std::string>& journal_;
};

}  // namespace enginetest
