#include "graphics/LoadingScreen.h"

#include <glad/gl.h>
// glad's header must come before GLFW's.
#include <GLFW/glfw3.h>

#include <cmath>

#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Window.h"
#include "graphics/GraphicsManager.h"

namespace {
Resource* sLoadingTexture = nullptr;
// Advanced by 0.2 per call in single precision; the cell is its floor. It carries over from one load
// to the next, so the animation goes on where it stopped.
float sCounter = 0.0f;
}  // namespace

void LoadLoadingScreen() {
    sLoadingTexture = ResourceManager::GetInstance()->GetResource("a_load_screen.png");
    if (!sLoadingTexture->mIsLoaded) sLoadingTexture->Load();
}

int LoadingScreenCell() { return static_cast<int>(std::floor(sCounter)); }

void DrawLoadingScreen() {
    RenderLoadingScreen();
    glfwSwapBuffers(Window::GetInstance()->mHandle);
}

void RenderLoadingScreen() {
    if (!sLoadingTexture) LoadLoadingScreen();
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    glUseProgram(graphics->GetProgram(ShaderType::Base));
    const ProgramUniforms& u = graphics->GetUniforms(ShaderType::Base);

    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    const float cell = std::floor(sCounter);
    Mat3 coordTrans;
    coordTrans[0] = {0.1f, 0.0f, 0.0f};
    coordTrans[1] = {0.0f, 1.0f, 0.0f};
    coordTrans[2] = {0.1f * cell, 0.0f, 1.0f};
    glUniformMatrix3fv(u.mCoordTrans, 1, GL_FALSE, coordTrans.Data());
    sCounter += 0.2f;
    if (sCounter >= 10.0f) sCounter = 0.0f;

    glUniform4f(u.mColor, 1.0f, 1.0f, 1.0f, 1.0f);
    const Mat4 model = Math::Scale(Math::Translate(Mat4(), {0.9f, -0.85f, 1.0f}), {0.09f, 0.25f, 1.0f});
    const Mat4 identity;
    glUniformMatrix4fv(u.mTransform, 1, GL_FALSE, model.Data());
    glUniformMatrix4fv(u.mCamera, 1, GL_FALSE, identity.Data());
    glUniformMatrix4fv(u.mProjection, 1, GL_FALSE, identity.Data());

    glUniform1i(u.mDiffuse, 0);
    glActiveTexture(GL_TEXTURE0);
    // A registry never unloads this texture; should it have no data all the same, the error texture
    // keeps the frame well defined.
    glBindTexture(GL_TEXTURE_2D, graphics->DiffuseTextureOf(sLoadingTexture));
    graphics->DrawQuad();
}
