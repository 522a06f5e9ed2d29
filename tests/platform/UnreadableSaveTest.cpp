// A saved game that can be read neither from its keys nor from its backups, on the real store and disk: what is kept
// of it must be on the disk before the store lets it go.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/Disk.h"
#include "engine/Log.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "platform/store/SqlitePreferences.h"
#include "support/BareGame.h"
#include "support/DamagedStore.h"
#include "support/Process.h"

void PrintTo(const PlayerPrfsTools::KeptText& text, std::ostream* out) {
    *out << "{" << testing::PrintToString(text.key) << ", " << testing::PrintToString(text.file) << ", "
         << testing::PrintToString(text.storeKey) << "}";
}

namespace {

namespace fs = std::filesystem;
using Saves = PlayerPrfsTools;
using testing::ElementsAre;
using testing::HasSubstr;

// The real store. Each flush is noted among the disk's steps with the keys that it sets (+) and removes (-).
class RecordedStore : public engine::Preferences {
public:
    RecordedStore(const fs::path& folder, std::vector<std::string>& steps) : real_(folder), steps_(steps) {}

    std::optional<std::string> Get(const std::string& key) const override { return real_.Get(key); }
    void Set(const std::string& key, std::optional<std::string> value) override {
        if (real_.Get(key) != value) changes_[key] = value.has_value();
        real_.Set(key, std::move(value));
    }
    bool Flush() override {
        if (!real_.Flush()) return false;
        std::string commit = "commit";
        for (const auto& [key, set] : changes_) commit += (set ? " +" : " -") + key;
        if (!changes_.empty()) steps_.push_back(commit);
        changes_.clear();
        return true;
    }
    std::string Path() const override { return real_.Path(); }
    std::vector<std::string> SetAsideAs() const override { return real_.SetAsideAs(); }
    void SetAsideTold() override { real_.SetAsideTold(); }

private:
    platform::SqlitePreferences real_;
    std::vector<std::string>& steps_;
    std::map<std::string, bool> changes_;
};

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class UnreadableSave : public testing::Test {
protected:
    UnreadableSave() {
        Log::Redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
        platform::SqlitePreferences store(folder);
        for (const auto& [key, text] : damaged) store.Set(key, text);
        EXPECT_TRUE(store.Flush());
        Disk::Watch([this](std::string_view step, const fs::path& path) {
            steps.push_back(std::string(step) + " " + path.string());
            if (failing == steps.back()) throw std::runtime_error("no room");
        });
    }
    ~UnreadableSave() override {
        Disk::Watch({});
        Log::Redirect({});
    }

    // Starts on the damaged store, writes the new records, backs them up as a pause does, and ends. The copies go
    // into the given folder.
    std::vector<Saves::KeptText> Start(const fs::path& savePath) {
        RecordedStore store(folder, steps);
        BareGame game(store, savePath);
        Saves::GetUserData();
        game.Frames(3);
        Saves::BackUpAllData();
        return Saves::TakeSetAside().value();
    }

    // The first step from that one on that is the one given.
    std::size_t At(const std::string& step, std::size_t from = 0) {
        for (std::size_t index = from; index < steps.size(); ++index) {
            if (steps[index] == step) return index;
        }
        ADD_FAILURE() << "no step " << step << " among\n" << testing::PrintToString(steps);
        return steps.size();
    }
    // The first commit that makes the change.
    std::size_t CommitWith(const std::string& change) {
        for (std::size_t index = 0; index < steps.size(); ++index) {
            if (steps[index].starts_with("commit") && steps[index].find(change) != std::string::npos) return index;
        }
        ADD_FAILURE() << "no commit with " << change << " among\n" << testing::PrintToString(steps);
        return steps.size();
    }

    // What a later start finds.
    std::optional<std::string> OnDisk(const std::string& key) const {
        return platform::SqlitePreferences(folder).Get(key);
    }

    const TemporaryFolder temporary;
    const fs::path folder = temporary.Path();
    const fs::path kept = folder / "saved-game.unreadable-1";
    const std::map<std::string, std::string> damaged{{Saves::uSaveKey, std::string("not Base64!\x01\xff", 13)},
                                                     {Saves::uBackUpKey, "AAAAAAAA"},
                                                     {Saves::hSaveKey, std::string(300'000, 'h')}};
    std::vector<std::string> steps;
    std::vector<std::string> errors;
    std::string failing;  // the step that fails
};

TEST_F(UnreadableSave, ItsCopiesTheirFolderAndItsNameAreOnTheDiskBeforeTheStoreLetsItGo) {
    const auto told = Start(folder);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("kept in " + kept.string()), HasSubstr("kept in " + kept.string())));

    const std::size_t madeAt = At("mkdir " + kept.string());
    const std::size_t namedAt = At("fsync " + folder.string(), madeAt);
    for (const auto& [key, text] : damaged) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Contents(kept / key), text);
        const std::size_t writtenAt = At("write " + (kept / key).string());
        const std::size_t syncedAt = At("fsync " + (kept / key).string(), writtenAt);
        const std::size_t listedAt = At("fsync " + kept.string(), syncedAt);
        const std::size_t letGoAt = CommitWith(" -" + key);
        EXPECT_LT(listedAt, letGoAt);
        EXPECT_LT(namedAt, letGoAt);
        EXPECT_NE(OnDisk(key), text) << "a new record stands in its place";
    }
    EXPECT_EQ(OnDisk(Saves::kSetAsideKey), std::nullopt) << "told once";
    EXPECT_EQ(OnDisk("saved-game.unreadable-1/" + std::string(Saves::uSaveKey)), std::nullopt) << "kept once";
    EXPECT_THAT(told, ElementsAre(Saves::KeptText{Saves::uSaveKey, (kept / Saves::uSaveKey).string(), ""},
                                  Saves::KeptText{Saves::uBackUpKey, (kept / Saves::uBackUpKey).string(), ""},
                                  Saves::KeptText{Saves::hSaveKey, (kept / Saves::hSaveKey).string(), ""}));
}

