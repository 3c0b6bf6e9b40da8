// Where the documents folder is: the environment, then the desktop's user-dirs.dirs as xdg-user-dirs
// writes it, then ~/Documents; every file and line that cannot be used falls through without a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/platform/Platform.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::TempWorkspace;

namespace {
// What xdg-user-dirs-update writes on a German desktop.
const char* const kGermanFile =
    "# This file is written by xdg-user-dirs-update\n"
    "# If you want to change or add directories, just edit the line you're\n"
    "# interested in. All local changes will be retained on the next run.\n"
    "# Format is XDG_xxx_DIR=\"$HOME/yyy\", where yyy is a shell-escaped\n"
    "# homedir-relative path, or XDG_xxx_DIR=\"/yyy\", where /yyy is an\n"
    "# absolute path. No other format is supported.\n"
    "# \n"
    "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
    "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
    "XDG_TEMPLATES_DIR=\"$HOME/Vorlagen\"\n"
    "XDG_PUBLICSHARE_DIR=\"$HOME/\xC3\x96"
    "ffentlich\"\n"
    "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
    "XDG_MUSIC_DIR=\"$HOME/Musik\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
    "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n";

// Puts by in place of each token. The search resumes behind the inserted text, so a by that itself
// contains token is not expanded again. token must not be empty: it would match at every position
// and the loop would not end.
std::string Replace(std::string text, const std::string& token, const std::string& by) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
    return text;
}
}  // namespace

