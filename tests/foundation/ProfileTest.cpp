/*
 * Checks how the profile and the heirloom collection are turned into text, stored, backed up and
 * read again. A save takes a snapshot that reaches the store two frames later, or at once on a
 * pause or at the end. Reading tries the record, then its backup, then defaults, and accepts
 * several older forms. The tests put texts straight into preferences.values, restart, and compare
 * preferences.flushed, which holds what would survive a kill.
 */
#include <filesystem>
#include <fstream>

#include "foundation/Packing.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"
#include "foundation/tables/Game_MemoryStream.h"
#include "foundation/tables/Scramble.h"
#include "foundation/util/Base64.h"
#include "foundation/util/BoundedJson.h"
#include "support/EngineTest.h"
#include "support/Profiles.h"

namespace {
using Saves = PlayerPrfsTools;
using StoredText::GetWriteData;

// Makes the scrambled text without compression, one of the older forms a stored record may have.
std::string ShortForm(const std::string& json) {
    Game_MemoryStream stream;
    stream.WriteUTF8String(json);
    return Scramble(stream.ToArray());
}

class Profile : public EngineTest {
protected:
    // What would be found after the process was killed.
    template <class Record = LocalSelfJsonData>
    Record Stored(const char* key = Saves::uSaveKey) {
        return FromJson<Record>(StoredText::GetReadData(preferences.flushed[key]).json);
    }

    void Restart() {
        // Forgets the state in memory, reads the store again and lets two frames pass so that
        // writes asked for by the start are done.
        profile = {};
        Saves::GetUserData();
        Frames(2);
    }

    LocalSelfJsonData& profile = Saves::PlayData;
};

// Stored texts are found by these keys, odd spellings included, so renaming a field here would
// lose its value in existing saves.
TEST(ProfileJson, KeepsItsKeysAndTheirOrder) {
    const std::string json = ToJson(LocalSelfJsonData{});
    EXPECT_THAT(json, testing::StartsWith(R"({"userId":"","tag_unlockRollIdentity":false,"tag_FirstTimeIn":true,)"));
    EXPECT_THAT(json, testing::HasSubstr(R"("m_CurQualifyingMsg":{"bigLv":1,"smallLv":3,"curIntegral":0})"));
    EXPECT_THAT(json, testing::EndsWith(R"("tag_famousFamily":false})"));
}

TEST(ProfileJson, MendsWhatAnOlderVersionLeftOut) {
    const auto profile =
        FromJson<LocalSelfJsonData>(R"({"diamond":5,"unheardOf":1,"goodsStateList":{"listGoodsState":null},
        "heirloomEquipGrooveUnlockSave":{"listUnlock":[1,1,1,1,1]},"dailyMissionData":{"values":[2]},
        "talentSave":{"allLeaves":[{"leafID":7}]}})");
    EXPECT_EQ(profile.diamond, 5);
    EXPECT_EQ(profile.talentPoint, 180);
    // A list longer than the defaults is cut to their length: five entries become three.
    EXPECT_THAT(profile.heirloomEquipGrooveUnlockSave.listUnlock, testing::ElementsAre(1, 1, 1));
    // A list that is too short keeps the entries it has.
    EXPECT_EQ(profile.dailyMissionData.values.front(), 2);
    EXPECT_EQ(profile.talentSave.allLeaves.at(0).leafID, 7);

    // These must throw, because a failed read is what sends the caller to the backup; a profile
    // quietly filled with defaults would hide the damage.
    for (const char* bad : {"null", "[]", "{", R"({"name":3})", R"({"hookSave":{"save_PortList":7}})"}) {
        EXPECT_ANY_THROW(FromJson<LocalSelfJsonData>(bad)) << bad;
    }
}

