// Times the rules without a window. All share one running game, and go through it in the order they stand in.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "Session.h"
#include "Workloads.h"
#include "engine/Time.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"
#include "support/Folders.h"
#include "support/Screen.h"

namespace {

Session* session = nullptr;

void RunFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto frame : state) engine::Runtime::Current().Frame(Time::kFixedDeltaTime);
}

void MenuFrame(benchmark::State& state) {
    session->Reach("main/btnStart");
    RunFrames(state);
}
BENCHMARK(MenuFrame);

void PortFrame(benchmark::State& state) {
    if (!screen::FindVisible("btnReward")) workloads::OpenPort(*session);
    RunFrames(state);
}
BENCHMARK(PortFrame);

void WriteProfile(benchmark::State& state) {
    for ([[maybe_unused]] auto save : state)
        benchmark::DoNotOptimize(StoredText::GetWriteData(ToJson(PlayerPrfsTools::PlayData)));
}
BENCHMARK(WriteProfile);

void BriefLife(benchmark::State& state) {
    for ([[maybe_unused]] auto life : state) workloads::LiveBriefly(*session);
}
BENCHMARK(BriefLife)->Iterations(5)->Unit(benchmark::kMillisecond);

void LateYear(benchmark::State& state) {
    if (!Global::isGameStart) workloads::GrowRich(*session);
    for ([[maybe_unused]] auto year : state) state.SetIterationTime(workloads::TimeYear(*session));
}
// No more years than a life has, or the family would outgrow any that a player sees.
BENCHMARK(LateYear)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    const TemporaryFolder data;
    workloads::StoreVeteran(data.Path());
    Progress progress;
    {
        Session game({.dataFolder = data.Path()}, progress);
        session = &game;
        benchmark::RunSpecifiedBenchmarks();
    }
    return progress.errors == 0 ? 0 : 1;
}
