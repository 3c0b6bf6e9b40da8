#pragma once
// The generators, one per family of content. Each writes its files through the Output.
namespace content {

class Output;

// The level gadgets (pads, wind and geysers, log walls, curtains, foliage) and the boss-intro
// cutscene's cast and scenery; their sounds and the cutscene's and credits' music.
void MakeGadgets(Output& out);
void MakeGadgetSounds(Output& out);

// The engine's fixed names: the defaults by extension, the loading strip and the cursor.
void MakeEngineDefaults(Output& out);
// The showcase level's tile set with its collision file, and its backgrounds.
void MakeTiles(Output& out);
// The player-like character's sprite sheets.
void MakeCharacter(Output& out);
// Props, physics bodies and particle sprites.
void MakeProps(Output& out);
// Music and sound effects.
void MakeSounds(Output& out);
// The boss arena: the boss, its hands, the props and particles of the fight, the arena's tiles and
// backdrops (BossArt.cpp), and the fight's sounds and music (BossSounds.cpp).
void MakeBossArena(Output& out);
void MakeBossSounds(Output& out);
// The menus' and the inventory's pictures and the menu sounds.
void MakeMenus(Output& out);
// The player character's sheets and dust, its sounds; the forest level's tiles, props, parallax
// layers and music.
void MakeHero(Output& out);
void MakePlayerSounds(Output& out);
void MakeForest(Output& out);
void MakeForestScenery(Output& out);
void MakeForestMusic(Output& out);
// The brook's looping babble.
void MakeForestStream(Output& out);
// The forest's hedgehog, glowing mushrooms, signpost and brook.
void MakeForestCritters(Output& out);
// The enemies' sheets, shots, particles and laser strips; their sounds.
void MakeEnemyArt(Output& out);
void MakeEnemySounds(Output& out);
// The crystal cave's and the windy meadow's tile sets.
void MakeCaveAndMeadowTiles(Output& out);
void MakeCaveAndMeadowMusic(Output& out);
// The crystal cave's props: the big crystal spider, the rockfall and the cave's collectibles.
void MakeCaveScenery(Output& out);
// The windy meadow's bubble orb, collectibles, elder, village and boulder; the elder's voice.
void MakeMeadowVillage(Output& out);
// The level-flow objects: checkpoint, collectibles, power-up and shrine, the keeper, the exit's
// torches, the dialog box and the tutorial hints; the pick-up sounds and the keeper's voice.
void MakeLevelFlow(Output& out);

} // namespace content