TEST(ProfileJson, LeavesADamagedCounterRoomToCountOn) {
    // The largest int would overflow at the next count, so it is brought down to a thousand
    // million.
    EXPECT_EQ(FromJson<LocalSelfJsonData>(R"({"signInRewardIndex_7":2147483647})").signInRewardIndex_7, 1'000'000'000);
}

TEST_F(Profile, AFullProfileAndCollectionLieWellWithinTheDepthThatIsRead) {
    const LocalSelfJsonData profile = MaxedProfile();
    // A quarter of the limit leaves room for the records to grow before real saves are refused as
    // too deep.
    EXPECT_FALSE(BoundedJson::IsTooDeep(ToJson(profile), BoundedJson::kMaxDepth / 4));
    EXPECT_FALSE(BoundedJson::IsTooDeep(ToJson(profile.heirloomSaveList), BoundedJson::kMaxDepth / 4));
}

TEST_F(Profile, TheFirstStartStoresDefaultsAndFillsTheDailyAllowances) {
    Restart();
    EXPECT_EQ(Stored().talentPoint, 180);
    EXPECT_EQ(Stored().hook_Income_ADCount, 5);
    EXPECT_EQ(Stored<HeirloomSaveList>(Saves::hSaveKey).curCount(), 0);
    EXPECT_EQ(Saves::GetRefreshTime(), "2026/1/5 12:00:00");
}

TEST_F(Profile, WritesTheLastSnapshotTwoFramesLaterWithoutHeirlooms) {
    Restart();
    profile.heirloomSaveList.curMarkID = 3;
    for (const double diamonds : {1, 2}) {
        profile.diamond = diamonds;
        Saves::SaveUserData();
    }
    // Changed after the last save was asked for, so it must not appear in the store: the text is
    // made when SaveUserData is called, not when it is written.
    profile.diamond = 3;
    Frames();
    EXPECT_EQ(Stored().diamond, 0);
    Frames();
    EXPECT_EQ(Stored().diamond, 2);
    // The collection has its own key, and the profile's text leaves it out.
    EXPECT_EQ(Stored().heirloomSaveList.curMarkID, 0);
}

TEST_F(Profile, NoWriteIsLostToAPauseOrTheEnd) {
    Restart();
    profile.diamond = 1;
    Saves::SaveUserData();
    runtime.SetPaused(true);
    // The pause writes without waiting for frames, and the backup has the new state as well.
    EXPECT_EQ(Stored(Saves::uBackUpKey).diamond, 1);

    profile.diamond = 2;
    Saves::SaveUserData();
    // While paused no frame may come, so a save must reach the store within the call.
    EXPECT_EQ(Stored().diamond, 2) << "asked for by a later pause handler";

    runtime.SetPaused(false);
    Frames(3);
    profile.heirloomSaveList.curMarkID = 4;
    Saves::SaveHeirloomData();
    runtime.Quit();
    // Quitting right after the request must still write both the collection and its backup.
    EXPECT_EQ(Stored<HeirloomSaveList>(Saves::hBackUpKey).curMarkID, 4);
}

TEST_F(Profile, ReadsTheOlderFormsAndWritesThemAnew) {
    const std::string json = R"({"diamond":9})";
    for (const std::string& bytes :
         {ShortForm(json), Deflate(ShortForm(json)), Deflate(Base64::Decode(GetWriteData(json)))}) {
        const std::string text = preferences.values[Saves::uSaveKey] = Base64::Encode(bytes);
        Restart();
        // The first form, which is not compressed, is written anew because no refresh time is
        // stored yet and the daily reset saves the profile. The other two are rewritten for being
        // compressed.
        EXPECT_EQ(preferences.flushed[Saves::uSaveKey], GetWriteData(ToJson(profile)));
        // The backup keeps the old text exactly as it was found.
        EXPECT_EQ(preferences.flushed[Saves::uBackUpKey], text);
        EXPECT_EQ(profile.diamond, 9);
    }
}

// Of the forms that still read, only one inside a zlib stream is written anew at once; the rest wait for a save.
TEST_F(Profile, OnlyACompressedTextIsWrittenAnewAtOnce) {
    preferences.values[Saves::kRefreshTimeKey] = "2026/1/5 12:00:00";  // so that no daily reset saves the profile
    const auto forms = [](const std::string& json) {
        const std::string current = Base64::Decode(GetWriteData(json));
        return std::vector{ShortForm(json), current, Deflate(ShortForm(json)), Deflate(current)};
    };
    const std::vector profiles = forms(R"({"diamond":9})");
    const std::vector collections = forms(R"({"curMarkID":2})");
    for (std::size_t form = 0; form < profiles.size(); ++form) {
        const std::string profileText = preferences.values[Saves::uSaveKey] = Base64::Encode(profiles[form]);
        const std::string collectionText = preferences.values[Saves::hSaveKey] = Base64::Encode(collections[form]);
        Restart();
        // The first two forms are plain and the last two lie in a zlib stream.
        const bool compressed = form >= 2;
        EXPECT_EQ(preferences.flushed[Saves::uSaveKey] != profileText, compressed) << form;
        EXPECT_EQ(preferences.flushed[Saves::hSaveKey] != collectionText, compressed) << form;
        EXPECT_EQ(Stored().diamond, 9) << form;
        EXPECT_EQ(Stored<HeirloomSaveList>(Saves::hSaveKey).curMarkID, 2) << form;
    }
}

TEST_F(Profile, ADamagedTextGivesWayToTheBackupAndThenToDefaults) {
    // Valid in its brackets but nested 100,000 deep, which must be refused before a recursive
    // reader runs out of stack.
    const std::string deep = R"({"name":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& damaged :
         {std::string("not Base64!"), std::string("AAAAAAAA"), GetWriteData("{broken"), GetWriteData(deep)}) {
        preferences.values[Saves::uSaveKey] = preferences.values[Saves::hSaveKey] = damaged;
        // The two backups differ in form, since a backup may be as old as any record.
        preferences.values[Saves::uBackUpKey] = Base64::Encode(Deflate(ShortForm(R"({"diamond":9})")));
        preferences.values[Saves::hBackUpKey] = GetWriteData(R"({"curMarkID":2})");
        Saves::BackUpAllData();  // must not copy the damage
        Restart();
        EXPECT_EQ(Stored().diamond, 9);
        EXPECT_EQ(profile.heirloomSaveList.curMarkID, 2);
    }
    preferences.values[Saves::uSaveKey] = preferences.values[Saves::uBackUpKey] = "AAAAAAAA";
    Restart();
    EXPECT_EQ(Stored().diamond, 0);
    // Just one error for the whole test: falling back to a good backup reports none, and only the
    // loss of both texts does.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("kept in")));
}

