#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "Session.h"
#include "engine/Disk.h"
#include "platform/store/SqlitePreferences.h"
#include "support/DamagedStore.h"
#include "support/EngineTest.h"

using platform::SqlitePreferences;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PreferenceStore : public EngineTest {
protected:
    const std::string folder = saveFolder.Path() + "/new/folder";
};

TEST_F(PreferenceStore, KeepsWhatWasFlushedAndNothingElse) {
    const std::string odd("'); DROP TABLE preferences;\0賬", 31);
    {
        SqlitePreferences store(folder);
        store.Set("kept", odd);
        store.Set("empty", "");
        store.Set("removed", "1");
        ASSERT_TRUE(store.Flush());
        store.Set("removed", std::nullopt);
        ASSERT_TRUE(store.Flush());
        store.Set("unflushed", "1");
    }
    const SqlitePreferences store(folder);
    EXPECT_EQ(store.Get("kept"), odd);
    EXPECT_EQ(store.Get("empty"), "");
    EXPECT_FALSE(store.Get("removed"));
    EXPECT_FALSE(store.Get("unflushed"));
}

TEST_F(PreferenceStore, AFullDiskLeavesTheLastGoodStateAndTheChangesWait) {
    std::signal(SIGXFSZ, SIG_IGN);
    const auto limitFiles = [](rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    };
    const auto overflow = [&](SqlitePreferences& store) {
        store.Set("a", "new");
        store.Set("b", std::string(200'000, 'x'));
        limitFiles(32'000);
        const bool flushed = store.Flush();
        limitFiles(RLIM_INFINITY);
        EXPECT_FALSE(flushed);
        EXPECT_NE(store.Fault(), engine::StoreFault::None);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save")));
    };
    {
        SqlitePreferences store(folder);
        store.Set("a", "old");
        store.Flush();
        overflow(store);
    }
    {
        SqlitePreferences store(folder);
        EXPECT_EQ(store.Get("a"), "old");
        overflow(store);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.Fault(), engine::StoreFault::None);
        EXPECT_TRUE(store.Flush()) << "with nothing to store";
        EXPECT_EQ(store.Fault(), engine::StoreFault::None);
    }
    EXPECT_EQ(SqlitePreferences(folder).Get("a"), "new");
}

// Its new name is on the disk before a new store takes the old one, and the new store tells of it until the player has
// heard.
TEST_F(PreferenceStore, AnUnreadableFileIsSetAside) {
    const std::string file = saveFolder.Path() + "/preferences.sqlite";
    std::vector<std::string> steps;
    Disk::Watch([&](std::string_view step, const std::filesystem::path& path) {
        steps.push_back(std::string(step) + " " + path.string() + (std::filesystem::exists(file) ? " (store)" : ""));
    });
    for (const char* aside : {".unreadable-1", ".unreadable-2"}) {
        std::ofstream(file) << std::string(4096, '?');
        steps.clear();
        SqlitePreferences store(saveFolder.Path());
        EXPECT_THAT(steps, ElementsAre("rename " + file + " (store)", "fsync " + saveFolder.Path(),
                                       "rename " + file + ".new", "fsync " + saveFolder.Path() + " (store)"));
        EXPECT_THAT(store.SetAsideAs(), ElementsAre(file + aside));
        store.Set("a", "1");
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(std::filesystem::file_size(file + aside), 4096U);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
    }
    Disk::Watch({});
    {
        SqlitePreferences store(saveFolder.Path());
        EXPECT_THAT(store.SetAsideAs(), ElementsAre(file + ".unreadable-2")) << "until the player has heard";
        store.SetAsideTold();
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_THAT(SqlitePreferences(saveFolder.Path()).SetAsideAs(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(file + ".unreadable-3")) << "a sound store stays where it is";
}

class DamagedStore : public EngineTest {
protected:
    DamagedStore() {
        SqlitePreferences store(folder);
        for (const auto& [key, value] : values) store.Set(key, value);
        EXPECT_TRUE(store.Flush());
    }

    std::string Contents(const std::string& path) const {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    void ExpectAllValues(const SqlitePreferences& store) const {
        for (const auto& [key, value] : values) EXPECT_TRUE(store.Get(key) == value) << key;
    }

    const std::string folder = saveFolder.Path();
    const std::string file = folder + "/preferences.sqlite";
    const std::string kept = file + ".unreadable-1";
    const std::map<std::string, std::string> values{{"a", "1"}, {"long", std::string(300'000, 'l')}};
};

// Only a write needs the key index, so that the store reads whole. Found when the store is opened, or when a write
// fails on it later, the damage is kept aside as it was, and every value goes on in a new store.
TEST_F(DamagedStore, ADamagedKeyIndexIsKeptAsideAndEveryValueGoesOn) {
    for (const bool atOpening : {true, false}) {
        SCOPED_TRACE(atOpening);
        std::optional<SqlitePreferences> store;
        if (!atOpening) store.emplace(folder);
        DamageKeyIndex(file);
        const std::string damaged = Contents(file);
        if (atOpening) {
            store.emplace(folder);
            EXPECT_THAT(store->SetAsideAs(), ElementsAre(kept)) << "found by the store's own check";
        }
        const std::string key = atOpening ? "b" : "c";
        store->Set(key, "2");
        EXPECT_TRUE(store->Flush());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged (")));
        EXPECT_THAT(store->SetAsideAs(), ElementsAre(kept));
        EXPECT_TRUE(Contents(kept) == damaged) << "kept as it was";
        store.reset();

        SqlitePreferences later(folder);
        ExpectAllValues(later);
        EXPECT_EQ(later.Get(key), "2");
        EXPECT_THAT(later.SetAsideAs(), ElementsAre(kept));
        later.Set("d", key);
        EXPECT_TRUE(later.Flush()) << "the new store is sound";
        std::filesystem::remove(kept);
        later.SetAsideTold();
        EXPECT_TRUE(later.Flush());
    }
}

// A store kept before the player has heard of the one kept before it is told with it, and neither goes untold.
TEST_F(DamagedStore, ThatIsDamagedAgainBeforeThePlayerHeardTellsOfBoth) {
    const std::string keptAgain = file + ".unreadable-2";
    DamageKeyIndex(file);
    {
        SqlitePreferences store(folder);
        ASSERT_THAT(store.SetAsideAs(), ElementsAre(kept));
        DamageKeyIndex(file);
        store.Set("b", "2");
        EXPECT_TRUE(store.Flush());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as " + kept), HasSubstr("kept as " + keptAgain)));
        EXPECT_THAT(store.SetAsideAs(), ElementsAre(kept, keptAgain));
    }
    const SqlitePreferences later(folder);
    ExpectAllValues(later);
    EXPECT_THAT(later.SetAsideAs(), ElementsAre(kept, keptAgain));
}

// The store that the playtest plays on forgets a kept store once the player has been told of it, as the game's own
// does.
TEST_F(DamagedStore, IsForgottenByThePlaytestsStoreOnceTold) {
    DamageKeyIndex(file);
    {
        GatedStore store(folder);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged (")));
        ASSERT_THAT(store.SetAsideAs(), ElementsAre(kept));
        store.SetAsideTold();
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_THAT(SqlitePreferences(folder).SetAsideAs(), IsEmpty());
}

// The log, kept in the folder, tells of what opening the store found.
TEST(SaveFolder, ItsLogTellsOfAStoreThatWasSetAside) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() + "/preferences.sqlite") << std::string(4096, '?');
    const SqlitePreferences store(folder.Path(), "game.log");
    std::ifstream log(folder.Path() + "/game.log");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(log), {}),
                HasSubstr("kept as " + folder.Path() + "/preferences.sqlite.unreadable-1"));
}

TEST_F(PreferenceStore, WithoutAFolderToWriteInItWorksFromMemory) {
    SqlitePreferences store("/proc/no-such-folder");
    store.Set("a", "1");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.Fault(), engine::StoreFault::ReadOnly);
    EXPECT_EQ(store.Get("a"), "1");
    EXPECT_EQ(TakeErrors().size(), 2U);
}

// A file stands where the folder should be made. Once the folder can be made, a flush begins the store with all that
// was set and removed since the start.
TEST_F(PreferenceStore, AStoreThatCouldNotBeBegunIsBegunAtAFlushOnceItCan) {
    const std::string blocked = saveFolder.Path() + "/blocked";
    std::ofstream(blocked) << "a file, not a folder";
    {
        SqlitePreferences store(blocked + "/folder");
        store.Set("a", "1");
        store.Set("b", "2");
        EXPECT_FALSE(store.Flush());
        store.Set("b", std::nullopt);
        store.Set("c", "3");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(TakeErrors().size(), 3U);

        std::filesystem::remove(blocked);
        std::filesystem::create_directories(blocked + "/folder");
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.Fault(), engine::StoreFault::None);
        store.Set("a", "4");
        EXPECT_TRUE(store.Flush());
    }
    const SqlitePreferences reopened(blocked + "/folder");
    EXPECT_EQ(reopened.Get("a"), "4");
    EXPECT_EQ(reopened.Get("b"), std::nullopt);
    EXPECT_EQ(reopened.Get("c"), "3");
}

// A store that holds something and could not be opened at the start, for a cause other than damage, stays closed:
// what the game sets in the meantime is not written over what the store holds, which the next start reads.
TEST_F(PreferenceStore, AStoreThatCouldNotBeOpenedIsNotWrittenOver) {
    {
        SqlitePreferences store(folder);
        store.Set("profile", "old");
        ASSERT_TRUE(store.Flush());
    }
    const int other = open((folder + "/preferences.sqlite").c_str(), O_RDWR | O_CLOEXEC);
    flock lock{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0x40000000, .l_len = 512 + 2, .l_pid = 0};
    ASSERT_EQ(fcntl(other, F_OFD_SETLK, &lock), 0) << "as another program's reading would";
    {
        SqlitePreferences store(folder);
        close(other);
        store.Set("profile", "new");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.Fault(), engine::StoreFault::NotOpen);
        EXPECT_EQ(store.Get("profile"), "new");
    }
    EXPECT_EQ(SqlitePreferences(folder).Get("profile"), "old");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot open"), HasSubstr("not open")));
}

TEST_F(PreferenceStore, ASecondCopyIsRefused) {
    const SqlitePreferences first(folder);
    EXPECT_THROW(SqlitePreferences{folder}, platform::FolderInUse);
}

TEST_F(PreferenceStore, TheFolderAndAllInItAreItsOwnersAlone) {
    namespace fs = std::filesystem;
    const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    fs::create_directories(folder + "/cache");
    std::ofstream(folder + "/game.log") << "old";
    std::ofstream(folder + "/cache/shared img.png") << "old";
    for (const char* old : {"", "/cache", "/game.log", "/cache/shared img.png"}) {
        fs::permissions(folder + old, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
    }

    SqlitePreferences store(folder);
    store.Set("a", "1");
    ASSERT_TRUE(store.Flush());
    std::ofstream(folder + "/analytics.jsonl") << "new";
    fs::create_directories(folder + "/new");

    constexpr auto kFolder = fs::perms::owner_all;
    constexpr auto kFile = fs::perms::owner_read | fs::perms::owner_write;
    for (const auto& [path, mode] : {std::pair{"", kFolder},
                                     {"/cache", kFolder},
                                     {"/new", kFolder},
                                     {"/game.log", kFile},
                                     {"/cache/shared img.png", kFile},
                                     {"/preferences.sqlite", kFile},
                                     {"/analytics.jsonl", kFile}}) {
        EXPECT_EQ(modeOf(folder + path), mode) << path;
    }
}

// Where the damaged store cannot be moved, it stays in place with all its values, which the game goes on with, and the
// next flush tries again.
TEST_F(DamagedStore, ThatCannotBeMovedStaysInPlaceUntilItCan) {
    DamageKeyIndex(file);
    const std::string damaged = Contents(file);
    Disk::Watch([&](std::string_view step, const std::filesystem::path& path) {
        if (step == "rename" && path == file) throw std::runtime_error("no room");
    });
    {
        SqlitePreferences store(folder);
        ExpectAllValues(store);
        store.Set("b", "2");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.Fault(), engine::StoreFault::Damaged) << "the player hears why";
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot open"), HasSubstr("cannot save")));
        EXPECT_TRUE(Contents(file) == damaged);
        EXPECT_FALSE(std::filesystem::exists(file + ".new"));

        Disk::Watch({});
        EXPECT_TRUE(store.Flush());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as " + kept)));
        EXPECT_TRUE(Contents(kept) == damaged);
    }
    const SqlitePreferences later(folder);
    ExpectAllValues(later);
    EXPECT_EQ(later.Get("b"), "2");
}

// A move that was made but whose folder could not then be synced is gone on with; a stop between the two moves leaves
// the new store finished beside the kept one, and the next start puts it in place. Either way the player hears of the
// kept store.
TEST_F(DamagedStore, IsReplacedWhateverStepFailsAfterItWasMoved) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        DamageKeyIndex(file);
        Disk::Watch([&](std::string_view step, const std::filesystem::path& path) {
            if (stopped ? step == "rename" && path == file + ".new" : step == "fsync" && path == folder)
                throw std::runtime_error("I/O error");
        });
        {
            SqlitePreferences store(folder);
            ExpectAllValues(store);
            if (!stopped) EXPECT_TRUE(store.Flush());
        }
        if (stopped) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as " + kept), HasSubstr("cannot open")));
        } else {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be synced"), HasSubstr("kept as " + kept),
                                                  HasSubstr("could not be synced")));
        }
        Disk::Watch({});
        SqlitePreferences later(folder);
        ExpectAllValues(later);
        EXPECT_THAT(later.SetAsideAs(), ElementsAre(kept));
        later.Set("b", "2");
        EXPECT_TRUE(later.Flush());
        std::filesystem::remove(kept);
    }
}

// A stop while the new store was being built leaves the damaged one in place, and the half-built one is removed.
TEST_F(DamagedStore, ThatAStopLeftHalfReplacedIsReplacedAgain) {
    DamageKeyIndex(file);
    std::ofstream(file + ".new") << "half a store";
    std::ofstream(file + ".new-journal") << "and its journal";
    const SqlitePreferences store(folder);
    ExpectAllValues(store);
    EXPECT_THAT(store.SetAsideAs(), ElementsAre(kept));
    EXPECT_FALSE(std::filesystem::exists(file + ".new-journal"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as " + kept)));
}
