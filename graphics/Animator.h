#pragma once
// Plays sprite-sheet animations. A sheet is one texture holding a single row of mColumns equally wide
// cells; an animation is a list of frames, each naming the cell to show and for how long. The
// animator steps through the list at a fixed 1/60 s per update, and its object's Sprite draws the
// current cell through GetFrameTransform.
//
// Animations switch at run time from the metadata files under "resources/metadata/": point
// mAnimationData at a ".anim" resource and call LoadAnimation, which sets this frame list ("Anim") and
// the sprite's texture and settings ("Texture"). Game code may also rebuild the list itself
// (SetColumns, then write each frame), restart it (mCurrentFrame and mFrameTimer to 0) or ask whether
// a one-shot animation has finished (IsOnLastFrame and !mIsLooping).
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Serializable.h"

struct Resource;

// One step of an animation: the sheet column to show, for mTime seconds at velocity 1.
class Frame : public Serializable {
public:
    // {"mTime": number, "mFrame": unsigned}; an empty "mTime" keeps the time, "mFrame" reads 0 when absent.
    TOVI_SERIALIZE(Frame, mTime, mFrame)

    float mTime = 0.1f;
    unsigned mFrame = 0;  // column of the sheet, 0 = leftmost
};

class Animator : public Component {
public:
    static RTTI sRTTI;
    explicit Animator(GameObject* owner) : Component(owner) {}

    // The members "mAnimationData, mName, mColumns, mFrames, mVelocity, mIsLooping" in this order.
    // Reading never takes "mAnimationData" back (code sets it), restarts at frame 0 and keeps the timer.
    TOVI_MEMBERS(Animator, mAnimationData, mName, mColumns, mFrames, mVelocity, mIsLooping)

    // One default frame, one column, velocity 1, no animation data; joins the update list and links
    // itself into the object's Sprite (added when missing).
    void Initialize() override;
    // One 1/60 s step; at most one frame is advanced, the remainder of the timer carries over.
    void Update() override;
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;

    // Changes the sheet to n columns: the Transform's texture width follows (it is one cell wide), the
    // frame list is resized to n (new frames are defaults) and the animation restarts at frame 0.
    void SetColumns(unsigned n);
    // Reads "resources/metadata/<file name of mAnimationData>": its "Anim" section into this animator
    // and its "Texture" section into the Sprite. A file that cannot be opened reads as empty sections;
    // one that is not valid JSON is fatal (Exception naming the file).
    void LoadAnimation();
    // The texture-coordinate matrix of the current frame: u in 0..1 covers cell mFrame of the row.
    // Without frames or columns (bad data, reported once) the identity: the whole sheet.
    Mat3 GetFrameTransform();
    // The last frame is on screen (a one-shot animation has finished when this holds and !mIsLooping).
    bool IsOnLastFrame() const { return mCurrentFrame + 1 == mFrames.size(); }

    unsigned mCurrentFrame = 0;  // index into mFrames
    bool mIsLooping = true;      // after the last frame start again; otherwise hold the last frame
    float mVelocity = 1.0f;      // a frame lasts mTime / mVelocity seconds
    unsigned mColumns = 0;       // cells in the sheet's single row
    std::vector<Frame> mFrames;
    Resource* mAnimationData = nullptr;  // the ".anim" resource whose file name picks the metadata file
    std::string mName;           // label only
    float mFrameTimer = 0.0f;    // seconds gathered in the current frame

private:
    // The frame on screen, or null (reported once) when the list is empty or the index is past its end.
    const Frame* CurrentFrame();
    // Names the metadata file when the animation came from one, else the object.
    std::string Source() const;
};
