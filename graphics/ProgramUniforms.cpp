/*
 * Fills a ProgramUniforms record with the locations of a fixed set of uniform names in one
 * program. LookUp resets the record first, so nothing from an earlier program survives, and leaves
 * every location at -1 when the program is 0 or not linked.
 */
#include "graphics/ProgramUniforms.h"

#include <glad/gl.h>

int ProgramUniforms::Locate(unsigned program, const std::string& name) {
    // 0 names no program object, and asking the GL about it would raise an error.
    if (program == 0) return -1;
    return glGetUniformLocation(program, name.c_str());
}

void ProgramUniforms::LookUp(unsigned program) {
    *this = ProgramUniforms();
    // Stored before the link check, so the record names its program even when linking failed.
    mProgram = program;
    if (program == 0) return;
    // A program that failed to link has no uniforms; the look-up then yields -1 everywhere.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) return;

    mProjection = Locate(program, "projection");
    mCamera = Locate(program, "camera");
    mTransform = Locate(program, "transform");
    mCoordTrans = Locate(program, "coordTrans");
    mColor = Locate(program, "object.color");
    mDiffuse = Locate(program, "object.diffuse");
    mSpecular = Locate(program, "object.specular");
    mShininess = Locate(program, "object.shininess");
    mNormal = Locate(program, "object.normal");
    mCameraPos = Locate(program, "cameraPos");
    mDirLightDirection = Locate(program, "dirLight.direction");
    mDirLightAmbient = Locate(program, "dirLight.ambient");
    mDirLightDiffuse = Locate(program, "dirLight.diffuse");
    mDirLightSpecular = Locate(program, "dirLight.specular");
    mLightNum = Locate(program, "lightNum");
    for (int i = 0; i < kMaxSpotLights; ++i) {
        // GLSL exposes each field of each array element under its own name, so i = 3 looks up
        // "spotLights[3].position" and its siblings.
        const std::string slot = "spotLights[" + std::to_string(i) + "]";
        mSpotLights[i].mPosition = Locate(program, slot + ".position");
        mSpotLights[i].mDirection = Locate(program, slot + ".direction");
        mSpotLights[i].mColor = Locate(program, slot + ".color");
        mSpotLights[i].mCutOff = Locate(program, slot + ".cutOff");
        mSpotLights[i].mOuterCutOff = Locate(program, slot + ".outerCutOff");
    }
}
