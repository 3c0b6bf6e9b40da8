// Tile layers: texture matrices, the tile-collision file beside the tile set, JSON, the collision
// shapes of the object's Collider, and the layer drawn for real (background cells, tiles, both, the
// background's repeat) and read back at sample pixels.
#include <glad/gl.h>

#include <sstream>

#include "GraphicsFixture.h"
#include "JsonText.h"
#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/TileMap.h"
#include "physics/Collider.h"
#include "physics/PhysicsManager.h"

using namespace graphicstest;

namespace {

constexpr Rgba kCyan{0, 255, 255, 255};

// The third component is 1 so that the matrix's translation takes effect.
Vec3 Apply(const Mat3& m, float s, float t) { return m * Vec3{s, t, 1.0f}; }

// Fixture with tile sets whose cells have distinct colours and with the collision files that give
// their grids. A test builds a TileMap from JSON, which picks the tile set and through it the
// grid, and then checks the fields and matrices or renders the map and samples pixels at world
// positions. The grid's column and row counts decide which part of the picture a tile ID shows, so
// picture and collision file have to agree.
class TileMapTest : public GraphicsTest {
protected:
    void PaintTextures() override {
        const std::string textures = (mWorkspace->Resources() / "textures").string() + "/";
        WriteSolidPng(textures + "t_default_d.png", 512, 512, kBlack);
        WriteSolidPng(textures + "t_default_b.png", 128, 128, kBlack);
        // Fifteen ones and a single 2 in row 3, column 2, which is cell 3 * 4 + 2 = 14.
        mWorkspace->WriteFile("resources/textures/t_default_t.txt", "4,4,\n1,1,1,1,\n1,1,1,1,\n1,1,1,1,\n1,1,2,1,\n");
        // 2 x 2 cells: red, green / blue, and a cell whose top half is transparent over yellow.
        WritePng(textures + "t_grid_d.png", 256, 256, [](int x, int y, int, int) {
            const bool right = x >= 128;
            const bool bottom = y >= 128;
            if (!bottom) return right ? kGreen : kRed;
            if (!right) return kBlue;
            // In the bottom-right cell, picture rows 128 to 191 are clear and 192 to 255 yellow,
            // so one tile can show both itself and what lies behind it.
            return y < 192 ? Rgba{0, 0, 0, 0} : kYellow;
        });
        // Placed in another directory than its picture: the file is found by its name, not by the
        // tile set's path. Cell 1 holds 1 and cell 2 holds 3.
        mWorkspace->WriteFile("resources/tilesets/t_grid_t.txt", "2,2,\n0,1,\n3,0,\n");
        // Left half white, right half cyan, for the background's repeat.
        WritePng(textures + "t_grid_b.png", 256, 128, [](int x, int, int, int) { return x < 128 ? kWhite : kCyan; });
        WriteSolidPng(textures + "t_zero_d.png", 256, 256, kGreen);
        // A readable header with no columns, for the case where no tile can be cut out of the
        // picture.
        mWorkspace->WriteFile("resources/textures/t_zero_t.txt", "0,0,\n");
    }

