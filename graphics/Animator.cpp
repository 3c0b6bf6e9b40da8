#include "graphics/Animator.h"

#include <json/reader.h>

#include <fstream>

#include "core/Exception.h"
#include "core/FileContext.h"
#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/Transform.h"
#include "graphics/ReportOnce.h"
#include "graphics/Sprite.h"

TOVI_REGISTER_COMPONENT(Animator);
TOVI_REQUIRE_COMPONENTS(Animator, "Sprite");

namespace {
// The fixed animation step; the session's frame time is not consulted.
constexpr float kStep = 0.016666668f;
const char* const kMetadataFolder = "resources/metadata/";

std::string BareFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void Animator::ToJson(Json::Value& out) { WriteMembers(out, GetMemberNames(), MemberRefs()); }

void Animator::FromJson(const Json::Value& in) {
    // mAnimationData is code's to set (LoadAnimation); data never takes it back.
    ReadMember(in, "mColumns", mColumns);
    ReadMember(in, "mName", mName);
    ReadMember(in, "mVelocity", mVelocity);
    ReadMember(in, "mIsLooping", mIsLooping);
    ReadMember(in, "mFrames", mFrames);
    // The sprite's reading, which follows in a level load and in LoadAnimation, sets the width again
    // from the texture. A sheet of no columns has no cell width to scale to: the width is left alone
    // instead of becoming infinite.
    Transform* transform = GameObject::AddComponent<Transform>(pOwner);
    if (mColumns != 0)
        transform->mTextureSize.x *= 2.0f / static_cast<float>(mColumns);
    else
        ReportOnce(Source() + ": animation has no columns; the whole sheet is shown");
    mCurrentFrame = 0;
}

void Animator::Initialize() {
    Sprite* sprite = GameObject::AddComponent<Sprite>(pOwner);
    mCurrentFrame = 0;
    mFrames.assign(1, Frame());
    mVelocity = 1.0f;
    mAnimationData = nullptr;
    mFrameTimer = 0.0f;
    SetColumns(1);
    JoinUpdateList();
    if (sprite) sprite->mAnimator = this;
}

void Animator::Shutdown() {
    LeaveUpdateList();
    // A sprite that outlives its animator (the animator removed on its own) must not draw through a
    // deleted one: it falls back to its own viewport.
    if (Sprite* sprite = GameObject::GetComponent<Sprite>(pOwner))
        if (sprite->mAnimator == this) sprite->mAnimator = nullptr;
}

bool Animator::UsesResource(Resource* resource) { return resource == mAnimationData; }

std::string Animator::Source() const {
    if (mAnimationData) return kMetadataFolder + BareFileName(mAnimationData->mPathName);
    return "animator of object \"" + pOwner->mName + "\"";
}

const Frame* Animator::CurrentFrame() {
    if (mFrames.empty()) {
        ReportOnce(Source() + ": animation has no frames; the whole sheet is shown");
        return nullptr;
    }
    if (mCurrentFrame >= mFrames.size()) {
        ReportOnce(Source() + ": animation frame " + std::to_string(mCurrentFrame) + " is past its " +
                   std::to_string(mFrames.size()) + " frames; the whole sheet is shown");
        return nullptr;
    }
    return &mFrames[mCurrentFrame];
}

void Animator::Update() {
    mFrameTimer += kStep;
    const Frame* frame = CurrentFrame();
    if (!frame) return;
    const float duration = frame->mTime / mVelocity;
    // Written as "not reached" so that an unordered comparison (0 / 0) also holds the frame.
    if (!(mFrameTimer >= duration)) return;
    mFrameTimer -= duration;
    if (mCurrentFrame + 1 < mFrames.size())
        ++mCurrentFrame;
    else if (mIsLooping)
        mCurrentFrame = 0;
}

Mat3 Animator::GetFrameTransform() {
    const Frame* frame = CurrentFrame();
    if (!frame) return Mat3();
    if (mColumns == 0) {
        ReportOnce(Source() + ": animation has no columns; the whole sheet is shown");
        return Mat3();
    }
    const float columns = static_cast<float>(mColumns);
    const float column = static_cast<float>(frame->mFrame);
    Mat3 m;
    m[0] = {1.0f / columns, 0.0f, 0.0f};
    m[2] = {column / columns, 0.0f, 1.0f};
    return m;
}

void Animator::SetColumns(unsigned n) {
    Transform* transform = GameObject::AddComponent<Transform>(pOwner);
    if (n != 0)
        transform->mTextureSize.x *= static_cast<float>(mColumns) / static_cast<float>(n);
    else
        // A width per zero columns is infinite; the next texture refresh sizes the object again.
        ReportOnce(Source() + ": animation set to no columns; the whole sheet is shown");
    mFrames.resize(n);
    mColumns = n;
    mCurrentFrame = 0;
}

void Animator::LoadAnimation() {
    if (!mAnimationData) {
        ReportOnce("animator of object \"" + pOwner->mName + "\": no animation data to load");
        return;
    }
    const std::string path = kMetadataFolder + BareFileName(mAnimationData->mPathName);
    // Names the file for a fatal error in either section (a value of the wrong kind) as well.
    FileContext context(path);
    Json::Value document;
    std::ifstream file(path, std::ios::binary);
    // A file that does not open reads as two null sections (not an error).
    if (file) {
        Json::CharReaderBuilder reader;
        std::string errors;
        if (!Json::parseFromStream(reader, file, &document, &errors))
            throw Exception(DescribeSyntaxError(errors), 4);
    }
    file.close();
    const Json::Value& root = document;
    const Json::Value& anim = LookUpMember(root, "Anim");
    {
        ReadScope scope("Anim");
        FromJson(anim);
    }
    if (mFrames.empty()) ReportOnce(path + ": animation has no frames; the whole sheet is shown");
    const Json::Value& texture = LookUpMember(root, "Texture");
    ReadScope scope("Texture");
    if (Sprite* sprite = GameObject::AddComponent<Sprite>(pOwner)) sprite->FromJson(texture);
}
