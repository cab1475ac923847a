/*
 * Runs FileHelper on real files inside a TempFolder that each disk test makes for itself. What was
 * written is mostly read back through engine::Files, not through FileHelper, so a mistake made
 * alike in its writing and its reading would still show. Failure is forced by putting a folder
 * where a file has to go, and the old content is then read again. The last two tests work on path
 * texts alone and touch no disk.
 */
#include "framework/FileHelper.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using engine::Files;
using spider::test::TempFolder;
using Tarnwick::Helpers::FileHelper;

namespace {

// A file that cannot be read gives a marker text, so a missing file never passes for an empty one
// and the failed comparison shows what happened.
std::string Text(const std::string& path) { return Files::ReadText(path).value_or("<unreadable>"); }

TEST(FileHelper, SavingReplacesTheWholeFileAndMakesItsFolder) {
    TempFolder dir;
    const std::string folder = dir / "a/b";
    // Neither level of "a/b" exists yet, so this first save has to make both. The second text is
    // shorter on purpose: written over the old one without cutting it, the file would read "newuch
    // longer old text".
    ASSERT_TRUE(FileHelper::SaveText(folder, "n.txt", "a much longer old text"));
    ASSERT_TRUE(FileHelper::SaveText(folder, "n.txt", "new"));
    EXPECT_EQ(Text(folder + "/n.txt"), "new");
    // Each line is ended by "\n", the last one too, and an empty line keeps its place.
    ASSERT_TRUE(FileHelper::SaveLines(folder, "l.txt", {"x", "", "y"}));
    EXPECT_EQ(Text(folder + "/l.txt"), "x\n\ny\n");
    ASSERT_TRUE(FileHelper::SaveBytes(folder, "p.bin", {0, 255, 10}));
    // The length 3 is needed because the text starts with a zero byte, where a plain literal would
    // end. Bytes 255 and 10 show that nothing is translated on the way.
    EXPECT_EQ(Text(folder + "/p.bin"), std::string("\0\xff\n", 3));
    // One call takes a whole path and the other a folder and a name, yet both reach the same file.
    // The first also makes the folder "c", and the second adds to the text instead of replacing
    // it.
    ASSERT_TRUE(FileHelper::AppendAllText(dir / "c/log.txt", "1"));
    ASSERT_TRUE(FileHelper::AppendAllText(dir.Path(), "c/log.txt", "2"));
    EXPECT_EQ(Text(dir / "c/log.txt"), "12");
}

// The pack download writes its hash text only after a good write: a failed
// write must say so, and the old file must still be there.
TEST(FileHelper, AFailedWriteIsReportedAndKeepsTheOldFile) {
    TempFolder dir;
    const std::string file = dir / "local.assetbundle";
    ASSERT_TRUE(FileHelper::SaveBytes(file, {1, 2, 3}));
    // A folder where the temporary file must go makes the write fail, also for root.
    std::filesystem::create_directory(Files::TemporaryPathFor(file));
    // Capturing starts after the good save, so the warning found below comes from the failing one.
    // It must name the file.
    engine::LogCapture log;
    auto saved = FileHelper::SaveBytes(file, {9, 9});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code, engine::ErrorCode::Io);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file));
    EXPECT_EQ(Text(file), "\x01\x02\x03");
    // The folder is still in the way, so the text and line forms fail as well, and the three old
    // bytes must outlive these attempts too.
    EXPECT_FALSE(FileHelper::SaveText(file, "x"));
    EXPECT_FALSE(FileHelper::SaveLines(file, {"x"}));
    EXPECT_EQ(Text(file), "\x01\x02\x03");
}

// Something missing is a good result with nothing in it, and deleting it succeeds. An error is
// kept for a path that exists but cannot be read.
TEST(FileHelper, MissingFilesAndFoldersReadAsEmpty) {
    TempFolder dir;
    auto text = FileHelper::ReadText(dir.Path(), "missing.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "");
    auto lines = FileHelper::ReadAllLines(dir / "missing.txt");
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->empty());
    EXPECT_TRUE(FileHelper::GetFiles(dir / "missing").empty());
    EXPECT_TRUE(FileHelper::GetAllFiles(dir / "missing").empty());
    EXPECT_FALSE(FileHelper::Exists(dir.Path(), "missing.txt"));
    EXPECT_TRUE(FileHelper::DeleteFile(dir / "missing.txt"));

    // There but not readable as a file.
    std::filesystem::create_directory(dir / "folder.txt");
    engine::LogCapture log;
    // A folder stands at this path, so the result is an error; an empty text here would look just
    // like a missing file.
    EXPECT_FALSE(FileHelper::ReadText(dir / "folder.txt"));
    EXPECT_FALSE(FileHelper::ReadAllLines(dir / "folder.txt"));
}

TEST(FileHelper, ReadAllLinesSplitsAtEveryKindOfLineEnd) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // "\r\n" is one line end, and a lone "\r" is one as well. An end at the close of the text adds
    // no further line: in "a\n\r\n" the first "\n" ends "a" and the "\r\n" ends an empty line,
    // which gives two lines, not three.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\r\n", {"a", ""}},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        ASSERT_TRUE(FileHelper::SaveText(dir / "t.txt", c.text));
        auto lines = FileHelper::ReadAllLines(dir / "t.txt");
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, c.lines) << c.text;
    }
}

