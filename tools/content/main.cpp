// tovi_content_gen <resources folder> [--list]
//
// Paints every image and synthesizes every sound the project ships, into <resources>/textures and
// <resources>/sounds. Nothing here reads another file: the content is made from code alone. Any file
// that cannot be written ends the run with a non-zero status and a message naming it, so a build never
// goes on with missing content.
#include "Content.h"
#include "ContentError.h"
#include "Output.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--list") != 0)) {
        std::fprintf(stderr, "usage: %s <resources folder> [--list]\n", argv[0]);
        return 2;
    }
    try {
        content::Output out(argv[1]);
        content::MakeEngineDefaults(out);
        content::MakeGadgets(out);
        content::MakeTiles(out);
        content::MakeCharacter(out);
        content::MakeProps(out);
        content::MakeSounds(out);
        content::MakeBossArena(out);
        content::MakeHero(out);
        content::MakePlayerSounds(out);
        content::MakeForest(out);
        content::MakeForestScenery(out);
        content::MakeForestMusic(out);
        content::MakeForestStream(out);
        content::MakeForestCritters(out);
        content::MakeMenus(out);
        content::MakeEnemyArt(out);
        content::MakeEnemySounds(out);
        content::MakeCaveAndMeadowTiles(out);
        content::MakeCaveAndMeadowMusic(out);
        content::MakeCaveScenery(out);
        content::MakeMeadowVillage(out);
        content::MakeLevelFlow(out);
        if (argc == 3)
            for (const auto& path : out.Written())
                std::printf("%8ju  %s\n", static_cast<uintmax_t>(std::filesystem::file_size(path)),
                            path.filename().string().c_str());
        std::printf("tovi_content_gen: wrote %zu files into %s\n", out.Written().size(), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovi_content_gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
