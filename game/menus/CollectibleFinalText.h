#pragma once
// The count of collectibles found, of all nine ("4/9"), rewritten every frame.
#include "core/Component.h"

class CollectibleFinalText : public Component {
public:
    static RTTI sRTTI;
    explicit CollectibleFinalText(GameObject* owner) : Component(owner) {}

    // "dummy" as an integer, read always; nothing uses it.
    TOVI_SERIALIZE(CollectibleFinalText, dummy)

    void Initialize() override;
    // "n/9" into the object's TextBox (added when missing).
    void Update() override;
    void Shutdown() override;

    // The number of collectibles found, of all nine.
    static int FoundCount();

    int dummy = 0;
};
