#pragma once
// The uniform locations of one shader program, looked up once when the program is built, so that a
// draw sets its uniforms without a name look-up. A name the program does not declare (or program 0)
// has location -1, which the GL ignores on upload.
#include <string>

constexpr int kMaxSpotLights = 16;

struct SpotLightUniforms {
    int mPosition = -1;
    int mDirection = -1;
    int mColor = -1;
    int mCutOff = -1;
    int mOuterCutOff = -1;
};

struct ProgramUniforms {
    // Looks every name of the uniform interface up in program (0 leaves all at -1).
    void LookUp(unsigned program);
    // The location of any other name (not cached).
    static int Locate(unsigned program, const std::string& name);

    unsigned mProgram = 0;
    int mProjection = -1;
    int mCamera = -1;
    int mTransform = -1;
    int mCoordTrans = -1;
    int mColor = -1;
    int mDiffuse = -1;
    int mSpecular = -1;
    int mShininess = -1;
    int mNormal = -1;
    int mCameraPos = -1;
    int mDirLightDirection = -1;
    int mDirLightAmbient = -1;
    int mDirLightDiffuse = -1;
    int mDirLightSpecular = -1;
    int mLightNum = -1;
    SpotLightUniforms mSpotLights[kMaxSpotLights];
};