// A file stands where the copies' folder would be made. The store keeps the texts under names of their own, in the
// same commit as lets them go, and a new record is written in their place.
TEST_F(UnreadableSave, WhereNoFolderCanBeMadeTheStoreKeepsItWhole) {
    const fs::path blocked = folder / "taken";
    std::ofstream(blocked) << "a file, not a folder";
    const auto told = Start(blocked);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("kept in the store as saved-game.unreadable-1/LocalSaveData, "
                                              "saved-game.unreadable-1/BackUpSaveData, since no copy could be written"),
                                    HasSubstr("kept in the store as saved-game.unreadable-1/LocalHeirloomData")));
    EXPECT_THAT(steps, testing::Not(testing::Contains(HasSubstr("write"))));

    std::vector<Saves::KeptText> expected;
    for (const char* key : {Saves::uSaveKey, Saves::uBackUpKey, Saves::hSaveKey}) {
        SCOPED_TRACE(key);
        const std::string storeKey = "saved-game.unreadable-1/" + std::string(key);
        EXPECT_EQ(CommitWith(" -" + std::string(key)), CommitWith(" +" + storeKey));
        EXPECT_EQ(OnDisk(storeKey), damaged.at(key));
        EXPECT_NE(OnDisk(key), damaged.at(key)) << "a new record stands in its place";
        expected.push_back({key, "", storeKey});
    }
    EXPECT_EQ(told, expected);
    EXPECT_EQ(OnDisk(Saves::kSetAsideKey), std::nullopt);
}

