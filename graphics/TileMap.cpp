/*
 * Draws a map of cells, each a background quad, a tile quad or both, and reads and writes that map
 * as JSON. Choosing a tile set also loads its collision file, which supplies the columns and rows
 * that GetTileTexMatrix needs to cut one tile out of the texture. Draw skips the cells outside the
 * camera's view and picks the quads, while DrawQuad binds textures, samplers and lighting for
 * each. Initialize resets many members to defaults, so values from FromJson last only when it runs
 * afterwards.
 */
#include "graphics/TileMap.h"

#include <glad/gl.h>

#include <cmath>
#include <fstream>

#include "core/GameObject.h"
#include "core/Resource.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ReportOnce.h"
#include "graphics/TileCollision.h"
#include "physics/Collider.h"

TOVI_REGISTER_COMPONENT(TileMap);

namespace {
// Each piece starts with the bracket that closes the light's index.
const char* const kSpotLightMembers[5] = {"].position", "].direction", "].color", "].cutOff", "].outerCutOff"};

// Builds the names once at static initialisation, so that no strings need joining while drawing.
// Entry [2][3], for example, is "spotLights[2].cutOff".
std::array<std::array<std::string, 5>, kMaxSpotLights> BuildSpotLightNames() {
    std::array<std::array<std::string, 5>, kMaxSpotLights> names;
    for (int i = 0; i < kMaxSpotLights; ++i)
        for (int k = 0; k < 5; ++k) names[i][k] = "spotLights[" + std::to_string(i) + kSpotLightMembers[k];
    return names;
}

std::string BareFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A lighting map's texture, or the default map of its kind when the map has none (binding nothing
// would sample whatever the unit last held).
unsigned MapTexture(const Resource* map, const char* defaultName) {
    const unsigned texture = GraphicsManager::TextureOf(map);
    if (texture != 0) return texture;
    return GraphicsManager::TextureOf(ResourceManager::GetInstance()->GetResource(defaultName));
}

// An int member read only when its value is not empty.
void ReadIntIfPresent(const Json::Value& in, const char* name, int& member) {
    // A null or an empty array or object counts as empty, but the number 0 does not, so a 0 in the
    // file is still read.
    if (!LookUpMember(in, name).empty()) ReadMember(in, name, member);
}
}  // namespace

const std::array<std::array<std::string, 5>, kMaxSpotLights> SpotLightUniformNames = BuildSpotLightNames();

// The order and shader are set here and not in Initialize, which leaves them alone. The Transform
// has to exist by then, because Initialize writes its size.
TileMap::TileMap(GameObject* owner) : Renderizable(owner) {
    mOrder = 0;
    mShader = 1;
    pTransform = GameObject::AddComponent<Transform>(owner);
    pCollider = GameObject::AddComponent<Collider>(owner);
}

void TileMap::Initialize() {
    SetTileSet("t_default_d.png");
    SetBackground("t_default_b.png");
    ResourceManager* resources = ResourceManager::GetInstance();
    mTileSetSpecular = mBackgroundSpecular = resources->GetResource("e_default_s.png");
    mTileSetNormal = mBackgroundNormal = resources->GetResource("e_default_n.png");
    mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    pTransform->mSize = {1.0f, 1.0f};
    mExternalCollisionGroup = mInternalCollisionGroup = 4;
    mBackgroundInternalSize = {1.0f, 1.0f};
    mBackgroundSize = 1.0f;
    mBackgroundOrigin = {0.0f, 0.0f};
    mInteriorColliders = false;
    GraphicsManager::GetInstance()->AddRenderizable(this);
}

// The column and row counts stay; just the tiles and the collision values are dropped.
void TileMap::Shutdown() {
    GraphicsManager::GetInstance()->RemoveRenderizable(this);
    mTiles.clear();
    mTileCollisions.clear();
}

// The collision file is not among these: its values are copied out when it is read, and no pointer
// to its resource is kept.
bool TileMap::UsesResource(Resource* resource) {
    return resource == mTileSet || resource == mBackground || resource == mTileSetSpecular ||
           resource == mBackgroundSpecular || resource == mTileSetNormal || resource == mBackgroundNormal;
}

