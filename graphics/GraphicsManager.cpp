/*
 * Builds the programs, vertex arrays and sampler that drawables share, and turns the lists of
 * drawables, cameras and lights into a frame. Draw handles F11, calls Render and swaps; Render
 * takes the cameras in list order, works out a view and a projection for each and passes them to
 * the drawables on that camera's layer. ApplyLighting compares mPass with the number stored per
 * program to tell whether the current camera's light values are already uploaded. The lists hold
 * raw pointers, so an object must be taken out before it is destroyed. The constructor makes GL
 * calls and needs a current context.
 */
#include "graphics/GraphicsManager.h"

#include <glad/gl.h>
// glad's header must come before GLFW's.
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "graphics/Camera.h"
#include "graphics/Light.h"
#include "graphics/ReportOnce.h"

namespace {

// sqrt(128): a camera's mSize z shows 1920 z^2 / 128 world units across, so each factor of the box
// carries z / sqrt(128).
constexpr float kSqrt128 = 11.3137085f;

struct ShaderFiles {
    ShaderType mType;
    const char* mVertex;
    const char* mFragment;
};
// The order in which the programs are built.
constexpr ShaderFiles kPrograms[] = {
    {ShaderType::Base, "resources/shaders/base.vertex", "resources/shaders/base.fragment"},
    {ShaderType::Material, "resources/shaders/material.vertex", "resources/shaders/material.fragment"},
    {ShaderType::Normal, "resources/shaders/normal.vertex", "resources/shaders/normal.fragment"},
    {ShaderType::Particle, "resources/shaders/particle.vertex", "resources/shaders/particle.fragment"},
    {ShaderType::Line, "resources/shaders/line.vertex", "resources/shaders/line.fragment"},
    {ShaderType::Text, "resources/shaders/base.vertex", "resources/shaders/text.fragment"},
};

int Key(ShaderType type) { return static_cast<int>(type); }

int LayerOf(const Camera* camera) { return camera->pOwner->mLayer; }

// The size the window had before the last switch to full screen, for the way back.
IVec2 sWindowedSize{1920, 1080};

}  // namespace

// The local static runs the constructor on the first call, so nothing the constructor reaches may
// call GetInstance again.
GraphicsManager* GraphicsManager::GetInstance() {
    static GraphicsManager sManager;
    return &sManager;
}