std::string Contents(const std::filesystem::path& file) {
    // Binary mode brings the bytes back unchanged, which the comparison with the damaged text
    // needs.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A text that can be read neither from its key nor from the backup is kept before a new record takes its place; the
// player hears of it once, at whatever start comes first.
TEST_F(Profile, WhatNeitherTheRecordNorItsBackupCanReadIsKeptAsItWas) {
    const std::filesystem::path folder = saveFolder.Path();
    // Bytes that are not Base64 at the end show that the copy is made of the raw text, not of
    // something decoded and encoded again.
    const std::string damaged = GetWriteData("{broken") + "\x01\xff";
    preferences.values[Saves::uSaveKey] = damaged;
    preferences.values[Saves::uBackUpKey] = "AAAAAAAA";
    preferences.values[Saves::hSaveKey] = "not Base64!";
    // No frames pass yet, so the checks below see the store after the damaged texts are set aside
    // and before the new records are written.
    Saves::GetUserData();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("kept in"), testing::HasSubstr("kept in")));

    const std::filesystem::path kept = folder / "saved-game.unreadable-1";
    EXPECT_EQ(Contents(kept / Saves::uSaveKey), damaged);
    EXPECT_EQ(Contents(kept / Saves::uBackUpKey), "AAAAAAAA");
    EXPECT_EQ(Contents(kept / Saves::hSaveKey), "not Base64!");
    EXPECT_FALSE(std::filesystem::exists(kept / Saves::hBackUpKey)) << "there was none";
    // The note for the player and the deletions reach the store together; otherwise a kill between
    // them could lose the news of what was kept.
    EXPECT_TRUE(preferences.flushed.contains(Saves::kSetAsideKey)) << "stored with the deletions";
    EXPECT_FALSE(preferences.flushed.contains(Saves::uSaveKey));
    Frames(2);
    EXPECT_EQ(Stored().talentPoint, 180);
    EXPECT_EQ(Stored<HeirloomSaveList>(Saves::hSaveKey).curCount(), 0);

    // A text kept as a file has its path in the second field and an empty third one, which is for
    // a name within the store.
    const auto copy = [&](const char* key) { return Saves::KeptText{key, (kept / key).string(), ""}; };
    EXPECT_EQ(Saves::TakeSetAside(),
              (std::vector{copy(Saves::uSaveKey), copy(Saves::uBackUpKey), copy(Saves::hSaveKey)}));
    EXPECT_EQ(Saves::TakeSetAside(), std::nullopt);
    EXPECT_FALSE(preferences.flushed.contains(Saves::kSetAsideKey));
    // As after a kill, only what was flushed remains; the player must not be told a second time.
    preferences.values = preferences.flushed;
    Restart();
    EXPECT_EQ(Saves::TakeSetAside(), std::nullopt);

    // Later damage does not touch what was kept before. Where no copy can be written, the store keeps the texts
    // under names of their own, and again without touching what it kept before.
    preferences.values[Saves::uSaveKey] = preferences.values[Saves::uBackUpKey] = "AAAA";
    Restart();
    EXPECT_EQ(Contents(folder / "saved-game.unreadable-2" / Saves::uSaveKey), "AAAA");
    EXPECT_EQ(Contents(kept / Saves::uSaveKey), damaged);
    EXPECT_TRUE(Saves::TakeSetAside()) << "what is untold is told with what is kept later";
    std::filesystem::remove_all(folder);
    // A plain file at this path keeps the folder from being created, which forces the texts into
    // the store.
    std::ofstream(folder) << "a file where the folder was";
    for (const char* name : {"saved-game.unreadable-1/", "saved-game.unreadable-2/"}) {
        preferences.values[Saves::uSaveKey] = "BBBB";
        // The backup must be unreadable too, or it would be used and nothing set aside. Each round
        // has to pick a new number, as the first round's names are taken by the second.
        preferences.values[Saves::uBackUpKey] = name;
        Restart();
        EXPECT_EQ(preferences.flushed[name + std::string(Saves::uSaveKey)], "BBBB");
        EXPECT_EQ(preferences.flushed[name + std::string(Saves::uBackUpKey)], name);
        EXPECT_EQ(Stored().talentPoint, 180) << "a new profile takes the old one's place";
        EXPECT_EQ(Saves::TakeSetAside(),
                  (std::vector<Saves::KeptText>{{Saves::uSaveKey, "", name + std::string(Saves::uSaveKey)},
                                                {Saves::uBackUpKey, "", name + std::string(Saves::uBackUpKey)}}));
    }
    // One error for each of the three restarts that met damage, in order; the restart between them
    // with good records adds none.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("kept in"),
                                                   testing::HasSubstr("kept in the store as saved-game.unreadable-1"),
                                                   testing::HasSubstr("kept in the store as saved-game.unreadable-2")));
}