void TileMap::SetTileSet(const std::string& fileName) {
    mTileSet = ResourceManager::GetInstance()->GetResource(fileName);
    // The collision file's name is derived from this one, so a bare file name with a
    // five-character ending is expected: "t_default_d.png" leads to "t_default_t.txt".
    LoadTileCollision(fileName);
}

void TileMap::SetBackground(const std::string& fileName) {
    mBackground = ResourceManager::GetInstance()->GetResource(fileName);
}

void TileMap::LoadTileCollision(const std::string& tileSetName) {
    // Cleared before the file is opened, so a failed open leaves no collision values from the
    // previous tile set, while the column and row counts remain.
    mTileCollisions.clear();
    Resource* file = ResourceManager::GetInstance()->GetResource(TileCollisionNameOf(tileSetName));
    std::ifstream in(file->mPathName, std::ios::binary);
    if (!in) {
        ReportOnce(file->mPathName + ": cannot open the tile-collision file; the tile grid is left as it was");
        return;
    }
    TileCollisionFile read = ReadTileCollision(in);
    // A file that opens but has an unreadable header gives 0 here. That replaces the earlier grid,
    // and Draw then leaves the tiles out.
    mTileColumns = read.mColumns;
    mTileRows = read.mRows;
    mTileCollisions = std::move(read.mCollisions);
    mTileCollisionPath = file->mPathName;
}

Mat3 TileMap::GetTileTexMatrix(unsigned tileId) const {
    if (!HasGrid()) return Mat3();  // nothing to cut by; Draw leaves such tiles out
    const unsigned columns = static_cast<unsigned>(mTileColumns);
    const float c = static_cast<float>(tileId % columns);
    // Tile ids count from the top row, texture rows from the bottom, hence the flip. With 4
    // columns and 2 rows, id 5 is column 1 of the lower row: v = 2 - 1 - 1 = 0 and the offset is
    // (0.25, 0). Id 1 sits above it at (0.25, 0.5).
    const float v = static_cast<float>(mTileRows - static_cast<int>(tileId / columns) - 1);
    const float w = 1.0f / static_cast<float>(mTileColumns);
    const float h = 1.0f / static_cast<float>(mTileRows);
    Mat3 m;
    m[0] = {w, 0.0f, 0.0f};
    m[1] = {0.0f, h, 0.0f};
    m[2] = {c * w, v * h, 1.0f};
    return m;
}

Mat3 TileMap::GetBackgroundTexMatrix(int x, int y) const {
    // One background picture spans mBackgroundSize times mBackgroundInternalSize cells, and each
    // cell shows its share. With a size of 2 and an internal width of 2, a cell covers a quarter
    // of the picture; at origin 0, cell 5 starts at 1.25, which under repeat is the second quarter
    // again. Both sizes must be non-zero.
    const float w = 1.0f / (mBackgroundSize * mBackgroundInternalSize.x);
    const float h = 1.0f / (mBackgroundSize * mBackgroundInternalSize.y);
    Mat3 m;
    m[0] = {w, 0.0f, 0.0f};
    m[1] = {0.0f, h, 0.0f};
    m[2] = {(static_cast<float>(x) + mBackgroundOrigin.x) * w, (static_cast<float>(y) + mBackgroundOrigin.y) * h, 1.0f};
    return m;
}

