// The static content checks over the built resources tree: the shipped tree keeps every rule, and a
// shipped file with one fault written into a private copy of the tree makes its check fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ContentChecks.h"
#include "core/ResourceManager.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace contentcheck;

namespace {

using Check = Faults (*)(const ContentTree&);

struct CheckCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* mName;
    Check mCheck;
};

const CheckCase kChecks[] = {
    {"TypeCoverage", CheckTypeCoverage},
    {"InitialStates", CheckInitialStates},
    {"ResourceNames", CheckResourceNames},
    {"ObjectIds", CheckObjectIds},
    {"BooleansStated", CheckBooleansStated},
    {"Texts", CheckTexts},
    {"LiteralNames", CheckLiteralNames},
    {"PlayerCopies", CheckPlayerCopies},
    {"Indexes", CheckIndexes},
    {"TileSets", CheckTileSets},
};

// One fault put into one shipped file.
struct Fixture {
    // Used as the test's name too, under the same limits as CheckCase's.
    const char* mName;
    Check mCheck;
    // The shipped file by bare name, or a new file's path below "resources".
    const char* mFile;
    // Every occurrence of mFrom is replaced by mTo. Without mFrom the file becomes a copy of the shipped
    // file named mTo, or, without mTo too, is removed.
    const char* mFrom;
    // Must be set whenever mFrom is, since a std::string is built from it; an empty string deletes
    // the matched text, as ActiveNotStated does.
    const char* mTo;
    // Substrings, not whole lines. Each one must occur in some new fault, and two of them may be
    // met by two different faults.
    std::vector<const char*> mExpected;  // each part of a fault line the shipped tree does not have
};

