#pragma once
// Walks the player by script for a cutscene: from Initialize to Shutdown the real keyboard and mouse
// are cut off (their window callbacks removed) and the controller is blocked, while each frame feeds
// the D key into the input state, pressed or released as the current step of mMovementsToMake says
// ("First" true holds D for "Second" seconds, false leaves it released). After the last step nothing
// more is fed; the last action stays and the input stays cut off until the mover goes.
#include <utility>
#include <vector>

#include "core/Component.h"

struct GLFWwindow;

class AutoMover : public Component {
public:
    static RTTI sRTTI;
    explicit AutoMover(GameObject* owner) : Component(owner) {}

    TOVI_SERIALIZE(AutoMover, mMovementsToMake)

    // Cuts the input off and joins the update list.
    void Initialize() override;
    void Update() override;
    // Leaves the update list and gives the input back: the three callbacks and the controller.
    void Shutdown() override;

    std::vector<std::pair<bool, float>> mMovementsToMake;
    GLFWwindow* pWindow = nullptr;
    float mTimer = 0;
    unsigned mStep = 0;
};