// The profile's copies are made and the collection's cannot be finished: each is kept, and the player told where.
TEST_F(UnreadableSave, ACopyThatCannotBeFinishedIsKeptInTheStoreAndTheRestInTheFolder) {
    failing = "fsync " + (kept / Saves::hSaveKey).string();
    const auto told = Start(folder);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("kept in " + kept.string()),
                                    HasSubstr("kept in the store as saved-game.unreadable-1/LocalHeirloomData, since "
                                              "no copy could be written: no room")));
    EXPECT_FALSE(fs::exists(kept / Saves::hSaveKey)) << "no half copy is left";
    EXPECT_EQ(Contents(kept / Saves::uSaveKey), damaged.at(Saves::uSaveKey));
    EXPECT_EQ(OnDisk("saved-game.unreadable-1/" + std::string(Saves::hSaveKey)), damaged.at(Saves::hSaveKey));
    EXPECT_THAT(told, ElementsAre(Saves::KeptText{Saves::uSaveKey, (kept / Saves::uSaveKey).string(), ""},
                                  Saves::KeptText{Saves::uBackUpKey, (kept / Saves::uBackUpKey).string(), ""},
                                  Saves::KeptText{Saves::hSaveKey, "", "saved-game.unreadable-1/LocalHeirloomData"}));
}

// Copies whose folder cannot be synced may not be on the disk by their names: the store keeps the texts instead.
TEST_F(UnreadableSave, CopiesWhoseFolderCannotBeSyncedAreNotCountedOn) {
    failing = "fsync " + kept.string();
    const auto told = Start(folder);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("kept in the store as saved-game.unreadable-1/LocalSaveData, "
                                              "saved-game.unreadable-1/BackUpSaveData, since no copy could be written"),
                                    HasSubstr("kept in the store as saved-game.unreadable-1/LocalHeirloomData")));
    std::vector<Saves::KeptText> expected;
    for (const auto& [key, text] : damaged) {
        const std::string storeKey = "saved-game.unreadable-1/" + key;
        EXPECT_EQ(CommitWith(" -" + key), CommitWith(" +" + storeKey)) << key;
        EXPECT_EQ(OnDisk(storeKey), text) << key;
    }
    for (const char* key : {Saves::uSaveKey, Saves::uBackUpKey, Saves::hSaveKey})
        expected.push_back({key, "", "saved-game.unreadable-1/" + std::string(key)});
    EXPECT_EQ(told, expected);
}

// A store that reads whole but cannot be written, as when the index of its keys is damaged, with an unreadable saved
// game in it: the store is kept and replaced by a sound one that holds all that it held, the saved game is kept as at
// any start, the player hears of both, and from then on the game saves.
TEST_F(UnreadableSave, InADamagedStoreIsKeptOnceAndTheGameSavesAgain) {
    DamageKeyIndex((folder / "preferences.sqlite").string());
    const std::string store = (folder / "preferences.sqlite.unreadable-1").string();
    const auto told = Start(folder);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("kept as " + store), HasSubstr("kept in " + kept.string()),
                                    HasSubstr("kept in " + kept.string())));
    EXPECT_THAT(told, ElementsAre(Saves::KeptText{Saves::uSaveKey, (kept / Saves::uSaveKey).string(), ""},
                                  Saves::KeptText{Saves::uBackUpKey, (kept / Saves::uBackUpKey).string(), ""},
                                  Saves::KeptText{Saves::hSaveKey, (kept / Saves::hSaveKey).string(), ""},
                                  Saves::KeptText{"", store, ""}));
    errors.clear();
    {
        RecordedStore again(folder, steps);
        BareGame game(again, folder);
        Saves::GetUserData();
        Saves::PlayData.diamond = 7;
        Saves::SaveUserData();
        game.Frames(3);
        EXPECT_EQ(Saves::TakeSetAside(), std::nullopt);
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_FALSE(fs::exists(folder / "saved-game.unreadable-2"));
    EXPECT_FALSE(fs::exists(folder / "preferences.sqlite.unreadable-2"));
    for (const auto& [key, text] : damaged) EXPECT_EQ(Contents(kept / key), text) << key;
    RecordedStore later(folder, steps);
    BareGame game(later, folder);
    Saves::GetUserData();
    EXPECT_EQ(Saves::PlayData.diamond, 7);
}