// One fixture a row or two, left as written.
// clang-format off
const Fixture kFixtures[] = {
    {"UnknownComponent", CheckTypeCoverage, "credits.level", "RenderableFader", "RenderableFadr",
     {"component \"RenderableFadr\" (first in credits.level", "component \"RenderableFader\" is registered but"}},
    {"ComponentKeyAndName", CheckTypeCoverage, "Default.arc", "\"name\" : \"Transform\"", "\"name\" : \"Transfrom\"",
     {"Default.arc: \"Object\": the component under \"Transform\" is named \"Transfrom\""}},
    {"UnknownNestedState", CheckTypeCoverage, "BossFight.level", "\"Phase3RemoveHazard\"", "\"Phase3RemoveHazards\"",
     {"state \"Phase3RemoveHazards\" (first in BossFight.level", "state \"Phase3RemoveHazard\" is registered but"}},
    {"InitialStateNotListed", CheckInitialStates, "BossPlatform.arc", "\"pInitialState\": \"TimedDestructionIddle\"",
     "\"pInitialState\": \"TimedDestructionIdle\"",
     {"\"pInitialState\" \"TimedDestructionIdle\" is not one of its states (TimedDestructionIddle, "
      "TimedDestructionAnim)"}},
    {"NoInitialState", CheckInitialStates, "BossPlatform.arc", "\"pInitialState\"", "\"pInitialStat\"",
     {"BossPlatform.arc: \"BossPlatform\" /TimedDestructor/value/SMTimedDestructor: the machine names no"}},
    {"UnregisteredTexture", CheckResourceNames, "FrogSplash.arc", "fx_slime.png", "fx_slme.png",
     {"FrogSplash.arc /", "\"fx_slme.png\" is not in the tree (it falls back to \"e_error.png\")"}},
    {"UnregisteredRegistryKey", CheckResourceNames, "credits.reg", "m_credits.mp3", "m_credit.mp3",
     {"credits.reg: \"m_credit.mp3\" is not in the tree"}},
    {"NameFoundTwice", CheckResourceNames, "levels/Default.arc", nullptr, "Default.arc",
     {"\"Default.arc\" is found 2 times"}},
    {"UnregisteredMusic", CheckResourceNames, "credits.property", "m_credits.mp3", "m_credit.mp3",
     {"credits.property /Audio/pMusic: \"m_credit.mp3\" is not in the tree (it falls back to \"e_default.mp3\")"}},
    {"PropertyFileMissing", CheckResourceNames, "credits.property", nullptr, nullptr,
     {"credits.level: resources/properties/credits.property is missing"}},
    {"IdNotInPathMap", CheckObjectIds, "intro.level", "\"mId\" : 101,", "\"mId\" : 1010,",
     {"\"mId\" 1010 is not in \"mPathMap\""}},
    {"ReferenceToNoObject", CheckObjectIds, "intro.level", "{ \"mPath\" : 643 }", "{ \"mPath\" : 6430 }",
     {"/ButtonDirector/value/mControlsPath: {\"mPath\": 6430} leads to no object of the level"}},
    {"ActiveNotStated", CheckBooleansStated, "Default.arc", "\"mIsActive\" : true,", "",
     {"Default.arc: \"Object\": \"mIsActive\" is not stated"}},
    {"SpriteVisibleNotStated", CheckBooleansStated, "Projectile.arc", "\"mIsVisible\": true,", "",
     {"Projectile.arc: \"ScreamerShot\": the Sprite's \"mIsVisible\" is not stated"}},
    {"AnimationVisibleNotStated", CheckBooleansStated, "frog_iddle.anim", "\"mIsVisible\": true,", "",
     {"frog_iddle.anim: the \"Texture\" section's \"mIsVisible\" is not stated"}},
    {"TextOutsideTheFont", CheckTexts, "TutoJumpKey.arc", "jump (hold for higher)", "jump {hold for higher}",
     {"TutoJumpKey.arc /", "character 123 in \"jump {hold for higher}\""}},
    {"AccentedText", CheckTexts, "TutoJumpKey.arc", "jump (hold for higher)", "salta (m\xc3\xa1s alto)",
     {"character 195 in \"salta"}},
    {"IdleVariantColumns", CheckLiteralNames, "a_tovi_idle2.png", nullptr, "a_tovi_idle.png",
     {"\"a_tovi_idle2.png\" is 512 x 128 pixels: not 9 columns of 1 rows"}},
    {"InventoryPageMissing", CheckLiteralNames, "Cave 1.png", nullptr, nullptr, {"\"Cave 1.png\" is not in the tree"}},
    {"AttackLoops", CheckLiteralNames, "LaserWormAttack.anim", "\"mIsLooping\": false", "\"mIsLooping\": true",
     {"LaserWormAttack.anim: an attack animation loops"}},
    {"FrogAttackTooShort", CheckLiteralNames, "frog_attack.anim", "\"mTime\": 0.1,", "\"mTime\": 0.05,",
     {"frog_attack.anim: lasts 0.2"}},
    {"AnimationOutsideMetadata", CheckLiteralNames, "textures/tovi_copy.anim", nullptr, "tovi.anim",
     {"\"tovi_copy.anim\" lies outside resources/metadata"}},
    {"DesignFallbackShipped", CheckLiteralNames, "textures/default.png", nullptr, "e_default.png",
     {"\"default.png\" is shipped"}},
    {"PlayerDiffers", CheckPlayerCopies, "ardo_cutscene.level", "\"mTag\": 0,", "\"mTag\": 1,",
     {"ardo_cutscene.level: \"Player\" differs from v_1.level's at /mTag"}},
    {"TabOutOfRange", CheckIndexes, "Inventory.arc", "\"mLevel\" : 2", "\"mLevel\" : 3",
     {"Inventory.arc: \"TabMeadow\": Tab \"mLevel\" 3 is not 0 to 2"}},
    {"MenuTabOutOfRange", CheckIndexes, "HelpMenu.arc", "\"mTab\" : 1 }", "\"mTab\" : 2 }",
     {"MenuTab \"mTab\" 2 is not 0 to 1"}},
    {"CollectibleOutOfRange", CheckIndexes, "v_1.level", "\"mNum\": 2", "\"mNum\": 3",
     {"v_1.level: \"Collectible 2\": Collectible \"mNum\" 3 is not 0 to 2"}},
    {"TileGridNotSquare", CheckTileSets, "t_showcase_t.txt", "8,4,", "8,5,",
     {"the 8 x 5 grid of \"t_showcase_t.txt\" on the 1024 x 512 picture \"t_showcase_d.png\" does not cut"}},
    {"TileGridShort", CheckTileSets, "t_default_t.txt", "1,1,2,1,", "1,1,",
     {"\"t_default_d.png\": 14 values for 16 cells"}},
    {"TileCollisionMissing", CheckTileSets, "t_cave_t.txt", nullptr, nullptr,
     {"\"t_cave_d.png\": \"t_cave_t.txt\" is not in the tree"}},
};
// clang-format on

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.mName; }
// GoogleTest finds these overloads by the argument's type and prints the row's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Fixture& f, std::ostream* out) { *out << f.mName; }

// A private tree that links every built file, so that one of them can be changed without copying the
// rest; the working directory is its root, as for the game.
class ContentWorkspace {
public:
    // Builds the links file by file, so a folder without files does not appear in the private
    // tree.
    ContentWorkspace() {
        // A relative link target would be resolved from the folder that holds the link, not from
        // the working directory, so the links need absolute paths.
        const fs::path built = fs::absolute(testsupport::BuiltResources());
        for (const auto& entry : fs::recursive_directory_iterator(built)) {
            if (!entry.is_regular_file()) continue;
            const fs::path link = mWorkspace.Resources() / fs::relative(entry.path(), built);
            fs::create_directories(link.parent_path());
            // ContentTree's is_regular_file follows links, so a linked file counts there like a
            // real one.
            fs::create_symlink(entry.path(), link);
        }
    }

    // The built file of that bare name (names are unique in the shipped tree).
    static fs::path Built(const std::string& fileName) {
        // Searches the built tree rather than the workspace, so the result is the original file
        // whatever Apply has done to the links.
        for (const auto& entry : fs::recursive_directory_iterator(testsupport::BuiltResources()))
            if (entry.path().filename() == fileName) return entry.path();
        // ADD_FAILURE is used because the ASSERT macros return without a value, which a function
        // returning a path cannot do. The test is marked failed and the caller goes on with an
        // empty path.
        ADD_FAILURE() << fileName << " is not in the built tree";
        return {};
    }

