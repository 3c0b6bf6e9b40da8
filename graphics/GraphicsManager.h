#pragma once
// The renderer. It owns the GL state every drawable shares (the six shader programs with their uniform
// locations, the unit quad, a sampler, the blending) and the level's directional light, and keeps the
// three lists components fill and empty themselves: drawables, cameras and spot lights.
//
// Once per frame Draw clears the picture, orders the drawables by mOrder and the cameras by their
// objects' layers (both stable, so equal keys keep their listing order from frame to frame), draws with
// every camera the drawables of its layer through its own projection box, then swaps the buffers. There
// is no depth test: order alone decides what covers what.
#include <json/value.h>

#include <map>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Math.h"
#include "core/Serializable.h"
#include "graphics/ProgramUniforms.h"
#include "graphics/ShaderType.h"

class Renderizable;
class Camera;
class Light;
struct Resource;

// One textured quad drawn by a component that does its own drawing (the laser beam draws its object's
// sprite this way): the program, its texture transform, colour, matrices and diffuse texture on unit
// 0, optionally through the manager's repeating sampler.
struct QuadDraw {
    ShaderType mShader = ShaderType::Base;
    Mat3 mCoordTrans;
    Color mColor{1.0f, 1.0f, 1.0f, 1.0f};
    Mat4 mModel;
    Mat4 mView;
    Mat4 mProjection;
    const Resource* pTexture = nullptr;  // null or without data: the error texture
    bool mUseSampler = false;
};

class GraphicsManager : public Serializable {
public:
    // Built on the first call, which must come after the window and its GL context exist.
    static GraphicsManager* GetInstance();
    ~GraphicsManager() override;

    // "mDirection" as {"x", "y", "z"} and the four colours as {"r", "g", "b", "a"}. Reading changes
    // only the coordinates and channels present, so a level that names only some keeps the others
    // (and a level without the section keeps the previous level's light).
    TOVI_SERIALIZE(GraphicsManager, mDirection, mAmbient, mDiffuse, mSpecular, mInactiveCameraColor)

    // The frame pass: the window's clear, F11 (toggles full screen), Render, then the swap.
    void Draw();
    // The picture of one frame into the back buffer, without the swap (so it can be read back): a
    // black clear, then every camera's layer.
    void Render();

    void AddRenderizable(Renderizable* renderizable);
    void RemoveRenderizable(Renderizable* renderizable);
    // Appends, then re-sorts by the owner's layer (stable: cameras of one layer keep their listing
    // order). A camera added twice is listed, and drawn, twice.
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    // A light's index in the list is its shader slot.
    void AddLight(Light* light);
    void RemoveLight(Light* light);
    // Empties the three lists; programs and settings stay.
    void Clear();

    // The program of a key; a key not in the table is entered with program 0, which is returned.
    unsigned GetProgram(ShaderType type);
    // The cached uniform locations of the program stored under a key (all -1 for program 0).
    const ProgramUniforms& GetUniforms(ShaderType type);
    // A program from two source files; a file that cannot be read compiles as empty source (reported on
    // stderr, like compile and link failures). The program is returned whether or not it linked.
    unsigned BuildProgram(const std::string& vertexPath, const std::string& fragmentPath);
    // Reports a failed compile ("VERTEX", "FRAGMENT") or link ("PROGRAM") with its log on stderr, naming
    // source when given; returns whether it succeeded.
    bool CheckErrors(unsigned name, const std::string& kind, const std::string& source = std::string());

    void ToggleFullscreen();
    void SetWindowSize(IVec2 size);

    // Draws the unit quad with the program in use: bind mQuadVAO, 6 indices, unbind.
    void DrawQuad();
    // Uses the program, sets the quad's uniforms and texture, draws it; the sampler is unbound again.
    void DrawTexturedQuad(const QuadDraw& quad);
    // The texture a drawable binds for a diffuse map: the resource's own, or the error texture when the
    // resource is missing, not loaded or has no texture data (a registry may have unloaded it).
    unsigned DiffuseTextureOf(const Resource* texture);
    // The texture of a specular or normal map, 0 when the map is missing or unloaded.
    static unsigned TextureOf(const Resource* texture);
    // The directional and spot-light uniforms of a lit program for camera. They depend on the camera
    // and the lights only, so within one camera's pass they are uploaded once per program; outside a
    // pass every call uploads.
    void ApplyLighting(ShaderType type, Camera* camera);

    // Directional light, uploaded as "dirLight.*" (only r, g, b of the colours).
    Vec3 mDirection{0.0f, 0.0f, -1.0f};
    Color mAmbient{0.3f, 0.3f, 0.3f, 1.0f};
    Color mDiffuse{0.1f, 0.1f, 0.1f, 1.0f};
    Color mSpecular{0.5f, 0.5f, 0.5f, 1.0f};
    // The tint of a camera drawn while inactive.
    Color mInactiveCameraColor{1.0f, 1.0f, 1.0f, 0.4f};

    std::vector<Renderizable*> mRenderizables;  // not owned
    std::vector<Camera*> mCameras;              // not owned, ordered by their owners' layers
    std::vector<Light*> mLights;                // not owned, in listing order
    std::map<int, unsigned> mPrograms;          // ShaderType -> GL program
    bool mIsFullscreen = false;

    unsigned mQuadVAO = 0;
    unsigned mLineVAO = 0;
    unsigned mCubeVAO = 0;
    unsigned mSampler = 0;

private:
    GraphicsManager();
    void BuildVertexArrays();
    void UploadLighting(const ProgramUniforms& uniforms, Camera* camera);

    std::map<int, ProgramUniforms> mUniforms;
    ProgramUniforms mNoUniforms;
    // Lighting upload bookkeeping: the pass number of each program's last upload, the current camera
    // pass (0 outside Draw's camera loop).
    std::map<int, unsigned> mLightingPass;
    unsigned mPass = 0;
    unsigned mPassCounter = 0;
};

// The column-major orthographic projection of the box (l, r, b, t), depth range -1 .. 1.
Mat4 MakeOrthographic(float left, float right, float bottom, float top);
