#pragma once
// The static checks of the shipped content: each reads the whole tree and returns one line per fault
// it finds (empty when the content keeps its rule). They catch the data mistakes that the game reads
// without a word, or with one line on stderr that nobody sees.
#include "ContentTree.h"

namespace contentcheck {

// Component and state names: each "mComponents" entry's "name" equals its key; every name used is
// registered (an unknown one is dropped at load) and every registered name is used, except the few
// only code creates.
Faults CheckTypeCoverage(const ContentTree& tree);
// Every state machine in data names a "pInitialState" among its own states.
Faults CheckInitialStates(const ContentTree& tree);
// Every "mPathName" and every registry key names a registered file, no file name is found twice, and
// every level has its registry and property file.
Faults CheckResourceNames(const ContentTree& tree);
// Every object's "mId" is in its level's "mPathMap" and is its own; every {"mPath": id} leads to an
// object of the level (of some level, inside an archetype).
Faults CheckObjectIds(const ContentTree& tree);
// "mIsAlive", "mIsActive", and "mIsVisible" of every Sprite, TextBox and .anim "Texture" are stated.
Faults CheckBooleansStated(const ContentTree& tree);
// Every string of the data is ASCII 32 to 122 (or a line break): the fonts bake nothing else.
Faults CheckTexts(const ContentTree& tree);
// The files the code looks up by name exist, with their cells; the names that must not be shipped are
// not; every .anim lies in resources/metadata, where the animator opens it, and its columns divide its
// picture.
Faults CheckLiteralNames(const ContentTree& tree);
// "Player" is the same object in every level, its position aside.
Faults CheckPlayerCopies(const ContentTree& tree);
// Collectible, Tab and CollectibleDisplay indexes are 0 to 2; a MenuTab's is below its menu's tabs.
Faults CheckIndexes(const ContentTree& tree);
// Every tile set's collision file exists and its grid cuts the picture into square cells.
Faults CheckTileSets(const ContentTree& tree);

}  // namespace contentcheck
