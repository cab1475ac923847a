/*
 * Checks reading, writing, listing and joining of paths, the choice of the data folder, and the
 * lock that keeps two runs off one folder. Tests that touch the disk work inside their own
 * TempFolder, so they share no files. The checks of JoinInside and Resolve are tables of inputs
 * and expected results. Writers and Acquire return a result that carries an error code and a
 * message, and a LogCapture shows that a returned failure is not also logged as an error.
 */
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/InstanceLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using engine::DataFolder;
using engine::Files;
using engine::InstanceLock;
using spider::test::TempFolder;

namespace {

TEST(Files, MissingFilesAndFoldersReadEmpty) {
    TempFolder dir;
    EXPECT_EQ(Files::ReadText(dir / "none.txt"), std::string());
    EXPECT_TRUE(Files::ReadBytes(dir / "none.bin")->empty());
    EXPECT_TRUE(Files::ListFiles(dir / "no/such").empty());
    EXPECT_TRUE(Files::ListFilesRecursive(dir / "no/such").empty());
    EXPECT_FALSE(Files::Exists(dir / "none.txt"));
}

TEST(Files, ReplaceWholeCreatesFoldersAndLeavesOnlyTheNewContent) {
    TempFolder dir;
    const std::string path = dir / "a/b/c.txt";
    // The first text is longer than the second, so a write that did not drop the old content would
    // leave a tail after "short".
    ASSERT_TRUE(Files::ReplaceWhole(path, std::string("a much longer first text")));
    ASSERT_TRUE(Files::ReplaceWhole(path, std::string("short")));
    EXPECT_EQ(Files::ReadText(path), "short");
    EXPECT_FALSE(Files::Exists(Files::TemporaryPathFor(path)));
    ASSERT_TRUE(Files::AppendText(path, "+more"));
    EXPECT_EQ(Files::ReadText(path), "short+more");
}

// Writers return their failure with the path and the system's reason, and
// leave the reporting to the caller: nothing is logged.
TEST(Files, WritersThatFailSayWhereAndWhyWithoutLogging) {
    TempFolder dir;
    ASSERT_TRUE(Files::CreateDirectories(dir / "folder"));
    ASSERT_TRUE(Files::ReplaceWhole(dir / "file", std::string("-")));
    struct Case {
        const char* what;
        engine::Result<> result;
        std::string message;
    };
    // The capture opens before the table because the failing writers run while the table is being
    // filled, not in the loop below.
    engine::LogCapture log;
    const Case cases[] = {
        {"a folder replaced by a file", Files::ReplaceWhole(dir / "folder", std::string("x")),
         "cannot replace " + (dir / "folder") + ": Is a directory"},
        {"bytes under a file", Files::ReplaceWhole(dir / "file/x.bin", std::vector<std::uint8_t>{1}),
         "cannot create the folder " + (dir / "file") + ": Not a directory"},
        {"appending to a folder", Files::AppendText(dir / "folder", "x"),
         "cannot append to " + (dir / "folder") + ": Is a directory"},
        {"a folder where a file is", Files::CreateDirectories(dir / "file"),
         "cannot create the folder " + (dir / "file") + ": Not a directory"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.result) << c.what;
        EXPECT_EQ(c.result.error().code, engine::ErrorCode::Io) << c.what;
        EXPECT_EQ(c.result.error().message, c.message) << c.what;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Files::ReadText(dir / "file"), "-");
}

TEST(Files, ReadingAFolderAsAFileFails) {
    TempFolder dir;
    Files::CreateDirectories(dir / "folder");
    EXPECT_FALSE(Files::Exists(dir / "folder"));
    // A folder gives no value at all, which keeps a failed read apart from the empty string of a
    // missing file.
    EXPECT_EQ(Files::ReadText(dir / "folder"), std::nullopt);
}

TEST(Files, RecursiveListingGivesOwnFilesBeforeSubFolders) {
    TempFolder dir;
    for (const char* f : {"z.txt", "a.txt", "sub2/y.txt", "sub1/x.txt", "sub1/deeper/w.txt"}) {
        ASSERT_TRUE(Files::ReplaceWhole(dir / f, std::string("-")));
    }
    std::vector<std::string> expected;
    // Each folder lists its own files by name, then its sub-folders by name. A plain sort of the
    // paths would put sub1/x.txt before z.txt.
    for (const char* f : {"a.txt", "z.txt", "sub1/x.txt", "sub1/deeper/w.txt", "sub2/y.txt"}) expected.push_back(dir / f);
    EXPECT_EQ(Files::ListFilesRecursive(dir.Path()), expected);
    EXPECT_EQ(Files::ListFiles(dir.Path()), (std::vector<std::string>{dir / "a.txt", dir / "z.txt"}));
}

TEST(Files, JoinInsideRefusesPathsThatLeaveTheFolder) {
    struct Case {
        std::string relative;
        bool accepted;
    };
    // A path is refused for its form, even when it would resolve inside: a/.. names the folder
    // itself and ./a is just a. Dots within a name are fine, as in c.txt.txt. The explicit length
    // 3 keeps the zero byte in the last case; without it the string would end after a and be
    // accepted.
    const Case cases[] = {
        {"Vospel-GooglePlay/local.assetbundle", true},
        {"a.txt", true},
        {"a/b/c.txt.txt", true},
        {"..", false},
        {"../x", false},
        {"a/../../x", false},
        {"a/..", false},
        {"/etc/passwd", false},
        {"a\\..\\b", false},
        {"", false},
        {"a//b", false},
        {"./a", false},
        {"a/", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        auto joined = Files::JoinInside("/data", c.relative);
        EXPECT_EQ(joined.has_value(), c.accepted) << c.relative;
        if (joined) {
            EXPECT_EQ(*joined, "/data/" + c.relative);
        }
    }
    EXPECT_EQ(Files::JoinInside("/data/", "x"), "/data/x");
}

TEST(DataFolder, ResolvesFromOverrideThenXdgThenHome) {
    struct Case {
        std::string overrideDir;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // The override wins outright, and a relative, empty or null xdg falls through to the home
    // folder.
    const Case cases[] = {
        {"/tmp/mine", "/xdg", "/home/p", "/tmp/mine"},
        {"", "/xdg", "/home/p", "/xdg/vospel-spider"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/vospel-spider"},
        {"", "", "/home/p", "/home/p/.local/share/vospel-spider"},
        {"", nullptr, "/home/p", "/home/p/.local/share/vospel-spider"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataFolder::Resolve(c.overrideDir, c.xdg, c.home), c.expected);
}

TEST(InstanceLock, SecondStartOnTheSameFolderFailsUntilTheFirstEnds) {
    TempFolder dir;
    const std::string folder = dir / "data";
    // Acquire creates the folder, which the test has not made, and the handle inside the result
    // holds the lock until it is reset.
    auto first = InstanceLock::Acquire(folder);
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_TRUE(Files::Exists(folder + "/" + InstanceLock::kFileName));

    engine::LogCapture log;
    auto second = InstanceLock::Acquire(folder);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().code, engine::ErrorCode::InUse);
    EXPECT_EQ(second.error().message, "another spider is already running with the data folder " + folder);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the caller reports it";

    auto other = InstanceLock::Acquire(dir / "other");
    EXPECT_TRUE(other) << "another data folder is another game";

    // Resetting the handle releases the folder, so the next Acquire succeeds within the same
    // process.
    first.value().reset();
    EXPECT_TRUE(InstanceLock::Acquire(folder));
}

TEST(InstanceLock, AFolderThatCannotBeMadeIsAnIoFailureNotInUse) {
    TempFolder dir;
    ASSERT_TRUE(Files::ReplaceWhole(dir / "taken", std::string("a file")));
    auto locked = InstanceLock::Acquire(dir / "taken/data");
    ASSERT_FALSE(locked);
    EXPECT_EQ(locked.error().code, engine::ErrorCode::Io);
    // Finding the text at position 0 means the message starts with it; the system's reason after
    // the colon is left open.
    EXPECT_EQ(locked.error().message.rfind("cannot create the data folder " + (dir / "taken/data") + ": ", 0), 0u)
        << locked.error().message;
}

}  // namespace