// Each row starts from an empty home, sets up its variables and files, and asks for the folder
// once. The rows share one process and its environment, so a row has to set or unset HOME,
// XDG_DOCUMENTS_DIR and XDG_CONFIG_HOME itself; a value left by the row before, or by the desktop
// the test runs on, would decide the answer.
TEST(DocumentsFolder, EnvironmentThenUserDirsThenHomeDocuments) {
    TempWorkspace ws;
    const fs::path home = ws.Root() / "home";
    const fs::path moved = ws.Root() / "config";
    // Where the row's text is written, and with it what XDG_CONFIG_HOME holds: unset for the first
    // two, the absolute folder moved, or the relative name "config".
    enum Where { kNoFile, kHomeConfig, kMovedConfig, kRelativeConfigHome };
    const struct {
        const char* mWhat;
        Where mWhere;
        const char* mFile;         // user-dirs.dirs; {root} is the temporary folder
        const char* mEnvironment;  // XDG_DOCUMENTS_DIR, nullptr for unset
        const char* mExpected;     // ~ is the home folder, {root} the temporary folder
    } cases[] = {
        {"no file", kNoFile, "", nullptr, "~/Documents"},
        {"the usual line", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", nullptr, "~/Documents"},
        {"a localised folder in the whole file", kHomeConfig, kGermanFile, nullptr, "~/Dokumente"},
        {"a non-ASCII name and a space", kHomeConfig,
         "XDG_DOCUMENTS_DIR=\"$HOME/\xD0\x9C\xD0\xBE\xD0\xB8 documents\"\n", nullptr,
         "~/\xD0\x9C\xD0\xBE\xD0\xB8 documents"},
        {"$HOME alone", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME\"\n", nullptr, "~"},
        {"$HOME/ alone", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", nullptr, "~"},
        {"a trailing slash", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME/Documentos/\"\n", nullptr,
         "~/Documentos"},
        {"an absolute path", kHomeConfig, "XDG_DOCUMENTS_DIR=\"{root}/shared/docs\"\n", nullptr,
         "{root}/shared/docs"},
        {"shell escapes", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\\$c\\\\d\"\n", nullptr,
         "~/a\"b$c\\d"},
        {"leading blanks and a comment after the value", kHomeConfig,
         "  \tXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"   # moved\n", nullptr, "~/Dokumente"},
        {"a CRLF line end", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\r\n", nullptr, "~/Dokumente"},
        {"of two usable lines the last", kHomeConfig,
         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n", nullptr,
         "~/Documentos"},
        {"a bad line after a usable one", kHomeConfig,
         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documentos\n", nullptr,
         "~/Dokumente"},
        // Lines that do not parse: the rule after the file.
        {"a relative path", kHomeConfig, "XDG_DOCUMENTS_DIR=\"Dokumente\"\n", nullptr, "~/Documents"},
        {"an empty value", kHomeConfig, "XDG_DOCUMENTS_DIR=\"\"\n", nullptr, "~/Documents"},
        {"a commented line", kHomeConfig, "# XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", nullptr,
         "~/Documents"},
        {"spaces around =", kHomeConfig, "XDG_DOCUMENTS_DIR = \"$HOME/Dokumente\"\n", nullptr, "~/Documents"},
        {"a missing closing quote", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\n", nullptr,
         "~/Documents"},
        {"no quotes", kHomeConfig, "XDG_DOCUMENTS_DIR=$HOME/Dokumente\n", nullptr, "~/Documents"},
        {"text after the closing quote", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME/Doku\"mente\n", nullptr,
         "~/Documents"},
        {"a '#' right after the closing quote", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME/Doku\"#x\n", nullptr,
         "~/Documents"},
        {"another variable", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOME/$USER\"\n", nullptr, "~/Documents"},
        {"a command substitution", kHomeConfig, "XDG_DOCUMENTS_DIR=\"/`id -un`\"\n", nullptr, "~/Documents"},
        {"$HOME as a prefix of a longer name", kHomeConfig, "XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", nullptr,
         "~/Documents"},
        {"another folder's line only", kHomeConfig, "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", nullptr,
         "~/Documents"},
        {"an empty file", kHomeConfig, "", nullptr, "~/Documents"},
        // The environment and $XDG_CONFIG_HOME.
        {"the environment over the file", kHomeConfig, kGermanFile, "{root}/chosen", "{root}/chosen"},
        {"an empty environment variable", kHomeConfig, kGermanFile, "", "~/Dokumente"},
        {"$XDG_CONFIG_HOME moves the file", kMovedConfig, kGermanFile, nullptr, "~/Dokumente"},
        {"a relative $XDG_CONFIG_HOME is ignored", kRelativeConfigHome, kGermanFile, nullptr, "~/Dokumente"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        std::error_code ec;
        // Both places that can hold a file are emptied, or the text of one row could answer for
        // the next. A failed removal is reported in ec instead of being thrown.
        fs::remove_all(home, ec);
        fs::remove_all(moved, ec);
        fs::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        // A null pointer unsets the variable, while "" sets it to an empty value. The row with the
        // empty variable expects ~/Dokumente from the file, so an empty value counts as not set.
        if (c.mEnvironment)
            setenv("XDG_DOCUMENTS_DIR", Replace(c.mEnvironment, "{root}", ws.Root().string()).c_str(), 1);
        else
            unsetenv("XDG_DOCUMENTS_DIR");
        const std::string text = Replace(c.mFile, "{root}", ws.Root().string());
        switch (c.mWhere) {
            case kNoFile:
                unsetenv("XDG_CONFIG_HOME");
                break;
            case kHomeConfig:
                unsetenv("XDG_CONFIG_HOME");
                ws.WriteFile("home/.config/user-dirs.dirs", text);
                break;
            case kMovedConfig:
                setenv("XDG_CONFIG_HOME", moved.c_str(), 1);
                ws.WriteFile("config/user-dirs.dirs", text);
                // The default place holds another folder, which must not be read.
                ws.WriteFile("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Wrong\"\n");
                break;
            case kRelativeConfigHome:
                setenv("XDG_CONFIG_HOME", "config", 1);  // would be found from the working directory
                // A decoy: if the relative value were followed, the answer would be ~/Wrong and
                // not ~/Dokumente.
                ws.WriteFile("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Wrong\"\n");
                ws.WriteFile("home/.config/user-dirs.dirs", text);
                break;
        }
        std::string expected = Replace(c.mExpected, "{root}", ws.Root().string());
        // A leading ~ stands for home: "~/Dokumente" becomes home plus "/Dokumente", and "~" alone
        // becomes home itself, as substr(1) is then empty. Reading expected[0] relies on no row
        // expecting an empty path.
        if (expected[0] == '~') expected = home.string() + expected.substr(1);
        // Paths compare element by element, and a trailing slash counts as one more, empty
        // element. The rows with $HOME/ and Documentos/ therefore pass only if the slash has been
        // removed.
        EXPECT_EQ(platform::DocumentsFolder(), fs::path(expected));
    }
}

// With both XDG variables unset, ~/.config/user-dirs.dirs is the place looked at. The failing read
// has to end like a missing file, in ~/Documents, and not in an error or an empty path.
TEST(DocumentsFolder, AFileThatCannotBeReadFallsThrough) {
    TempWorkspace ws;
    const fs::path home = ws.Root() / "home";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    // A folder where the file should be: it opens on Linux but every read fails.
    fs::create_directories(home / ".config" / "user-dirs.dirs");
    EXPECT_EQ(platform::DocumentsFolder(), home / "Documents");
}

// Without HOME neither $HOME in the file nor the last rule, ~/Documents, can be turned into a
// path, so the first answer is empty. An absolute value needs no home and is still found.
TEST(DocumentsFolder, WithoutHomeOnlyAbsolutePathsAreKnown) {
    TempWorkspace ws;
    unsetenv("HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    // The default place of the file lies below home, so here it has to be reached through an
    // absolute XDG_CONFIG_HOME.
    setenv("XDG_CONFIG_HOME", (ws.Root() / "config").c_str(), 1);
    ws.WriteFile("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_TRUE(platform::DocumentsFolder().empty());
    const std::string absolute = (ws.Root() / "docs").string();
    // The same file is overwritten and asked for again: the second answer comes out right only if
    // this call reads the file anew.
    ws.WriteFile("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + absolute + "\"\n");
    EXPECT_EQ(platform::DocumentsFolder(), fs::path(absolute));
}

// The bytes of a file as they are on the disk; a missing file and a folder do not open, an empty file
// opens with none.
TEST(MappedFile, HoldsTheFileBytesOrDoesNotOpen) {
    TempWorkspace ws;
    // 70000 bytes are 17 pages of 4096 and 368 bytes more, so the data ends inside a page and not
    // at its edge.
    std::string bytes(70000, '\0');
    // i * 7 alone would repeat every 256 bytes as a char; adding i / 251 makes the stretches
    // differ. Offset 0 holds 0, while offset 4096 holds 28672 + 16, which is 16 as a byte, so a
    // repeated or misplaced page would show.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    ws.WriteFile("some.png", bytes);
    ws.WriteFile("empty.png", "");
    fs::create_directories(ws.Root() / "folder.png");

    const platform::MappedFile file((ws.Root() / "some.png").string());
    ASSERT_TRUE(file.IsOpen());
    ASSERT_EQ(file.Size(), bytes.size());
    // The size is passed because the data contains zero bytes, the first at offset 0; a string
    // built from the pointer alone would end there.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.Data()), file.Size()), bytes);

    const platform::MappedFile empty((ws.Root() / "empty.png").string());
    EXPECT_TRUE(empty.IsOpen());
    EXPECT_EQ(empty.Size(), 0u);

    EXPECT_FALSE(platform::MappedFile((ws.Root() / "missing.png").string()).IsOpen());
    // On Linux a folder can be opened for reading, so a successful open alone does not tell that
    // there is a file to map.
    EXPECT_FALSE(platform::MappedFile((ws.Root() / "folder.png").string()).IsOpen());
}