void TileMap::Draw(const Mat4& projection, const Mat4& view, Camera* camera) {
    if (!mTileSet) return;
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    // Made current once for the whole map; DrawQuad sets its uniforms on this program without
    // selecting it again.
    glUseProgram(graphics->GetProgram(static_cast<ShaderType>(mShader)));

    const Transform* eye = camera->pOwner->GetComponent<Transform>();
    const Vec2 c = eye->mPosition;
    const Vec2 s = eye->mSize;
    const Vec2 v = camera->mViewport.mSize;
    const Vec2 p = pTransform->GetWorldPosition();
    const Vec2 scale = pTransform->GetWorldScale();
    const Vec2 m = pTransform->mSize;

    // A grid without columns or rows cannot cut the tile set (the tile matrix divides by both): the
    // tiles are left out, the background cells still draw.
    const bool hasGrid = HasGrid();
    // Draw runs again and again, so the message goes through ReportOnce. It names the collision
    // file if one has been read, and otherwise the object.
    if (!hasGrid && !mTiles.empty())
        ReportOnce((mTileCollisionPath.empty() ? std::string("tile map of object \"" + pOwner->mName + "\"")
                                               : mTileCollisionPath) +
                   ": the tile grid has " + std::to_string(mTileColumns) + " columns and " +
                   std::to_string(mTileRows) + " rows; tiles are not drawn");

    for (const Tile& tile : mTiles) {
        const int x = tile.mPosition.x;
        const int y = tile.mPosition.y;
        const float tx = p.x + static_cast<float>(x) * m.x;
        const float ty = p.y + static_cast<float>(y) * m.y;
        // Compares the distance between centres, at 128 pixels per world unit, with half the view
        // plus half a cell, so cells partly in view are kept. With both scales 1 and a viewport
        // 1280 wide, the limit is (1280 + 128) / 2 = 704 pixels, so a cell 5.5 units away is still
        // drawn.
        if (std::fabs(c.x - tx) * 128.0f / s.x > (s.x * v.x + scale.x * 128.0f / s.x) * 0.5f) continue;
        if (std::fabs(c.y - ty) * 128.0f / s.y > (s.y * v.y + scale.y * 128.0f / s.y) * 0.5f) continue;
        // The background goes first so that the tile lands on top of it. A tile with a type above
        // 0 replaces the background, which saves a quad; without a grid, such a cell draws
        // nothing.
        if (tile.mTileType <= 0 || tile.mTileID == Tile::kNoTile)
            DrawQuad(x, y, true, GetBackgroundTexMatrix(x, y), projection, view, camera);
        if (tile.mTileID != Tile::kNoTile && hasGrid)
            DrawQuad(x, y, false, GetTileTexMatrix(tile.mTileID), projection, view, camera);
    }
}

// Expects Draw to have made the program of mShader current, as the uniform calls act on the
// current program. The samplers it binds are released again before it returns.
void TileMap::DrawQuad(int x, int y, bool background, const Mat3& coordTrans, const Mat4& projection,
                       const Mat4& view, Camera* camera) {
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    const ShaderType type = static_cast<ShaderType>(mShader);
    const ProgramUniforms& u = graphics->GetUniforms(type);

    // The background runs on across cells, so it samples with repeat; tiles keep their textures' own
    // filtering and edge clamping.
    if (background) glBindSampler(0, graphics->mSampler);
    glUniformMatrix3fv(u.mCoordTrans, 1, GL_FALSE, coordTrans.Data());
    const Color& tint = camera->mTint;
    glUniform4f(u.mColor, tint.r * mColor.r, tint.g * mColor.g, tint.b * mColor.b, tint.a * mColor.a);
    const Mat4 model = pTransform->GetWorldMatrixWith({static_cast<float>(x), static_cast<float>(y)}, {1.0f, 1.0f}, 0.0f);
    glUniformMatrix4fv(u.mTransform, 1, GL_FALSE, model.Data());
    glUniformMatrix4fv(u.mCamera, 1, GL_FALSE, view.Data());
    glUniformMatrix4fv(u.mProjection, 1, GL_FALSE, projection.Data());
    glUniform1i(u.mDiffuse, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, graphics->DiffuseTextureOf(background ? mBackground : mTileSet));

    // Shader 1 uses the diffuse texture alone, 2 adds the specular map and lighting, and other
    // values add the normal map as well.
    const bool lit = mShader != 1;
    const bool normalMapped = lit && mShader != 2;
    if (lit) {
        // Unit 1 needs the same repeat as unit 0, or the highlights would not line up with a
        // background that runs past the picture's edge.
        if (background) glBindSampler(1, graphics->mSampler);
        glUniform1i(u.mSpecular, 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, MapTexture(background ? mBackgroundSpecular : mTileSetSpecular, "e_default_s.png"));
        glUniform1f(u.mShininess, 16.0f);
        // The camera position, the directional light and the spot lights in view (slot i is light i,
        // a light out of range keeps its slot's last values), uploaded once per program and pass.
        graphics->ApplyLighting(type, camera);
        if (normalMapped) {
            if (background) glBindSampler(2, graphics->mSampler);
            glUniform1i(u.mNormal, 2);
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, MapTexture(background ? mBackgroundNormal : mTileSetNormal, "e_default_n.png"));
        }
    }

    graphics->DrawQuad();
    if (background) {
        // A sampler left bound would go on overriding the filtering and clamping of tiles and
        // other textures drawn later on that unit. The conditions match those under which each was
        // bound.
        glBindSampler(0, 0);
        if (lit) glBindSampler(1, 0);
        if (normalMapped) glBindSampler(2, 0);
    }
    // Other code, such as LoadTexture, binds without choosing a unit and would otherwise hit unit
    // 1 or 2 after a lit quad.
    glActiveTexture(GL_TEXTURE0);
}

