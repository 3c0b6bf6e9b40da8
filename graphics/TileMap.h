#pragma once
// The drawable that shows a level's tile layer. Its object's Transform is one grid cell: the tile at
// grid (x, y) is one quad at local offset (x, y), the Transform's size the size of a cell. Each tile
// shows one cell of the tile-set texture, whose grid comes from the tile-collision file beside it
// ("t_x_d.png" -> "t_x_t.txt"); a cell may show the background texture instead or underneath, which
// runs on across cells and repeats. Tile set and background are lit like a sprite: mShader 1 draws the
// diffuse texture only, 2 adds the specular maps and the lights, any other value also the normal maps.
//
// The layer's collision shapes are not derived from the tiles: they are the meshes of the object's
// Collider (added with the tile map), which the tile map's presence makes static.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Math.h"
#include "graphics/ProgramUniforms.h"

class Collider;
class Transform;
struct Resource;

struct Tile {
    // The id that means "no tile": the cell shows the background only.
    static constexpr unsigned kNoTile = 999999;

    int mTileType = 0;  // 0 or less: the background shows under the tile
    IVec2 mPosition;    // grid cell
    unsigned mTileID = 0;  // tile-set cell counted row by row from the top-left one, or kNoTile
    bool mSetManually = false;  // kept and written back only
};

// The spot-light uniform names "spotLights[i].position", ".direction", ".color", ".cutOff",
// ".outerCutOff" of the 16 slots, built once at start-up so that no draw builds strings.
extern const std::array<std::array<std::string, 5>, kMaxSpotLights> SpotLightUniformNames;

class TileMap : public Renderizable {
public:
    static RTTI sRTTI;
    // Gets or adds the object's Transform and Collider.
    explicit TileMap(GameObject* owner);

    // Fixed keys (no member list): "mTileSet" (then its tile-collision file is read again),
    // "mBackground", "mInteriorColliders", the two collision groups, the background's internal size,
    // origin and size, the four lighting maps, "mShader", "mOrder" and "mTiles" (appended).
    void ToJson(Json::Value& out) override;
    void FromJson(const Json::Value& in) override;
    // The default textures and settings, then listed for drawing. Not on the update list.
    void Initialize() override;
    // Leaves the draw list and drops the tiles.
    void Shutdown() override;
    bool UsesResource(Resource* resource) override;
    void Draw(const Mat4& projection, const Mat4& view, Camera* camera) override;

    // The tile set of that name, and its grid from its tile-collision file.
    void SetTileSet(const std::string& fileName);
    void SetBackground(const std::string& fileName);
    // Reads the tile-collision file of the tile set (through the resource manager, so an unregistered
    // name reads "t_default_t.txt"). A file that does not open leaves the grid and an empty map.
    void LoadTileCollision(const std::string& tileSetName);

    // (s, t) -> ((s + c) / columns, (t + v) / rows) for the tile's column c and its row counted from
    // the bottom v (textures are stored flipped).
    Mat3 GetTileTexMatrix(unsigned tileId) const;
    // (s, t) -> ((s + x + ox) / (k ix), (t + y + oy) / (k iy)) with the background's origin o, internal
    // size i and size k: the background repeats every k i cells.
    Mat3 GetBackgroundTexMatrix(int x, int y) const;
    // Whether the grid can cut the tile set (both counts above 0).
    bool HasGrid() const { return mTileColumns > 0 && mTileRows > 0; }

    std::vector<Tile> mTiles;
    std::multimap<int, unsigned> mTileCollisions;  // collision value -> cell index
    int mTileColumns = 0;
    int mTileRows = 0;
    Color mColor{1.0f, 1.0f, 1.0f, 1.0f};  // multiplies the camera tint; not persisted
    Transform* pTransform = nullptr;
    Collider* pCollider = nullptr;
    int mExternalCollisionGroup = 4;
    int mInternalCollisionGroup = 4;
    int mShader = 1;
    Vec2 mBackgroundOrigin{0.0f, 0.0f};
    bool mInteriorColliders = false;
    float mBackgroundSize = 1.0f;
    Vec2 mBackgroundInternalSize{1.0f, 1.0f};
    Resource* mTileSet = nullptr;
    Resource* mBackground = nullptr;
    Resource* mTileSetSpecular = nullptr;
    Resource* mBackgroundSpecular = nullptr;
    Resource* mTileSetNormal = nullptr;
    Resource* mBackgroundNormal = nullptr;

private:
    // One background cell or tile quad at grid (x, y).
    void DrawQuad(int x, int y, bool background, const Mat3& coordTrans, const Mat4& projection,
                  const Mat4& view, Camera* camera);
    // The file the grid was last read from, for the report of a grid that cannot cut the tile set.
    std::string mTileCollisionPath;
};