// On a disk that takes not a byte more, neither a copy nor a commit can be made: the texts stay where they were, and
// the next start with room keeps them.
TEST_F(UnreadableSave, AFullDiskDestroysNothing) {
    EXPECT_TRUE(Process([this] {
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit full{0, RLIM_INFINITY};
                    setrlimit(RLIMIT_FSIZE, &full);
                    Start(folder);
                    return true;
                }).Succeeds());
    for (const auto& [key, text] : damaged) EXPECT_EQ(OnDisk(key), text) << key;
    EXPECT_FALSE(fs::exists(kept / Saves::uSaveKey));

    Start(folder);
    for (const auto& [key, text] : damaged) {
        EXPECT_EQ(Contents(folder / "saved-game.unreadable-2" / key), text) << key;
        EXPECT_NE(OnDisk(key), text) << key;
    }
}

// There the player hears that the texts stay where they were found; once there is room, the next save keeps them, and
// he hears where.
TEST_F(UnreadableSave, WhatAFullDiskLeavesInPlaceIsSaidSoAndKeptOnceThereIsRoom) {
    EXPECT_TRUE(Process([this] {
                    std::signal(SIGXFSZ, SIG_IGN);
                    rlimit room{0, RLIM_INFINITY};
                    setrlimit(RLIMIT_FSIZE, &room);
                    RecordedStore store(folder, steps);
                    BareGame game(store, folder);
                    Saves::GetUserData();
                    game.Frames(3);
                    const auto left = Saves::TakeSetAside();
                    if (!left || left->size() != 3 || !std::ranges::all_of(*left, &Saves::KeptText::IsLeftInPlace))
                        return false;
                    if (std::ranges::count_if(errors, [](const std::string& error) {
                            return error.find("stays as it was found") != std::string::npos;
                        }) < 2)
                        return false;

                    room.rlim_cur = RLIM_INFINITY;
                    setrlimit(RLIMIT_FSIZE, &room);
                    Saves::PlayData.diamond = 7;
                    Saves::BackUpAllData();  // as when the game ends
                    const auto kept = Saves::TakeSetAside();
                    return kept && kept->size() == 3 &&
                           std::ranges::none_of(*kept, [](const Saves::KeptText& text) { return text.file.empty(); });
                }).Succeeds());
    for (const auto& [key, text] : damaged) {
        EXPECT_EQ(Contents(kept / key), text) << key;
        EXPECT_NE(OnDisk(key), text) << key;
    }
    RecordedStore store(folder, steps);
    BareGame game(store, folder);
    Saves::GetUserData();
    EXPECT_EQ(Saves::PlayData.diamond, 7) << "what was played meanwhile is saved";
}

// The list of what was kept is read back whole whatever the data folder's path holds.
TEST(KeptTexts, AreToldWhateverThePathHolds) {
    const TemporaryFolder temporary;
    const fs::path folder = fs::path(temporary.Path()) / "a\tb\nc";
    fs::create_directories(folder);
    std::ofstream(folder / "preferences.sqlite") << std::string(4096, '?');
    Log::Redirect([](Log::Level, std::string_view) {});
    std::vector<std::string> steps;
    RecordedStore store(folder, steps);
    store.Set(Saves::uSaveKey, "AAAA");
    BareGame game(store, folder);
    Saves::GetUserData();
    Log::Redirect({});
    const std::string kept = (folder / "saved-game.unreadable-1" / Saves::uSaveKey).string();
    EXPECT_THAT(
        Saves::TakeSetAside(),
        testing::Optional(ElementsAre(Saves::KeptText{Saves::uSaveKey, kept, ""},
                                      Saves::KeptText{"", (folder / "preferences.sqlite.unreadable-1").string(), ""})));
}

}  // namespace