    // The map is passed through FromJson even for "{}", so the rules for absent keys have been
    // applied before a test sees it.
    TileMap* MakeTileMap(Vec2 position, const std::string& json = "{}") {
        GameObject* object = MakeObject("Tiles", position);
        TileMap* map = GameObject::AddComponent<TileMap>(object);
        map->FromJson(ParseJson(json));
        return map;
    }
};

TEST_F(TileMapTest, ConstructionAddsTransformAndColliderAndInitializeSetsTheDefaults) {
    TileMap* map = MakeTileMap({0, 0});
    GameObject* object = map->pOwner;
    EXPECT_EQ(map->pTransform, object->GetComponent<Transform>());
    EXPECT_EQ(map->pCollider, object->GetComponent<Collider>());
    ASSERT_NE(map->pCollider, nullptr);
    ResourceManager* resources = ResourceManager::GetInstance();
    EXPECT_EQ(map->mTileSet, resources->Find("t_default_d.png"));
    EXPECT_EQ(map->mBackground, resources->Find("t_default_b.png"));
    EXPECT_EQ(map->mTileSetSpecular, resources->Find("e_default_s.png"));
    EXPECT_EQ(map->mBackgroundNormal, resources->Find("e_default_n.png"));
    // The grid is already loaded from the file that belongs to the default tile set; no JSON key
    // names it.
    EXPECT_EQ(map->mTileColumns, 4) << "from t_default_t.txt";
    EXPECT_EQ(map->mTileRows, 4);
    EXPECT_EQ(map->mTileCollisions.count(1), 15u);
    EXPECT_EQ(map->mTileCollisions.find(2)->second, 14u);
    EXPECT_EQ(map->mShader, 1);
    EXPECT_EQ(map->mOrder, 0);
    EXPECT_FALSE(map->UsesResource(resources->Find("e_error.png")));
    EXPECT_TRUE(map->UsesResource(resources->Find("t_default_b.png")));
}

TEST_F(TileMapTest, TileMatrixCountsRowsFromTheTopAndBackgroundMatrixRepeats) {
    TileMap* map = MakeTileMap({0, 0});
    // The counts are set directly, so the matrices can be checked for a 16 x 16 grid without a
    // picture of that shape.
    map->mTileColumns = 16;
    map->mTileRows = 16;
    // Texture t grows upwards while rows count from the top, so tile 0 spans t from 15/16 to 1.
    Vec3 a = Apply(map->GetTileTexMatrix(0), 0.0f, 0.0f);
    Vec3 b = Apply(map->GetTileTexMatrix(0), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(a.x, 0.0f);
    EXPECT_FLOAT_EQ(a.y, 15.0f / 16.0f);
    EXPECT_FLOAT_EQ(b.x, 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(b.y, 1.0f);
    // 130 = 8 * 16 + 2 is row 8, column 2. That gives s = (2 + 0.5) / 16 and t = (15 - 8 + 0.25) /
    // 16.
    a = Apply(map->GetTileTexMatrix(130), 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(a.x, 2.5f / 16.0f);
    EXPECT_FLOAT_EQ(a.y, 7.25f / 16.0f);

    // The divisor is size times internal size on each axis: 2 * 3 = 6 across and 2 * 0.5 = 1 up.
    // The cell and the origin are added before dividing.
    map->mBackgroundSize = 2.0f;
    map->mBackgroundInternalSize = {3.0f, 0.5f};
    map->mBackgroundOrigin = {1.0f, -1.0f};
    a = Apply(map->GetBackgroundTexMatrix(4, 2), 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a.x, (0.5f + 4.0f + 1.0f) / 6.0f);
    // The result is 1.5, outside 0 to 1, so the background relies on a repeating wrap mode.
    EXPECT_FLOAT_EQ(a.y, (0.5f + 2.0f - 1.0f) / 1.0f);
}

TEST_F(TileMapTest, TileSetReadsTheCollisionFileBesideIt) {
    TileMap* map = MakeTileMap({0, 0}, R"({"mTileSet": {"mPathName": "resources/textures/t_grid_d.png"}})");
    EXPECT_EQ(map->mTileSet, ResourceManager::GetInstance()->Find("t_grid_d.png"));
    EXPECT_EQ(map->mTileColumns, 2);
    EXPECT_EQ(map->mTileRows, 2);
    using Pairs = std::vector<std::pair<int, unsigned>>;
    // The 1 lies in cell 1 and the 3 in cell 2; the two zeros add nothing.
    EXPECT_EQ(Pairs(map->mTileCollisions.begin(), map->mTileCollisions.end()), (Pairs{{1, 1}, {3, 2}}));
    // A tile set without a file of its own reads the default one.
    map->SetTileSet("t_zero_d.png");
    EXPECT_EQ(map->mTileColumns, 0);
    // The grid read before is replaced, not merged: the column count goes from 0 to the default
    // file's 4.
    map->LoadTileCollision("t_unknown_d.png");
    EXPECT_EQ(map->mTileColumns, 4);
    EXPECT_EQ(map->mTileRows, 4);
}

TEST_F(TileMapTest, JsonReadsByTheFixedKeysAndAppendsTiles) {
    TileMap* map = MakeTileMap({0, 0});
    // Both fields get values other than their defaults first, so that a key which resets when
    // absent can be told from one that keeps its value.
    map->mOrder = 7;
    map->mInteriorColliders = true;
    const std::string json = R"({"mBackground": {"mPathName": "resources/textures/t_grid_b.png"},
        "mInternalCollisionGroup": 2, "mBackgroundSize": 3, "mBackgroundOrigin": {"y": 0.5},
        "mTiles": [{"mPosition": {"x": 1, "y": -2}, "mTileID": 999999, "mTileType": 1, "mSetManually": true},
                   {"mTileID": 5}]})";
    map->FromJson(ParseJson(json));
    EXPECT_EQ(map->mOrder, 0) << "absent order reads 0";
    EXPECT_FALSE(map->mInteriorColliders) << "absent bool reads false";
    EXPECT_EQ(map->mShader, 1) << "absent shader keeps its value";
    EXPECT_EQ(map->mInternalCollisionGroup, 2);
    EXPECT_EQ(map->mExternalCollisionGroup, 4);
    EXPECT_FLOAT_EQ(map->mBackgroundSize, 3.0f);
    // Only y is given; the absent x reads 0.
    EXPECT_EQ(map->mBackgroundOrigin, (Vec2{0.0f, 0.5f}));
    EXPECT_EQ(map->mBackground, ResourceManager::GetInstance()->Find("t_grid_b.png"));
    ASSERT_EQ(map->mTiles.size(), 2u);
    EXPECT_EQ(map->mTiles[0].mPosition, (IVec2{1, -2}));
    // 999999 is the ID that stands for a cell without a tile.
    EXPECT_EQ(map->mTiles[0].mTileID, Tile::kNoTile);
    EXPECT_TRUE(map->mTiles[0].mSetManually);
    EXPECT_EQ(map->mTiles[1].mPosition, (IVec2{0, 0}));
    EXPECT_EQ(map->mTiles[1].mTileType, 0);

    // FromJson does not clear mTiles, so 2 + 2 = 4; code that wants to replace the tiles has to
    // empty the list itself.
    map->FromJson(ParseJson(json));
    EXPECT_EQ(map->mTiles.size(), 4u) << "reading again appends";

    Json::Value out;
    map->ToJson(out);
    EXPECT_EQ(out.size(), 15u);
    EXPECT_EQ(out["mTiles"].size(), 4u);
    EXPECT_EQ(out["mTiles"][0]["mPosition"]["y"].asInt(), -2);
    EXPECT_EQ(out["mBackground"]["mPathName"].asString(), map->mBackground->mPathName);
    // Written and read back, the settings survive.
    TileMap* copy = MakeTileMap({0, 0});
    // The copy starts with no tiles, so it ends with the 4 written and not with more.
    copy->FromJson(out);
    EXPECT_EQ(copy->mTiles.size(), 4u);
    EXPECT_EQ(copy->mBackground, map->mBackground);
    EXPECT_EQ(copy->mInternalCollisionGroup, 2);

    // A negative ID throws instead of wrapping round to a large one.
    EXPECT_THROW(map->FromJson(ParseJson(R"({"mTiles": [{"mTileID": -1}]})")), Json::LogicError);
}

TEST_F(TileMapTest, CollisionShapesAreTheColliderMeshesAndStayStatic) {
    GameObject* object = MakeObject("Ground", {0, 0});
    // TileMap comes first in the list, and constructing it already adds a Collider. The Collider
    // entry that follows must fill that one and not add a second, or pCollider would point at a
    // component without the two shapes.
    object->FromJson(ParseJson(R"({"mName": "Ground", "mIsAlive": true, "mIsActive": true, "mComponents": [
        {"name": "TileMap", "value": {"mTiles": [{"mTileID": 1}]}},
        {"name": "Collider", "value": {"mColliders": [{"mPosition": {"x": 2}, "mSize": {"x": 5, "y": 1}},
                                                      {"mPosition": {"x": -3}}]}}]})"));
    TileMap* map = object->GetComponent<TileMap>();
    Collider* collider = object->GetComponent<Collider>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(map->pCollider, collider);
    EXPECT_FALSE(collider->mIsDynamic);
    ASSERT_EQ(collider->mColliders.size(), 2u);
    const auto& statics = PhysicsManager::GetInstance()->mStaticShapes;
    // Each mesh has to be in the physics manager's static list itself, not just held by the
    // component.
    for (ColliderMesh* mesh : collider->mColliders)
        EXPECT_NE(std::find(statics.begin(), statics.end(), mesh), statics.end());
    EXPECT_TRUE(PhysicsManager::GetInstance()->mDynamicShapes.empty());
}

TEST_F(TileMapTest, DrawsBackgroundCellsTilesAndBothAtTheirGridCells) {
    MakeCamera({0, 0});
    // The map stands at x = -2, so cell (x, y) is centred at world (x - 2, y). An ID of 999999
    // draws the background alone; with a real tile, type 1 draws just the tile and type 0 draws it
    // over the background.
    TileMap* map = MakeTileMap({-2, 0}, R"({
        "mTileSet": {"mPathName": "resources/textures/t_grid_d.png"},
        "mBackground": {"mPathName": "resources/textures/t_grid_b.png"},
        "mBackgroundInternalSize": {"x": 2, "y": 1},
        "mTiles": [
            {"mPosition": {"x": 0, "y": 0}, "mTileID": 999999, "mTileType": 1},
            {"mPosition": {"x": 1, "y": 0}, "mTileID": 1, "mTileType": 1},
            {"mPosition": {"x": 2, "y": 0}, "mTileID": 3, "mTileType": 0},
            {"mPosition": {"x": 3, "y": 1}, "mTileID": 0, "mTileType": 1},
            {"mPosition": {"x": 0, "y": -1}, "mTileID": 2, "mTileType": 1},
            {"mPosition": {"x": 3, "y": 0}, "mTileID": 999999, "mTileType": 0},
            {"mPosition": {"x": 4, "y": 0}, "mTileID": 999999, "mTileType": 0}]})");
    ASSERT_EQ(map->mTileColumns, 2);
    Render();
    EXPECT_TRUE(Near(WorldPixel(-2.0f, 0.0f), kWhite)) << "background only, its left half";
    EXPECT_TRUE(Near(WorldPixel(-1.0f, 0.0f), kGreen)) << "tile only";
    EXPECT_TRUE(Near(WorldPixel(0.0f, -0.3f), kYellow)) << "tile over the background";
    // The background spans two cells, so cell 2 starts at s = 2 / 2 = 1, which wraps round to the
    // white left half.
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.3f), kWhite)) << "background through the tile's clear top";
    EXPECT_TRUE(Near(WorldPixel(1.0f, 1.0f), kRed)) << "id 0 is the top-left cell";
    EXPECT_TRUE(Near(WorldPixel(-2.0f, -1.0f), kBlue)) << "id 2 starts the second row";
    // Cell 3 covers s from 1.5 to 2, the cyan half; cell 4 starts at 2 and is white again.
    EXPECT_TRUE(Near(WorldPixel(1.0f, 0.0f), kCyan)) << "cell 3 shows the background's right half";
    EXPECT_TRUE(Near(WorldPixel(2.0f, 0.0f), kWhite)) << "the background repeats every two cells";
    EXPECT_TRUE(Near(WorldPixel(-3.0f, 0.0f), kBlack)) << "no tile there";
    EXPECT_TRUE(Near(WorldPixel(-1.0f, 1.0f), kBlack));

    GLint sampler = -1;
    // The sampler binding is queried for the active texture unit, so unit 0 is selected first. A
    // sampler left bound there would override the wrap and filter settings of textures drawn
    // later.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
    EXPECT_EQ(sampler, 0) << "the shared sampler is unbound after each background cell";
}

