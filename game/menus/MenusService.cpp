// The session's hooks into the menus layer: the level's two cursor objects are wired up when a level
// read adds them, and pausing moves the pointer from the cursor camera to the pause menu's and back.
#include "core/EngineService.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "game/menus/Cursor.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Sprite.h"

namespace {

class MenusService : public EngineService {
public:
    void OnCursorObjectsAdded(GameObject* cursor, GameObject* cursorCamera) override {
        if (Sprite* sprite = GameObject::GetComponent<Sprite>(cursor)) {
            sprite->pTexture = ResourceManager::GetInstance()->GetResource("ui_cursor.png");
            sprite->RefreshSize();
            // Keyboard and mouse activity show the pointer, controller activity hides it.
            Input::SetCursorVisibilityFlag(&sprite->mIsVisible);
        }
        if (Cursor* pointer = GameObject::GetComponent<Cursor>(cursor))
            pointer->pCamera = GameObject::GetComponent<Camera>(cursorCamera);
    }

    void OnTogglePause(bool pausing) override {
        ObjectManager* objects = ObjectManager::GetInstance();
        Camera* cursorCamera = GameObject::GetComponent<Camera>(objects->FindObjectByName("___CursorCam___"));
        Cursor* pointer = GameObject::GetComponent<Cursor>(objects->FindObjectByName("___CustomCursor___"));
        if (pausing) {
            // The pointer then maps through a camera of its own layer other than the cursor camera,
            // such as the pause menu's.
            if (cursorCamera) GraphicsManager::GetInstance()->RemoveCamera(cursorCamera);
            if (pointer) {
                pointer->pCamera = nullptr;
                pointer->Start();
            }
        } else if (cursorCamera) {
            GraphicsManager::GetInstance()->AddCamera(cursorCamera);
            if (pointer) pointer->pCamera = cursorCamera;
        }
    }
};

const bool kMenusServiceRegistered = [] {
    static MenusService sService;
    EngineServices::Set(ServiceSlot::Menus, &sService);
    return true;
}();

}  // namespace