    // Changes one file of the private tree in one of three ways: edited text, a copy of another
    // built file, or removal. A ContentTree built earlier does not see the change, so build a new
    // one afterwards. It returns void because ASSERT_GT needs that.
    void Apply(const Fixture& fixture) {
        const std::string file = fixture.mFile;
        // A slash marks a path below "resources", which leaves built empty; a bare name is looked
        // up. "textures/default.png" is thus taken as it stands, while "credits.reg" is searched
        // for. A fixture with mFrom needs the bare form, because its text is read from built.
        const fs::path built = file.find('/') == std::string::npos ? Built(file) : fs::path();
        const fs::path target =
            built.empty() ? mWorkspace.Resources() / file
                          : mWorkspace.Resources() / fs::relative(built, testsupport::BuiltResources());
        // Removes the link, not the file it points to. Without this step, writing to the target
        // would go through the link and change the built tree for every later test. For a path
        // that does not exist yet it does nothing, and for a fixture with neither mFrom nor mTo it
        // is the whole change.
        fs::remove(target);
        if (fixture.mFrom) {
            std::string text = testsupport::ReadFile(built);
            const std::string from = fixture.mFrom, to = fixture.mTo;
            std::size_t replaced = 0;
            // The search resumes behind the inserted text, so the loop ends even if mTo contains
            // mFrom. mFrom must not be empty, since an empty string is found at every position.
            for (std::size_t at = text.find(from); at != std::string::npos;
                 at = text.find(from, at + to.size())) {
                text.replace(at, from.size(), to);
                ++replaced;
            }
            // Catches a fixture that has gone stale because the shipped file was reworded;
            // otherwise the test would run on a tree without the intended fault. The assertion
            // leaves only Apply, not the test that called it.
            ASSERT_GT(replaced, 0u) << file << " no longer holds " << from;
            // WriteFile gets the path relative to the workspace root, whereas target was built
            // from Resources().
            mWorkspace.WriteFile(fs::relative(target, mWorkspace.Root()), text);
        } else if (fixture.mTo) {
            // The new path may name a folder that the linked tree does not have.
            fs::create_directories(target.parent_path());
            // copy_file refuses an existing target by default, so it relies on the removal above.
            // In IdleVariantColumns the picture "a_tovi_idle.png" ends up under the name
            // "a_tovi_idle2.png".
            fs::copy_file(Built(fixture.mTo), target);
        }
    }

private:
    testsupport::TempWorkspace mWorkspace;
};

// Starts each fault on its own indented line, so the result can follow a message directly; an
// empty list gives an empty string.
std::string Lines(const Faults& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

class ShippedContent : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ShippedContent, KeepsTheRule) {
    // Must come before the tree, which reads "resources" from the working directory that the
    // workspace sets.
    ContentWorkspace workspace;
    const ContentTree tree;
    // An unreadable file yields no document, so a check could pass simply because it never saw the
    // faulty data.
    EXPECT_TRUE(tree.ReadFaults().empty()) << Lines(tree.ReadFaults());
    // Guards against a tree without levels, where a check that loops over levels would find
    // nothing to report.
    EXPECT_FALSE(tree.Levels().empty());
    const Faults faults = GetParam().mCheck(tree);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Lines(faults);
}

// The names read like Check/ShippedContent.KeepsTheRule/TypeCoverage, so a single check can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Check, ShippedContent, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.mName; });

class BrokenContent : public ::testing::TestWithParam<Fixture> {};

TEST_P(BrokenContent, FiresItsCheck) {
    const Fixture& fixture = GetParam();
    ContentWorkspace workspace;
    // The baseline has to be taken before Apply, while the links still lead to unchanged files.
    // The temporary tree lives until the check has returned, and the faults it hands back are
    // plain strings that outlast it.
    const Faults shipped = fixture.mCheck(ContentTree());
    workspace.Apply(fixture);
    // A second tree is needed because files are read only in the constructor, which also makes the
    // ResourceManager scan again.
    const ContentTree broken;
    // The changed file must still parse. If it did not, it would count as absent and could raise
    // faults that have nothing to do with the rule under test.
    ASSERT_TRUE(broken.ReadFaults().empty()) << Lines(broken.ReadFaults());
    Faults added;
    // Faults are compared as whole strings, so a fault the shipped tree already has cannot satisfy
    // the fixture, while one whose wording changes counts as new.
    for (const std::string& fault : fixture.mCheck(broken))
        if (std::find(shipped.begin(), shipped.end(), fault) == shipped.end()) added.push_back(fault);
    for (const char* expected : fixture.mExpected) {
        bool found = false;
        // Any new line may hold the part, and further new faults are accepted: UnregisteredTexture
        // only asks that its two parts turn up, not that nothing else does.
        for (const std::string& fault : added) found = found || fault.find(expected) != std::string::npos;
        // EXPECT rather than ASSERT, so one run reports each missing part along with the new
        // faults.
        EXPECT_TRUE(found) << "expected a fault with: " << expected << "\nnew faults:" << Lines(added);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixture, BrokenContent, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<Fixture>& info) { return info.param.mName; });

}  // namespace