TEST_F(TileMapTest, CellSizeAndLitProgramsDrawTheTilesToo) {
    MakeCamera({0, 0});
    TileMap* map = MakeTileMap({0, 0}, R"({"mTileSet": {"mPathName": "resources/textures/t_grid_d.png"},
        "mTiles": [{"mPosition": {"x": 1, "y": 0}, "mTileID": 1, "mTileType": 1}]})");
    // The transform's size is the cell size, so it sets the spacing of the cells as well as the
    // size of each tile.
    map->pTransform->mSize = {2.0f, 2.0f};
    for (int shader : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "shader " << shader);
        map->mShader = shader;
        Render();
        // The cell (1, 0) of two-unit cells is centred at (2, 0) and covers 1 .. 3.
        const Rgba inside = WorldPixel(1.2f, 0.8f);
        // Shaders 2 and 3 may shade the green, so the channels are only bounded here; the exact
        // colour is required of shader 1 alone.
        EXPECT_GT(inside[1], 20) << "green lit or unlit";
        EXPECT_LT(inside[0], 20);
        EXPECT_TRUE(Near(WorldPixel(0.8f, 0.0f), kBlack));
        if (shader == 1) {
            EXPECT_TRUE(Near(WorldPixel(2.8f, -0.8f), kGreen));
        }
    }
}