GraphicsManager::GraphicsManager() {
    for (const ShaderFiles& files : kPrograms) {
        const unsigned program = BuildProgram(files.mVertex, files.mFragment);
        mPrograms[Key(files.mType)] = program;
        // Uniform locations are assigned at link time, so the lookup has to follow BuildProgram.
        mUniforms[Key(files.mType)].LookUp(program);
    }
    BuildVertexArrays();
    glEnable(GL_BLEND);
    // A source alpha of 0.4 gives 40% new colour and 60% of what is already there. The result
    // depends on drawing order, which Render fixes by sorting on mOrder.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The GL objects live as long as the context, which outlives every caller; nothing is deleted.
GraphicsManager::~GraphicsManager() = default;

// Each vertex array records its attribute layout and buffers, so drawing later needs only the
// array bound. The buffer names stay local because the data is uploaded once and not changed
// again.
void GraphicsManager::BuildVertexArrays() {
    // The unit quad: position (x, y), texture coordinate (u, v).
    const float quad[] = {0.5f, 0.5f, 1.0f, 1.0f, 0.5f, -0.5f, 1.0f, 0.0f,
                          -0.5f, -0.5f, 0.0f, 0.0f, -0.5f, 0.5f, 0.0f, 1.0f};
    // Corners run top right, bottom right, bottom left, top left; the two triangles share the
    // diagonal from 1 to 3. Both wind clockwise, which GL by default takes for back faces, so
    // enabling culling would hide an unmirrored quad.
    const unsigned indices[] = {0, 1, 3, 1, 2, 3};
    GLuint buffers[2];
    glGenVertexArrays(1, &mQuadVAO);
    glGenBuffers(2, buffers);
    glBindVertexArray(mQuadVAO);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    // The element buffer binding is stored in the bound vertex array, so this must happen between
    // binding mQuadVAO and unbinding it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(1);
    glBindVertexArray(0);

    const float line[] = {-0.5f, 0.5f};
    GLuint lineBuffer;
    glGenVertexArrays(1, &mLineVAO);
    glGenBuffers(1, &lineBuffer);
    glBindVertexArray(mLineVAO);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(line), line, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    glBindVertexArray(0);
    // Line smoothing works through fragment alpha, so it shows only with the blending the
    // constructor enables.
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);

    // The unit cube: six faces (-z, +z, -x, +x, -y, +y), two triangles each; position, normal, uv.
    std::vector<float> cube;
    cube.reserve(36 * 8);
    // n is the outward normal; u and v are the directions in which the texture coordinates grow.
    // For each face u x v = n, so its triangles wind counter-clockwise seen from outside; a new or
    // edited face must keep that.
    struct Face {
        float n[3];
        float u[3];
        float v[3];
    };
    const Face faces[] = {
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    const float corners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}};
    for (const Face& face : faces) {
        for (const auto& c : corners) {
            // Half the normal reaches the face's centre, and u and v move from there to the
            // corner. On the +z face, corner (1, 0) gives (0.5, -0.5, 0.5).
            for (int k = 0; k < 3; ++k)
                cube.push_back(0.5f * face.n[k] + (c[0] - 0.5f) * face.u[k] + (c[1] - 0.5f) * face.v[k]);
            cube.insert(cube.end(), face.n, face.n + 3);
            cube.push_back(c[0]);
            cube.push_back(c[1]);
        }
    }
    GLuint cubeBuffer;
    glGenVertexArrays(1, &mCubeVAO);
    glGenBuffers(1, &cubeBuffer);
    glBindVertexArray(mCubeVAO);
    glBindBuffer(GL_ARRAY_BUFFER, cubeBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.size() * sizeof(float)), cube.data(),
                 GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    // While bound to a unit, a sampler object overrides the wrap and filter settings of the
    // texture there. GL_LINEAR for minification also works for textures without mipmaps.
    glGenSamplers(1, &mSampler);
    glSamplerParameteri(mSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(mSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(mSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(mSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

namespace {
// The whole file, or empty (with a message) when it cannot be read.
std::string ReadSource(const std::string& path) {
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file) {
        std::cerr << path << ": cannot read the shader source; the program is built without it\n";
        return std::string();
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

unsigned GraphicsManager::BuildProgram(const std::string& vertexPath, const std::string& fragmentPath) {
    const std::string vertexCode = ReadSource(vertexPath);
    const std::string fragmentCode = ReadSource(fragmentPath);

    const char* source = vertexCode.c_str();
    const GLuint vertex = glCreateShader(GL_VERTEX_SHADER);
    // Null lengths make GL read up to the terminating zero. GL copies the text during the call, so
    // source can be pointed at the fragment code afterwards.
    glShaderSource(vertex, 1, &source, nullptr);
    glCompileShader(vertex);
    CheckErrors(vertex, "VERTEX", vertexPath);

    source = fragmentCode.c_str();
    const GLuint fragment = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(fragment, 1, &source, nullptr);
    glCompileShader(fragment);
    CheckErrors(fragment, "FRAGMENT", fragmentPath);

    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    CheckErrors(program, "PROGRAM", vertexPath + " + " + fragmentPath);

    // The shaders are still attached, so this only marks them; GL frees them once no program holds
    // them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

// Shaders and programs need different GL queries, and kind picks between them: everything other
// than "PROGRAM" is treated as a shader. The log is cut to fit its buffer and flattened to one
// line.
bool GraphicsManager::CheckErrors(unsigned name, const std::string& kind, const std::string& source) {
    GLint success = GL_FALSE;
    char log[1024] = {};
    if (kind != "PROGRAM") {
        glGetShaderiv(name, GL_COMPILE_STATUS, &success);
        if (success == GL_TRUE) return true;
        glGetShaderInfoLog(name, sizeof(log), nullptr, log);
    } else {
        glGetProgramiv(name, GL_LINK_STATUS, &success);
        if (success == GL_TRUE) return true;
        glGetProgramInfoLog(name, sizeof(log), nullptr, log);
    }
    std::string text(log);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ' ';
    std::cerr << (source.empty() ? std::string("shader") : source) << ": " << kind
              << (kind == "PROGRAM" ? " link failed" : " compile failed")
              << (text.empty() ? std::string() : ": " + text) << '\n';
    return false;
}

unsigned GraphicsManager::GetProgram(ShaderType type) { return mPrograms[Key(type)]; }

// Uses find, so unlike GetProgram an unknown key adds no entry. GL silently ignores uniform writes
// to location -1, so callers can use mNoUniforms without a check.
const ProgramUniforms& GraphicsManager::GetUniforms(ShaderType type) {
    const auto found = mUniforms.find(Key(type));
    return found == mUniforms.end() ? mNoUniforms : found->second;
}

void GraphicsManager::DrawQuad() {
    glBindVertexArray(mQuadVAO);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void GraphicsManager::DrawTexturedQuad(const QuadDraw& quad) {
    if (quad.mUseSampler) glBindSampler(0, mSampler);
    // glUniform calls act on the program in use, so this has to come before them.
    glUseProgram(GetProgram(quad.mShader));
    const ProgramUniforms& u = GetUniforms(quad.mShader);
    glUniformMatrix3fv(u.mCoordTrans, 1, GL_FALSE, quad.mCoordTrans.Data());
    glUniform4f(u.mColor, quad.mColor.r, quad.mColor.g, quad.mColor.b, quad.mColor.a);
    glUniformMatrix4fv(u.mTransform, 1, GL_FALSE, quad.mModel.Data());
    glUniformMatrix4fv(u.mCamera, 1, GL_FALSE, quad.mView.Data());
    glUniformMatrix4fv(u.mProjection, 1, GL_FALSE, quad.mProjection.Data());
    glUniform1i(u.mDiffuse, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, DiffuseTextureOf(quad.pTexture));
    DrawQuad();
    // Left bound, the sampler would go on overriding the settings of whatever texture is drawn
    // from unit 0 next.
    if (quad.mUseSampler) glBindSampler(0, 0);
}

// The kind is tested before the cast because mData is then read as TextureData with no further
// check.
unsigned GraphicsManager::TextureOf(const Resource* texture) {
    if (!texture || !texture->mIsLoaded || texture->mKind != ResourceKind::Texture || !texture->mData)
        return 0;
    return static_cast<const TextureData*>(texture->mData)->mTextureId;
}

// The fallback passes through TextureOf as well, so the result is 0 when the error texture has no
// data either.
unsigned GraphicsManager::DiffuseTextureOf(const Resource* texture) {
    if (TextureOf(texture) != 0) return TextureOf(texture);
    return TextureOf(ResourceManager::GetInstance()->GetResource("error.png"));
}

void GraphicsManager::AddRenderizable(Renderizable* renderizable) { mRenderizables.push_back(renderizable); }

// Removes the first match only, so a drawable listed twice stays listed once. An unknown pointer
// is ignored.
void GraphicsManager::RemoveRenderizable(Renderizable* renderizable) {
    const auto found = std::find(mRenderizables.begin(), mRenderizables.end(), renderizable);
    if (found != mRenderizables.end()) mRenderizables.erase(found);
}

// The sort happens here and not in Render, so a layer changed on a listed camera's owner affects
// the camera order only at the next AddCamera.
void GraphicsManager::AddCamera(Camera* camera) {
    mCameras.push_back(camera);
    std::stable_sort(mCameras.begin(), mCameras.end(),
                     [](const Camera* a, const Camera* b) { return LayerOf(a) < LayerOf(b); });
}

void GraphicsManager::RemoveCamera(Camera* camera) {
    const auto found = std::find(mCameras.begin(), mCameras.end(), camera);
    if (found != mCameras.end()) mCameras.erase(found);
}

void GraphicsManager::AddLight(Light* light) { mLights.push_back(light); }

// Erasing moves each later light down one index and so into another shader slot; with 16 slots,
// the light at index 16 moves into slot 15.
void GraphicsManager::RemoveLight(Light* light) {
    const auto found = std::find(mLights.begin(), mLights.end(), light);
    if (found != mLights.end()) mLights.erase(found);
}

void GraphicsManager::Clear() {
    mRenderizables.clear();
    mCameras.clear();
    mLights.clear();
}

// Maps left and right to -1 and 1, bottom and top likewise, and negates z. For left 0 and right
// 100 the x scale is 0.02 and the offset -1, so x = 100 lands on 1. Width and height must not be
// 0, since both are divisors.
Mat4 MakeOrthographic(float left, float right, float bottom, float top) {
    Mat4 m;
    m[0] = {2.0f / (right - left), 0, 0, 0};
    m[1] = {0, 2.0f / (top - bottom), 0, 0};
    m[2] = {0, 0, -1.0f, 0};
    m[3] = {-(right + left) / (right - left), -(top + bottom) / (top - bottom), 0, 1.0f};
    return m;
}

void GraphicsManager::Draw() {
    glfwSwapInterval(1);
    const Color& clear = Window::GetInstance()->mClearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (Input::IsKeyTriggered(GLFW_KEY_F11)) ToggleFullscreen();
    Render();
    glfwSwapBuffers(Window::GetInstance()->mHandle);
}

void GraphicsManager::Render() {
    // The picture itself starts black, whatever the window's own clear colour.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Equal orders keep their listing order, so two overlapping drawables never swap from one frame to
    // the next.
    std::stable_sort(mRenderizables.begin(), mRenderizables.end(),
                     [](const Renderizable* a, const Renderizable* b) { return a->mOrder < b->mOrder; });

    // Finds the last active camera; those listed after it are not drawn, even with
    // mDrawWhenInactive. With active flags no, yes, no, last is 1: camera 0 is drawn only if
    // mDrawWhenInactive is set, and camera 2 is left out. With none active last stays 0, so only
    // the first camera is considered.
    std::size_t last = 0;
    for (std::size_t i = 0; i < mCameras.size(); ++i)
        if (mCameras[i]->mIsActive) last = i;

    for (std::size_t i = 0; i < mCameras.size() && i <= last; ++i) {
        Camera* camera = mCameras[i];
        if (!camera->mIsActive && !camera->mDrawWhenInactive) continue;
        camera->mTint = camera->mIsActive ? Color(1.0f, 1.0f, 1.0f, 1.0f) : mInactiveCameraColor;

        Transform* eye = camera->pOwner->GetComponent<Transform>();
        if (!eye) {
            // Nothing places such a camera; it draws nothing rather than reading a missing Transform.
            ReportOnce("camera of object \"" + camera->pOwner->mName + "\" has no Transform; it draws nothing");
            continue;
        }
        // s counts twice, in the projection box and in the view's scale. With a texture size of 1,
        // mSize.x = 16 gives s.x = 1.414; a viewport 1920 wide becomes a box of 2715, which covers
        // 3840 world units. Both mSize and mTextureSize must be nonzero.
        const Vec2 s{eye->mSize.x / kSqrt128, eye->mSize.y / kSqrt128};
        // The inverse of the camera's own matrix with s for its size; its parents do not count.
        Mat4 view = Math::Scale(Mat4(), {1.0f / (s.x * eye->mTextureSize.x), 1.0f / (s.y * eye->mTextureSize.y), 1.0f});
        view = Math::Rotate(view, -eye->mRotation * kDegToRad, {0.0f, 0.0f, 1.0f});
        // An inverse undoes the placement backwards: a point is first shifted by the negated
        // position, then turned back, then scaled.
        view = Math::Translate(view, {-eye->mPosition.x, -eye->mPosition.y, 0.0f});
        const Viewport& box = camera->mViewport;
        // mOrigin is the middle of the viewport and mSize its full extent, so origin 0 and width
        // 1920 run from -960 to 960 before the scaling by s.
        const Mat4 projection = MakeOrthographic((box.mOrigin.x - box.mSize.x / 2) * s.x,
                                                 (box.mOrigin.x + box.mSize.x / 2) * s.x,
                                                 (box.mOrigin.y - box.mSize.y / 2) * s.y,
                                                 (box.mOrigin.y + box.mSize.y / 2) * s.y);

        // A fresh number for each camera keeps uploads made for an earlier camera or frame from
        // matching in ApplyLighting.
        mPass = ++mPassCounter;
        if (mPass == 0) mPass = ++mPassCounter;  // 0 means "outside a pass"
        const int layer = camera->pOwner->mLayer;
        // By index: a drawable's Draw may not change the list, but the index keeps a change harmless.
        for (std::size_t k = 0; k < mRenderizables.size(); ++k) {
            Renderizable* drawable = mRenderizables[k];
            if (drawable->pOwner->mLayer == layer) drawable->Draw(projection, view, camera);
        }
        // Back to 0, so lighting requested outside the camera loop is uploaded on every call.
        mPass = 0;
    }
}

void GraphicsManager::ApplyLighting(ShaderType type, Camera* camera) {
    const int key = Key(type);
    if (mPass != 0) {
        // A program seen for the first time gets an entry of 0, which cannot equal a nonzero
        // mPass, so its first use uploads.
        unsigned& uploaded = mLightingPass[key];
        if (uploaded == mPass) return;
        uploaded = mPass;
    }
    // The values go to whichever program is in use, so the caller must already have made the
    // program of this type current.
    UploadLighting(GetUniforms(type), camera);
}

void GraphicsManager::UploadLighting(const ProgramUniforms& u, Camera* camera) {
    // The camera's owner must have a Transform; Render has already skipped cameras without one.
    Transform* eye = camera->pOwner->GetComponent<Transform>();
    const Vec2 q = eye->mPosition;
    const Vec2 s = eye->mSize;
    glUniform3f(u.mCameraPos, q.x, q.y, s.x);
    glUniform3f(u.mDirLightDirection, mDirection.x, mDirection.y, mDirection.z);
    glUniform3f(u.mDirLightAmbient, mAmbient.r, mAmbient.g, mAmbient.b);
    glUniform3f(u.mDirLightDiffuse, mDiffuse.r, mDiffuse.g, mDiffuse.b);
    glUniform3f(u.mDirLightSpecular, mSpecular.r, mSpecular.g, mSpecular.b);

    const Viewport& box = camera->mViewport;
    // With viewport origin 0, width 1920 and mSize.x = 1, dx is -1920, and the test below accepts
    // lights from 1920 left of the camera to 1920 right of it.
    const float dx = (box.mOrigin.x - box.mSize.x) * s.x;
    const float dy = (box.mOrigin.y - box.mSize.y) * s.y;
    const int count = static_cast<int>(std::min<std::size_t>(mLights.size(), kMaxSpotLights));
    // i is both list index and shader slot, so a skipped light leaves its slot alone and does not
    // shift later ones. The count sent at the end includes skipped lights for the same reason.
    for (int i = 0; i < count; ++i) {
        const Light* light = mLights[i];
        const Transform* place = light->pOwner->GetComponent<Transform>();
        if (!place) {
            ReportOnce("light of object \"" + light->pOwner->mName + "\" has no Transform; it lights nothing");
            continue;
        }
        const Vec2 l = place->mPosition;
        // A light outside the range leaves its slot as the program last had it.
        if (!(q.x + dx <= l.x * s.x && l.x * s.x <= q.x - dx && q.y + dy <= l.y * s.y && l.y * s.y <= q.y - dy))
            continue;
        const SpotLightUniforms& slot = u.mSpotLights[i];
        glUniform3f(slot.mPosition, l.x, l.y, light->mDistance);
        glUniform2f(slot.mDirection, light->mDirection.x, light->mDirection.y);
        glUniform3f(slot.mColor, light->mIntensity * light->mColor.r, light->mIntensity * light->mColor.g,
                    light->mIntensity * light->mColor.b);
        // Turns a radius on the plane into the cosine of the cone's half angle. With distance 30,
        // radius 100 and width 100, the inner value is 30 / sqrt(30^2 + 100^2) = 0.287 and the
        // outer 0.148; the wider angle has the smaller cosine.
        glUniform1f(slot.mCutOff, std::cos(std::atan(light->mRadious / light->mDistance)));
        glUniform1f(slot.mOuterCutOff, std::cos(std::atan((light->mRadious + light->mWidth) / light->mDistance)));
    }
    glUniform1i(u.mLightNum, count);
}

void GraphicsManager::ToggleFullscreen() {
    // Monitor and window are looked up once, on the first toggle, and reused from then on.
    static GLFWmonitor* sMonitor = glfwGetPrimaryMonitor();
    static GLFWwindow* sWindow = Window::GetInstance()->mHandle;
    const GLFWvidmode* mode = sMonitor ? glfwGetVideoMode(sMonitor) : nullptr;
    if (!mode) return;
    if (mIsFullscreen) {
        glfwSetWindowMonitor(sWindow, nullptr, 100, 100, sWindowedSize.x, sWindowedSize.y, mode->refreshRate);
        mIsFullscreen = false;
    } else {
        // Must be read before the switch, because afterwards the window reports its full-screen
        // size.
        glfwGetWindowSize(sWindow, &sWindowedSize.x, &sWindowedSize.y);
        glfwSetWindowMonitor(sWindow, sMonitor, 0, 0, mode->width, mode->height, mode->refreshRate);
        mIsFullscreen = true;
    }
}

void GraphicsManager::SetWindowSize(IVec2 size) { glfwSetWindowSize(Window::GetInstance()->mHandle, size.x, size.y); }