void TileMap::FromJson(const Json::Value& in) {
    ReadMember(in, "mTileSet", mTileSet);
    // Reading the member sets just the pointer. Going through SetTileSet loads the matching
    // collision file too, and that needs the name without its folders.
    if (mTileSet) SetTileSet(BareFileName(mTileSet->mPathName));
    ReadMember(in, "mBackground", mBackground);
    ReadMember(in, "mInteriorColliders", mInteriorColliders);
    ReadIntIfPresent(in, "mInternalCollisionGroup", mInternalCollisionGroup);
    ReadIntIfPresent(in, "mExternalCollisionGroup", mExternalCollisionGroup);
    ReadMember(in, "mBackgroundInternalSize", mBackgroundInternalSize);
    ReadMember(in, "mBackgroundOrigin", mBackgroundOrigin);
    ReadMember(in, "mBackgroundSize", mBackgroundSize);
    ReadMember(in, "mTileSetSpecular", mTileSetSpecular);
    ReadMember(in, "mBackgroundSpecular", mBackgroundSpecular);
    ReadMember(in, "mTileSetNormal", mTileSetNormal);
    ReadMember(in, "mBackgroundNormal", mBackgroundNormal);
    ReadIntIfPresent(in, "mShader", mShader);
    ReadMember(in, "mOrder", mOrder);
    const Json::Value& tiles = LookUpMember(in, "mTiles");
    ReadScope tilesScope("mTiles");
    std::size_t index = 0;
    for (const Json::Value& entry : tiles) {
        ReadScope element(index++);
        Tile tile;
        const Json::Value& position = LookUpMember(entry, "mPosition");
        {
            // The braces end this scope before the tile's remaining members are read, since those
            // belong to the entry and not to its position.
            ReadScope positionScope("mPosition");
            ReadMember(position, "x", tile.mPosition.x);
            ReadMember(position, "y", tile.mPosition.y);
        }
        ReadMember(entry, "mTileID", tile.mTileID);
        ReadMember(entry, "mTileType", tile.mTileType);
        ReadMember(entry, "mSetManually", tile.mSetManually);
        // Tiles are added to those already held; reading a second time without a Shutdown between
        // keeps both sets.
        mTiles.push_back(tile);
    }
}

// Uses the same keys that FromJson reads. The grid and collision values are not written, because
// they come back from the collision file when the tile set is loaded.
void TileMap::ToJson(Json::Value& out) {
    WriteMember(out, "mTileSet", mTileSet);
    WriteMember(out, "mBackground", mBackground);
    WriteMember(out, "mInteriorColliders", mInteriorColliders);
    WriteMember(out, "mInternalCollisionGroup", mInternalCollisionGroup);
    WriteMember(out, "mExternalCollisionGroup", mExternalCollisionGroup);
    WriteMember(out, "mBackgroundInternalSize", mBackgroundInternalSize);
    WriteMember(out, "mBackgroundOrigin", mBackgroundOrigin);
    WriteMember(out, "mBackgroundSize", mBackgroundSize);
    WriteMember(out, "mTileSetSpecular", mTileSetSpecular);
    WriteMember(out, "mBackgroundSpecular", mBackgroundSpecular);
    WriteMember(out, "mTileSetNormal", mTileSetNormal);
    WriteMember(out, "mBackgroundNormal", mBackgroundNormal);
    WriteMember(out, "mShader", mShader);
    WriteMember(out, "mOrder", mOrder);
    Json::Value& tiles = out["mTiles"];
    // Makes a map without tiles come out as an empty array instead of null.
    tiles = Json::Value(Json::arrayValue);
    for (const Tile& tile : mTiles) {
        Json::Value entry;
        WriteValue(tile.mPosition, entry["mPosition"]);
        entry["mTileID"] = tile.mTileID;
        entry["mTileType"] = tile.mTileType;
        entry["mSetManually"] = tile.mSetManually;
        tiles.append(entry);
    }
}