TEST_F(TileMapTest, AGridWithoutColumnsDrawsNoTilesAndSaysSoOnce) {
    MakeCamera({0, 0});
    // The capture starts before the map is made, so messages from reading the collision file are
    // caught along with those from drawing.
    testing::internal::CaptureStderr();
    TileMap* map = MakeTileMap({0, 0}, R"({"mTileSet": {"mPathName": "resources/textures/t_zero_d.png"},
        "mBackground": {"mPathName": "resources/textures/t_grid_b.png"},
        "mTiles": [{"mPosition": {"x": 0, "y": 0}, "mTileID": 1, "mTileType": 1},
                   {"mPosition": {"x": 1, "y": 0}, "mTileID": 999999, "mTileType": 1}]})");
    EXPECT_EQ(map->mTileColumns, 0);
    // With no columns there is no cell to compute, and the matrix stays the identity.
    EXPECT_EQ(map->GetTileTexMatrix(5), Mat3());
    // Drawn twice because a message repeated for each frame would not show after one.
    Render();
    Render();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Near(WorldPixel(0.0f, 0.0f), kBlack)) << "the tile is left out";
    // Cell 1 covers x from 0.5 to 1.5, so this samples the cell without a tile; the empty grid
    // stops the tiles but not the background.
    EXPECT_TRUE(Near(WorldPixel(0.8f, 0.0f), kWhite)) << "the background cell still draws";
    EXPECT_NE(errors.find("t_zero_t.txt"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("tiles are not drawn"), errors.rfind("tiles are not drawn")) << errors;
}

