#pragma once
// The parameters of a see-through effect: the opacity reached while the player is inside, and the
// seconds the fade takes to get there.
#include "core/Serializable.h"

class Transparent : public Serializable {
public:
    TOVI_SERIALIZE(Transparent, mMaxOpacity, mLerpTime)

    float mMaxOpacity = 0;
    float mLerpTime = 0;
};
