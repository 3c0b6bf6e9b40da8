#pragma once
// The player's progress and its one save file, "<Documents>/Tovi/Tovi.sav".
//
// The save is JSON: {"Level": string, "Checpoint": bool, "SpawnPoint": {"x", "y"},
// "Collectibles": [[bool x3] x3]}. ("Checpoint" is the key's spelling in every save ever written.)
// Checkpoints and level exits write it; the menu's continue entry reads it.
#include <json/value.h>

#include <filesystem>
#include <string>

#include "core/Math.h"

// A checkpoint of the current level has been reached: the player's controller and the follow camera
// start at CheckPointPosition. Set by a checkpoint, cleared when the player starts leaving a level.
extern bool CheckPointActive;
// The position (as stored in its Transform) of the last checkpoint reached; kept while the flag is off.
extern Vec2 CheckPointPosition;
// [level][number]: level 0, 1, 2 are the game's three areas, number 0 to 2 the collectible within one.
extern bool CollectedTable[3][3];
// The checkpoint record under the names the level objects use: the same two values, not copies.
inline bool& CheckpointFlag = CheckPointActive;
inline Vec2& CheckpointPosition = CheckPointPosition;

// "<Documents>/Tovi/Tovi.sav"; empty when the system names no documents folder.
std::filesystem::path SaveFilePath();

// Writes the save from the current state, creating the folder when missing. The file is replaced
// atomically, so a crash while saving leaves the previous save intact. A save that cannot be written
// is reported on stderr and the game goes on.
void SaveGame();
// Reads the save and, when it holds a usable one, restores the progress records and requests its level
// (the session's mLevelName and mRequest = 1). A save that is missing, empty, not JSON, holds values of
// the wrong type or names a level that is not registered (or is not a plain name) is "no save": nothing
// changes, and one stderr line names the file and the problem.
void LoadGame();

// The two halves of the above with the session's fields passed in.
// SaveGameTo returns false (after reporting) when nothing was saved.
bool SaveGameTo(const std::filesystem::path& file, const std::string& levelName);
// Returns false when the file holds no usable save (reported); levelName and request are then unchanged.
bool LoadGameFrom(const std::filesystem::path& file, std::string& levelName, int& request);

void WriteCollectedTable(Json::Value& target);
void WriteCollectedRow(const bool row[3], Json::Value& target);
void ReadCollectedTable(const Json::Value& value);
