// An ".anim" metadata file loaded by an animator, which then plays a few frames of it.
#include "FuzzEngine.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "graphics/Animator.h"

// Feeds the raw bytes through a file and the resource manager, so the animator gets them as a
// named resource and not as a buffer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    fuzz::WriteFile("resources/metadata/fuzz.anim", data, size);
    ResourceManager* resources = ResourceManager::GetInstance();
    resources->Register("fuzz.anim", "resources/metadata/");
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    Animator* animator = GameObject::AddComponent<Animator>(object);
    animator->mAnimationData = resources->GetResource("fuzz.anim");
    fuzz::ExpectCleanErrors([animator] {
        animator->LoadAnimation();
        // The frame transform is asked for after every update, so frame data that loads without
        // complaint is still put to use during the eight frames.
        for (int frame = 0; frame < 8; ++frame) {
            animator->Update();
            animator->GetFrameTransform();
        }
    });
    fuzz::EndLevel();
    return 0;
}