// Creating makes the folders on the way. For a file already there it reports success and leaves
// the content, so callers may call it before each use.
TEST(FileHelper, CreateFileLeavesAFileThatIsThere) {
    TempFolder dir;
    ASSERT_TRUE(FileHelper::CreateFile(dir / "x/cache.txt"));
    EXPECT_TRUE(FileHelper::Exists(dir / "x/cache.txt"));
    EXPECT_EQ(Text(dir / "x/cache.txt"), "");
    ASSERT_TRUE(FileHelper::SaveText(dir / "x/cache.txt", "kept"));
    ASSERT_TRUE(FileHelper::CreateFile(dir / "x/cache.txt"));
    EXPECT_EQ(Text(dir / "x/cache.txt"), "kept");
    ASSERT_TRUE(FileHelper::CreateDirectory(dir / "y/z"));
    EXPECT_TRUE(Files::DirectoryExists(dir / "y/z"));
}

TEST(FileHelper, GetAllFilesListsAFoldersOwnFilesBeforeItsSubFolders) {
    TempFolder dir;
    // The files are made out of order, so the expected order has to come from the listing.
    for (const char* f : {"b/1.txt", "z.txt", "a/2.txt", "a/c/3.txt", "m.txt"})
        ASSERT_TRUE(FileHelper::SaveText(dir / f, f));
    // Files of a folder come first, by name, then its sub folders by name, each handled the same
    // way. So "z.txt" precedes "a/2.txt", and "a/2.txt" precedes "a/c/3.txt".
    const std::vector<std::string> expected = {dir / "m.txt", dir / "z.txt", dir / "a/2.txt", dir / "a/c/3.txt",
                                               dir / "b/1.txt"};
    EXPECT_EQ(FileHelper::GetAllFiles(dir.Path()), expected);
    const std::vector<std::string> own = {dir / "m.txt", dir / "z.txt"};
    EXPECT_EQ(FileHelper::GetFiles(dir.Path()), own);
}

TEST(FileHelper, PathTexts) {
    struct Join {
        const char *path, *fileName, *joined;
    };
    // A "/" is put between the parts unless the first already ends in one, and an absolute second
    // part replaces the first.
    for (const Join& c : std::initializer_list<Join>{{"a", "b.txt", "a/b.txt"},
                                                     {"a/", "b.txt", "a/b.txt"},
                                                     {"", "b.txt", "b.txt"},
                                                     {"a", "", "a"},
                                                     {"a", "/abs/b.txt", "/abs/b.txt"}}) {
        EXPECT_EQ(FileHelper::Combine(c.path, c.fileName), c.joined) << c.path << " + " << c.fileName;
    }
    struct Stem {
        const char *path, *stem;
    };
    // The folder part stays in the result. Only the last dot counts, and only after the last "/":
    // "c.tar.gz" loses ".gz", while the dot in "a.b/c" belongs to a folder and cuts nothing.
    for (const Stem& c : std::initializer_list<Stem>{{"a/b/c.png", "a/b/c"},
                                                     {"c.tar.gz", "c.tar"},
                                                     {"a.b/c", "a.b/c"},
                                                     {"Resources/x", "Resources/x"},
                                                     {"a/.png", "a/"}}) {
        EXPECT_EQ(FileHelper::GetFileNameWithoutExtension(c.path), c.stem) << c.path;
    }
}

TEST(FileHelper, IsSameFile) {
    struct Case {
        const char *a, *b;
        // Expected answers of IsSameFile and IsSameFileOld. They part in two rows, the one with
        // "\" inside a folder name and the one with a doubled "/".
        bool same, sameOld;
    };
    // Upper and lower case count as equal, and a path may lack leading folders that the other has.
    // Folders given on both sides must agree, so "a/config.assetbundle" and "b/config.assetbundle"
    // differ.
    const Case cases[] = {
        {"config.assetbundle", "Vospel-GooglePlay/config.assetbundle", true, true},
        {"theme/a.assetbundle", "A.ASSETBUNDLE", true, true},
        {"a/config.assetbundle", "b/config.assetbundle", false, false},
        {"x/a.png", "y/a.png", false, false},
        {"A/B/c.png", "a/b/C.png", true, true},
        {"ba.png", "a.png", false, false},      // a file name, not a text ending
        {"x/ba.png", "a.png", false, false},
        {"a\\b\\c.png", "b/c.png", false, false},  // the file names differ: "a\\b\\c.png" has no "/"
        {"d/a\\b/c.png", "B/C.PNG", false, true},  // only the older test reads "\" as "/"
        {"d//b/c.png", "d/b/c.png", false, true},
        {"same", "same", true, true},
        {"", "", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileHelper::IsSameFile(c.a, c.b), c.same) << c.a << " | " << c.b;
        // The answer must not depend on which path comes first, so each pair is asked both ways
        // round. The older test is asked in one order.
        EXPECT_EQ(FileHelper::IsSameFile(c.b, c.a), c.same) << c.b << " | " << c.a;
        EXPECT_EQ(FileHelper::IsSameFileOld(c.a, c.b), c.sameOld) << "old " << c.a << " | " << c.b;
    }
}

}  // namespace
