/*
 * Maps held number keys to fixed window sizes. Everything is driven by the KeyHeld subscription on
 * the owner, so the component joins no update list and has nothing to leave at shutdown.
 */
#include "game/level/Test.h"

#include <GLFW/glfw3.h>

#include "core/GameObject.h"
#include "core/InputEvents.h"
#include "game/level/WindowHooks.h"

TOVI_REGISTER_COMPONENT(Test);
TOVI_REQUIRE_COMPONENTS(Test, "Transform");

void Test::Initialize() { SubscribeHandler(pOwner, this, &Test::OnKeyHeld); }

void Test::OnKeyHeld(KeyHeld* event) {
    switch (event->mKey) {
        case GLFW_KEY_1:
            WindowHooks::SetWindowSize(IVec2{1920, 1080});
            break;
        case GLFW_KEY_2:
            WindowHooks::SetWindowSize(IVec2{1600, 900});
            break;
        case GLFW_KEY_3:
            WindowHooks::SetWindowSize(IVec2{1366, 768});
            break;
        case GLFW_KEY_4:
            // A quarter of the first size in each dimension.
            WindowHooks::SetWindowSize(IVec2{480, 270});
            break;
        default:
            break;
    }
}
