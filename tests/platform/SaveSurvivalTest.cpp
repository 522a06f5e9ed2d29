// The save manager on the real store, in processes that are killed or run out of disk.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/Log.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "platform/store/SqlitePreferences.h"
#include "support/BareGame.h"
#include "support/Process.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Saves are numbered from 1, in the profile's diamonds and in the collection's next mark. The defaults read as 0.
struct SaveNumbers {
    std::atomic<int> profile = 0;
    std::atomic<int> collection = 0;
};

// One start of the save manager.
class Saver {
public:
    explicit Saver(const std::string& folder) : store_(folder), game_(store_, folder) {
        PlayerPrfsTools::GetUserData();
    }

    static void Tell(SaveNumbers& numbers) {
        numbers.profile = static_cast<int>(PlayerPrfsTools::PlayData.diamond);
        numbers.collection = PlayerPrfsTools::PlayData.heirloomSaveList.curMarkID;
    }

    // Saves both under their next numbers. Their size varies.
    void SaveNext(std::size_t heirlooms) {
        LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
        ++profile.diamond;
        ++profile.heirloomSaveList.curMarkID;
        profile.heirloomSaveList.listHeirloomSaveN.resize(heirlooms);
        PlayerPrfsTools::SaveUserData();
        PlayerPrfsTools::SaveHeirloomData();
        game_.Frames(3);
    }

private:
    platform::SqlitePreferences store_;
    BareGame game_;
};

class SaveSurvival : public testing::Test {
protected:
    SaveSurvival() {
        Log::Redirect([](Log::Level, std::string_view) {});
        EXPECT_TRUE(Process([this] {
                        Saver(folder.Path()).SaveNext(0);
                        return true;
                    }).Succeeds());
    }

    // Starts again, and tells `found` what was loaded.
    bool Load(rlim_t room = RLIM_INFINITY) {
        return Process([&] {
                   LimitFiles(room);
                   const Saver saver(folder.Path());
                   Saver::Tell(found);
                   return true;
               })
            .Succeeds();
    }

    static void LimitFiles(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    const TemporaryFolder folder;
    SaveNumbers& found = MakeShared<SaveNumbers>();
};

}  // namespace

TEST_F(SaveSurvival, AKillLosesNoCompletedSave) {
    const char* wanted = std::getenv("LEDGER_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 40;
    auto& completed = MakeShared<SaveNumbers>();
    auto& rounds = MakeShared<std::atomic<int>>();
    std::minstd_rand dice;
    Clock::duration round{};
    int killsInsideAWrite = 0;

    ASSERT_TRUE(Load());
    for (int kill = 0; kill < kills; ++kill) {
        completed.profile = found.profile.load();
        completed.collection = found.collection.load();
        rounds = 0;
        const Process saving([&]() -> bool {
            for (Saver saver(folder.Path());; ++rounds) {
                saver.SaveNext(dice() % 100);
                Saver::Tell(completed);
                PlayerPrfsTools::BackUpAllData();
            }
        });
        // One in four dies while it starts or first saves; the others at any point of the save and backup after that.
        if (kill % 4 != 3) {
            const auto start = Clock::now();
            while (rounds == 0 && Clock::now() < start + 1min) std::this_thread::sleep_for(1ms);
            round = Clock::now() - start;
        }
        std::this_thread::sleep_for(round * std::generate_canonical<double, 16>(dice));
        ASSERT_TRUE(saving.Kill());
        killsInsideAWrite += std::filesystem::exists(folder.Path() + "/preferences.sqlite-journal");

        // The save that was under way may have got through as well.
        ASSERT_TRUE(Load());
        for (const auto number : {&SaveNumbers::profile, &SaveNumbers::collection}) {
            ASSERT_GE(found.*number, std::max(1, (completed.*number).load())) << "kill " << kill;
            ASSERT_LE(found.*number, completed.*number + 1) << "kill " << kill;
        }
    }
    std::cout << "kills=" << kills << " inside_a_write=" << killsInsideAWrite << " saves=" << found.profile << '\n';
    EXPECT_GT(found.profile, kills / 2);
}

TEST_F(SaveSurvival, AFullDiskLosesNothingThatWasSaved) {
    // The disk fills at every stage of a save: in the journal, in the store, in the backup, and at last not at all.
    constexpr rlim_t kAmpleRoom = 400'000;
    int before = 1;
    for (rlim_t room = 0; room <= kAmpleRoom; room = room * 5 / 4 + 3'000) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(Process([&] {
                        Saver saver(folder.Path());
                        LimitFiles(room);
                        saver.SaveNext(500);
                        PlayerPrfsTools::BackUpAllData();
                        return true;
                    }).Succeeds());
        ASSERT_TRUE(Load());
        ASSERT_TRUE(Load(0)) << "a start on a disk that is full already";
        ASSERT_GE(found.collection, before);
        ASSERT_GE(found.profile, found.collection);
        if (room == 0) ASSERT_EQ(found.profile, 1);
        before = found.collection;
    }
    EXPECT_GT(before, 1);
}