TEST_F(Profile, ALargeProfileIsKeptAndAnImpossibleOneLeavesTheLastAlone) {
    profile.userId.assign(100'000, 'x');
    Saves::SaveUserData();
    // This save fails before any frame has passed, and must not throw away the smaller snapshot
    // still waiting to be written.
    profile.userId.assign(700'000, 'x');
    Saves::SaveUserData();
    Frames(2);
    EXPECT_EQ(Stored().userId.size(), 100'000U);
    EXPECT_THAT(TakeErrors(), testing::Contains("写入的数据有误，无法写入"));
}

TEST_F(Profile, ACloudCopyOutlastsOldWritesAndImportsItsHeirloomsOnce) {
    profile.diamond = 50;
    profile.heirloomSaveList.curMarkID = 1;
    const std::string cloudProfile = Saves::GetUpLoadUString();
    const std::string cloudHeirlooms = Saves::GetUpLoadHString();

    Restart();
    // This write still waits when the download arrives, and the save after the download comes from
    // the old state in memory. Neither may replace the downloaded copy, so 50 must be there after
    // the restart.
    Saves::SaveUserData();
    Saves::StoreDownloaded(cloudProfile, cloudHeirlooms);
    Saves::SaveUserData();
    Frames(3);
    Restart();
    EXPECT_EQ(profile.diamond, 50);
    EXPECT_EQ(profile.heirloomSaveList.curMarkID, 1);

    // Changes the collection after the import. If the downloaded heirlooms were taken in again at
    // the next start, the mark would go back to 1.
    profile.heirloomSaveList.curMarkID = 2;
    Saves::SaveHeirloomData();
    Frames(2);
    Restart();
    EXPECT_EQ(profile.heirloomSaveList.curMarkID, 2);
}
}  // namespace
