#pragma once
// A tester's window-size switch: while a digit key 1 to 4 is held, the window is set to 1920 x 1080,
// 1600 x 900, 1366 x 768 or 480 x 270 (again every frame it stays down).
#include "core/Component.h"

struct KeyHeld;

class Test : public Component {
public:
    static RTTI sRTTI;
    explicit Test(GameObject* owner) : Component(owner) {}

    // Read and written; nothing uses them.
    TOVI_SERIALIZE(Test, size, pos)

    // Subscribes to KeyHeld; never updated.
    void Initialize() override;

    void OnKeyHeld(KeyHeld* event);

    Vec2 size{0, 0};
    Vec2 pos{0, 0};
};