TEST_F(TileMapTest, ShutdownLeavesTheDrawListAndDropsTheTiles) {
    TileMap* map = MakeTileMap({0, 0}, R"({"mTiles": [{"mTileID": 1}, {"mTileID": 2}]})");
    auto& list = GraphicsManager::GetInstance()->mRenderizables;
    // The map is in the draw list without the test adding it, so Shutdown has to take it out again
    // or the list would keep a pointer to a component that has been shut down.
    EXPECT_NE(std::find(list.begin(), list.end(), map), list.end());
    map->Shutdown();
    EXPECT_EQ(std::find(list.begin(), list.end(), map), list.end());
    EXPECT_TRUE(map->mTiles.empty());
    EXPECT_TRUE(map->mTileCollisions.empty());
}

// Needs no fixture, since the names are plain strings. The second index picks position, direction,
// color, cutOff and outerCutOff in that order; code that indexes the table depends on it. Rows 0
// and 15 are the two ends, and 15 also covers an index of two digits.
TEST(SpotLightUniformNames, SixteenRowsOfFiveNames) {
    EXPECT_EQ(SpotLightUniformNames[0][0], "spotLights[0].position");
    EXPECT_EQ(SpotLightUniformNames[0][4], "spotLights[0].outerCutOff");
    EXPECT_EQ(SpotLightUniformNames[15][1], "spotLights[15].direction");
    EXPECT_EQ(SpotLightUniformNames[9][2], "spotLights[9].color");
    EXPECT_EQ(SpotLightUniformNames[3][3], "spotLights[3].cutOff");
}

}  // namespace
