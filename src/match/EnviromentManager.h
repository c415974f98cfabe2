#pragma once
// Shows one environment set-up at random when the match scene is created: its scene object
// (all of them ship hidden), its sky and its fog colour. The scene builder fills `lstEnvi`
// before the scene activates, since the choice is made at creation.
#include <vector>

#include "persistence/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class EnviromentManager : public Fernquill::Utils::SingletonMono<EnviromentManager> {
public:
    // One scene object per set-up; entry i goes with `enviromentElements[i]`.
    std::vector<engine::Ref<engine::GameObject>> lstEnvi;

    // Its own start-up work instead of the base registration: it is found by Instance().
    void Awake() override;
    // Shows set-up `id`; an id outside the lists changes nothing (with a warning).
    void ShowEnvi(int id);

    int shownId() const { return _shownId; }

private:
    int _shownId = -1;
};
