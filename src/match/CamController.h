#pragma once
// Binds the match's five virtual cameras to the runners and switches between them during
// the finish show. Cameras are only ever activated; each activation takes the view.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class VirtualCamera;
}

class CamController : public engine::Component {
public:
    static inline engine::Ref<CamController> instance;

    engine::Ref<engine::GameObject> playerTarget;
    engine::Ref<engine::GameObject> enemyTarget;
    engine::Ref<engine::VirtualCamera> cameraFollowPlayer;
    engine::Ref<engine::VirtualCamera> cameraEndEnemy;
    engine::Ref<engine::VirtualCamera> cameraEndPlayer;
    engine::Ref<engine::VirtualCamera> cameraBack;
    engine::Ref<engine::VirtualCamera> cameraBackWin;
    int selectedCharacterIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void selecteModel(const engine::Transform& modelTrans);
    void moveBack(bool isWin, engine::Transform& finishTf);

private:
    void Bind();
    bool _bound = false;
};
