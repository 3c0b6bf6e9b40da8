#pragma once
// The inventory shows the collected table (row: the level's page, 0 forest, 1 cave, 2 meadow; column:
// the collectible 0 to 2) through three components: CollectibleDisplay (this file) shows the picture
// of collectible mNum on the page shown, or hides it while that collectible is not found;
// CollectibleText writes a page's lines; CollectibleFinalText the count found. The first two follow
// the inventory's PageChange.
#include "core/Component.h"
#include "core/Resource.h"

struct PageChange;

class CollectibleImage : public Serializable {
public:
    // "e_default.png" (through the resource manager).
    CollectibleImage();
    TOVI_SERIALIZE(CollectibleImage, mCollectible)

    Resource* mCollectible = nullptr;
};

class CollectibleDisplay : public Component {
public:
    static RTTI sRTTI;
    explicit CollectibleDisplay(GameObject* owner) : Component(owner) {}

    // "mNum" as an unsigned integer, read always; "m_collectibles" an array of exactly three pictures
    // (pages 0, 1, 2), a missing element keeping its picture.
    TOVI_SERIALIZE(CollectibleDisplay, mNum, m_collectibles)

    // Subscribes to PageChange.
    void Initialize() override;
    // Shows page 0.
    void Start() override;
    // Shows that page (also when it is the page shown).
    void OnPageChange(PageChange* event);

    int mCurrentPage = 0;
    unsigned mNum = 0;
    CollectibleImage m_collectibles[3];

private:
    void Show();
};
