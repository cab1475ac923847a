/*
 * Checks that a key-value store keeps typed values in memory and writes them to one JSON file on
 * Save, and what happens when that file is damaged or the save fails. Many tests fill a store,
 * save it and open another store on the same path, so what they read back comes from disk and not
 * from memory. Opening deletes a leftover temporary file, and moves an unreadable main file to a
 * side path before starting empty.
 */
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using engine::Files;
using engine::KeyValueStore;
using spider::test::TempFolder;

namespace {

// The fallback differs from an empty string, so an unreadable file cannot pass for an empty one.
std::string ReadAll(const std::string& path) { return Files::ReadText(path).value_or("<unreadable>"); }

TEST(KeyValueStore, ValuesSurviveSaveAndReopen) {
    TempFolder dir;
    const std::string file = dir / KeyValueStore::kFileName;
    const std::string big(200 * 1024, 'x');
    {
        KeyValueStore store(file);
        store.SetString("empty", "");
        store.SetString("text", "Grüße, 你好");
        store.SetString("big", big);
        // The lowest int is written as a subtraction because 2147483648 does not fit in an int.
        store.SetInt("int", -2147483647 - 1);
        store.SetFloat("float", 0.1f);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store(file);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("text"), "Grüße, 你好");
    EXPECT_EQ(store.GetString("big"), big);
    EXPECT_EQ(store.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.Count(), 5u);
}

TEST(KeyValueStore, WrongTypeOrAbsentKeyGivesTheDefault) {
    KeyValueStore store;
    store.SetInt("n", 3);
    store.SetString("s", "3");
    EXPECT_EQ(store.GetString("n", "d"), "d");
    // Numbers are not converted between types: the stored int 3 does not come back as 3.0 but
    // gives the default 1.5.
    EXPECT_EQ(store.GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(store.GetInt("s", 7), 7);
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    store.SetString("n", "now text");  // a key holds one type at a time
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_TRUE(store.Save());  // memory only
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
}

TEST(KeyValueStore, DeleteAllIsWritten) {
    TempFolder dir;
    const std::string file = dir / "s.json";
    {
        KeyValueStore store(file);
        store.SetInt("a", 1);
        // This save puts a on disk; without it the last check would pass even if DeleteAll were
        // never written.
        store.Save();
        store.DeleteAll();
        store.Save();
    }
    EXPECT_FALSE(KeyValueStore(file).HasKey("a"));
}

// A crash after the temporary file was written but before the rename leaves
// the temporary file behind: the committed file must win and nothing is lost.
TEST(KeyValueStore, CrashBetweenWriteAndRenameKeepsTheCommittedValues) {
    TempFolder dir;
    const std::string file = dir / "s.json";
    {
        KeyValueStore store(file);
        store.SetString("record", "committed");
        ASSERT_TRUE(store.Save());
    }
    const std::string committed = ReadAll(file);
    for (const char* leftover : {"", "{\"format\":\"spider-stored-settings\",\"values\":{\"record\":{\"ty",
                                 "garbage"}) {
        ASSERT_TRUE(Files::ReplaceWhole(Files::TemporaryPathFor(file), std::string(leftover)));
        // ReplaceWhole itself went through its own temporary file; the leftover is in place now.
        KeyValueStore store(file);
        EXPECT_EQ(store.GetString("record"), "committed") << leftover;
        // A stray temporary file does not count as damage: nothing is moved aside, the leftover is
        // gone after opening and the main file keeps its exact content.
        EXPECT_TRUE(store.MovedAsidePath().empty());
        EXPECT_FALSE(Files::Exists(Files::TemporaryPathFor(file)));
        EXPECT_EQ(ReadAll(file), committed);
    }
}

TEST(KeyValueStore, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string valid = R"({"format":"spider-stored-settings","version":1,"values":{"a":{"type":"int","value":1}}})";
    struct Case {
        const char* what;
        std::string content;
    };
    // One bad entry makes the whole file unreadable, not just that key. Plain narrowing would let
    // some numbers through: 4294967296 is 2^32 and would become 0 in 32 bits, and
    // 18446744073709551615 is 2^64-1 and would become -1. 1e300 is above the largest float, about
    // 3.4e38. The explicit length 4 keeps the leading zero byte in the binary case.
    const Case cases[] = {
        {"cut off", valid.substr(0, valid.size() / 2)},
        {"not JSON", "hello"},
        {"empty file", ""},
        {"JSON array", "[1,2]"},
        {"another format", R"({"format":"other","values":{}})"},
        {"format is a number", R"({"format":5,"values":{}})"},
        {"type is a number", R"({"format":"spider-stored-settings","values":{"a":{"type":1,"value":1}}})"},
        {"value of the wrong type", R"({"format":"spider-stored-settings","values":{"a":{"type":"int","value":"1"}}})"},
        {"int out of range", R"({"format":"spider-stored-settings","values":{"a":{"type":"int","value":4294967296}}})"},
        {"int past 64 bits signed", R"({"format":"spider-stored-settings","values":{"a":{"type":"int","value":18446744073709551615}}})"},
        {"float out of range", R"({"format":"spider-stored-settings","values":{"a":{"type":"float","value":1e300}}})"},
        {"binary", std::string("\x00\xff\xfe{", 4)},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string file = dir / "s.json";
        ASSERT_TRUE(Files::ReplaceWhole(file, c.content));
        // The capture must be open before the store, since the file is read and the error logged
        // during construction.
        engine::LogCapture log;
        KeyValueStore store(file);
        EXPECT_EQ(store.Count(), 0u) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unreadable")) << c.what;
        ASSERT_FALSE(store.MovedAsidePath().empty()) << c.what;
        EXPECT_EQ(ReadAll(store.MovedAsidePath()), c.content) << c.what;

        store.SetInt("fresh", 2);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(KeyValueStore(file).GetInt("fresh"), 2) << c.what;
        EXPECT_EQ(ReadAll(store.MovedAsidePath()), c.content) << "the damaged copy must survive the next save";
    }
}

TEST(KeyValueStore, SecondDamagedFileDoesNotReplaceTheFirstCopy) {
    TempFolder dir;
    const std::string file = dir / "s.json";
    Files::ReplaceWhole(file, std::string("first"));
    engine::LogCapture log;
    // This temporary store moves the file aside as it opens, so the next ReplaceWhole writes a new
    // damaged file at the same path.
    std::string first = KeyValueStore(file).MovedAsidePath();
    Files::ReplaceWhole(file, std::string("second"));
    std::string second = KeyValueStore(file).MovedAsidePath();
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadAll(first), "first");
    EXPECT_EQ(ReadAll(second), "second");
}

TEST(KeyValueStore, FailedSaveKeepsTheOldFileAndTheValues) {
    TempFolder dir;
    const std::string file = dir / "s.json";
    KeyValueStore store(file);
    store.SetString("k", "v1");
    ASSERT_TRUE(store.Save());
    const std::string before = ReadAll(file);

    // A folder where the temporary file must go makes the write fail, also for root.
    std::filesystem::create_directory(Files::TemporaryPathFor(file));
    store.SetString("k", "v2");
    auto saved = store.Save();
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code, engine::ErrorCode::Io);
    EXPECT_NE(saved.error().message.find(Files::TemporaryPathFor(file)), std::string::npos) << saved.error().message;
    EXPECT_EQ(ReadAll(file), before);
    // Memory and disk now differ: the store holds v2 while the file still holds v1.
    EXPECT_EQ(store.GetString("k"), "v2");

    std::filesystem::remove(Files::TemporaryPathFor(file));
    EXPECT_TRUE(store.Save()) << "a failed save leaves the store dirty, so the next one writes";
    EXPECT_EQ(KeyValueStore(file).GetString("k"), "v2");
}

TEST(KeyValueStore, ConcurrentWritersAndSavesLoseNothing) {
    TempFolder dir;
    const std::string file = dir / "s.json";
    KeyValueStore store(file);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 200; ++i) {
                const std::string key = "k" + std::to_string(t) + "_" + std::to_string(i % 20);
                // The lock joins the read and the write below into one step. It stays held through
                // both, so GetInt and SetInt must work while their own key is locked.
                auto lock = store.LockKey(key);
                store.SetInt(key, store.GetInt(key) + 1);
            }
        });
    }
    // These saves run while values are changing, so the file may hold counts from midway; the save
    // after the joins writes the final state.
    threads.emplace_back([&store] {
        for (int i = 0; i < 20; ++i) store.Save();
    });
    for (auto& t : threads) t.join();
    ASSERT_TRUE(store.Save());
    KeyValueStore reread(file);
    // 4 threads with 20 keys each make 80 keys. Each key is raised 200 / 20 = 10 times, so a
    // counter below 10 means a lost update.
    EXPECT_EQ(reread.Count(), 80u);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(reread.GetInt("k" + std::to_string(t) + "_0"), 10);
}

}  // namespace

namespace {

TEST(KeyValueStore, FindTellsAnAbsentKeyFromAValueOfAnotherType) {
    KeyValueStore store;
    store.SetString("empty", "");
    store.SetInt("n", 3);
    EXPECT_FALSE(store.Find("missing").has_value());
    ASSERT_TRUE(store.Find("empty").has_value());
    // std::get throws if the value holds another type, so this checks the stored type as well as
    // the value.
    EXPECT_EQ(std::get<std::string>(*store.Find("empty")), "");
    ASSERT_TRUE(store.Find("n").has_value());
    EXPECT_EQ(std::get<int>(*store.Find("n")), 3);
}

// A value moved aside keeps its type, takes the first free side key and is
// written by the next Save; an earlier copy is never replaced.
TEST(KeyValueStore, MoveAsideKeepsEveryCopyAndIsSaved) {
    TempFolder dir;
    const std::string file = dir / "s.json";
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.MoveAside("absent"), "");
        store.SetString("record", "first");
        EXPECT_EQ(store.MoveAside("record"), "record.corrupt-1");
        EXPECT_FALSE(store.HasKey("record"));
        // The key is free after the move and can take another type. Since corrupt-1 is taken, the
        // next copy goes to corrupt-2.
        store.SetInt("record", 2);
        EXPECT_EQ(store.MoveAside("record"), "record.corrupt-2");
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.GetString("record.corrupt-1"), "first");
    EXPECT_EQ(store.GetInt("record.corrupt-2"), 2);
    EXPECT_FALSE(store.HasKey("record"));
}

}  // namespace
