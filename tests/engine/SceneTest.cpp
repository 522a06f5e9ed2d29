/*
 * Runs the engine's runtime by hand, frame by frame, and checks node hooks, routines, pauses,
 * scene switches, input blocking, animations and web calls. The Scene fixture spawns a Witness
 * below a holder node, and its hooks and routines append words to a shared diary. Read returns
 * that diary and empties it, so an expectation covers what happened since the previous Read.
 * Events and random draws are tested at the end without the fixture.
 */
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/WebCall.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Writes down what happens to it.
struct Witness : ui::Panel {
    Witness(ui::Node* parent, std::string name, std::string& diary) : Panel(parent, std::move(name)), diary(diary) {}

    void OnCreated() override { diary += "created "; }
    void OnStarted() override { diary += "started "; }
    void OnShown() override { diary += "shown "; }
    void OnHidden() override { diary += "hidden "; }
    void OnDestroyed() override { diary += "destroyed "; }
    void OnApplicationPause(bool paused) override { diary += paused ? "paused " : "resumed "; }

    // The word is taken by value because the routine outlives the call that starts it. The failure
    // comes after the wait, so it reaches the runtime from a resumed routine and not from
    // StartRoutine.
    Routine Note(std::string word, float seconds) {
        co_await Seconds(seconds);
        if (word == "fail") throw std::runtime_error("it failed");
        diary += word + " ";
    }
    Routine Both(std::string first, std::string second) {
        co_await Note(first, 1);
        co_await Note(second, 1);
    }
    Routine Fetch() {
        // The call lives in the routine's own frame, so ending the routine also destroys the call
        // and withdraws its request.
        WebCall call({.url = "http://127.0.0.1/time"});
        co_await call.Finish(5);
        diary += call.Response().Succeeded() ? call.Response().body : call.Response().error;
    }

    std::string& diary;
};

template <typename Kind>
struct WithButton : Kind {
    using Kind::Kind;
    // Both buttons register with this as their parent, so they are shown and blocked together with
    // the panel, dialog or mask that holds them.
    ui::Button button{this, "button"};
    ui::Button other{this, "other"};
};

class Scene : public EngineTest {
protected:
    std::string Read() { return std::exchange(diary, {}); }

    static inline std::string diary;  // outlives the runtime
    ui::Node& holder = Spawn<ui::Node>("holder");
    Witness& witness = holder.Spawn<Witness>("witness", diary);
};

}  // namespace

TEST_F(Scene, HooksFollowWhatIsAboveANode) {
    Frames(2);
    holder.SetActive(false);
    // Switching the witness off below a hidden holder changes nothing visible, and neither does
    // showing the holder while the witness is off. The second "shown" comes when both are active.
    witness.SetActive(false);
    holder.SetActive(true);
    witness.SetActive(true);
    EXPECT_EQ(Read(), "created shown started hidden shown ");

    const Handle<Witness> handle = &witness;
    holder.Destroy();
    EXPECT_EQ(Read(), "hidden destroyed ");
    EXPECT_FALSE(handle);
    // The handle notices the destruction and throws. The plain references holder and witness have
    // no such check and must not be used from here on.
    EXPECT_THROW(handle->SetActive(true), std::logic_error);
}

TEST_F(Scene, RoutinesNestAndEndWithTheirOwnerOrTheirError) {
    Frames();
    // Drops the startup entries and anything else the static diary still held, so the next Read
    // starts empty.
    Read();
    witness.StartRoutine(witness.Both("a", "b"));
    witness.StartRoutine(witness.Both("fail", "never"));
    witness.StartRoutine(witness.Note("stopped", 0.5f)).Stop();
    witness.StartRoutine(witness.Note("too late", 3));
    // At 1.98 seconds "a" is written and "b" is just short of its two seconds. The failing routine
    // ended at one second, before "never", and its error did not disturb the others.
    Wait(1.98);
    EXPECT_EQ(Read(), "a ");
    Frames();
    EXPECT_EQ(Read(), "b ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it failed")));

    witness.Destroy();
    Wait(2);
    EXPECT_EQ(Read(), "hidden destroyed ");
}

TEST_F(Scene, APauseComesInPairsAndItsTimeDoesNotCount) {
    Frames();
    Read();
    witness.StartRoutine(witness.Note("due", 1));
    // A resume without a pause and a second pause in a row are ignored, so a single pair reaches
    // the node.
    for (const bool paused : {false, true, true}) runtime.SetPaused(paused);
    Wait(5);
    runtime.SetPaused(false);
    // Even a very long first frame after the pause does not make the one-second note due.
    runtime.Frame(600);
    EXPECT_EQ(Read(), "paused resumed ");
    Wait(1);
    EXPECT_EQ(Read(), "due ");
}

TEST_F(Scene, AHeldSwitchWaitsAndPersistentNodesSurviveIt) {
    Handle<ui::Node> first;
    runtime.AddScene("First", [&](ui::Node& scene) { first = &scene.Spawn<ui::Node>("node"); });
    runtime.AddScene("Second", [](ui::Node& /*scene*/) {});
    Scenes::Load("First");
    Frames();

    const auto loading = Scenes::LoadAsync("Second");
    loading->allowSwitch = false;
    Wait(1);
    EXPECT_TRUE(first);
    // Loading waits at 0.9 while the switch is held back, and the old scene's node stays alive
    // until then.
    EXPECT_FLOAT_EQ(loading->progress, 0.9f);
    loading->allowSwitch = true;
    Frames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(witness.IsVisible());
}

TEST_F(Scene, OnlyTheTopDialogAndWhatAMaskLiftsCanBeUsed) {
    auto& page = Spawn<WithButton<ui::Panel>>("page");
    auto& first = Spawn<WithButton<ui::Dialog>>("first");
    auto& second = Spawn<WithButton<ui::Dialog>>("second");
    auto& mask = Spawn<WithButton<ui::Mask>>("mask");
    Spawn<ui::Effect>("rain").SetActive(true);
    EXPECT_TRUE(page.button.CanUse());

    second.SetActive(true);
    // The dialog shown last is on top, whatever the order of spawning, so first covers second here
    // until second is shown again.
    first.SetActive(true);
    EXPECT_FALSE(page.button.Tap());
    EXPECT_FALSE(second.button.CanUse());

    first.button.SetLifted(true);
    mask.SetActive(true);
    EXPECT_TRUE(first.button.CanUse() && mask.button.CanUse());
    EXPECT_FALSE(first.other.CanUse());

    second.SetActive(true);  // over the mask's target, so the mask steps aside
    EXPECT_TRUE(second.other.CanUse());
    EXPECT_FALSE(first.button.CanUse() || mask.button.CanUse());
}

TEST_F(Scene, AnAnimationsCuesFireOnceEvenUnseen) {
    std::string cues;
    auto& animator = holder.Spawn<ui::Animator>(
        "animator",
        std::vector<ui::Animation>{{"open", 1, {{0.5f, [&] { cues += "half "; }}, {1, [&] { cues += "end"; }}}}});
    holder.SetActive(false);
    animator.Play("open");
    Wait(0.6);
    // Played again at 0.6, the animation starts over: "half" fires a second time, and the "end" of
    // the first run is dropped.
    animator.Play("open");
    Wait(2);
    EXPECT_EQ(cues, "half half end");
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(Scene, AWebCallIsAnsweredTimesOutOrGoesWithItsRoutine) {
    Frames();
    Read();
    witness.StartRoutine(witness.Fetch());
    // The answer goes to the first call, since the second starts after it. The second gets none
    // and gives up after 5 seconds, within the 6 waited.
    web.Answer("time", {200, "noon, "});
    witness.StartRoutine(witness.Fetch());
    Wait(6);
    EXPECT_EQ(Read(), "noon, timed out");

    witness.StartRoutine(witness.Fetch());
    witness.Destroy();
    Frames();
    EXPECT_TRUE(web.pending.empty());
}

TEST(Event, ASubscriptionEndsWithItsOwnerEvenDuringTheCall) {
    Event<int> event;
    int sum = 0;
    const Tracked stays;
    auto goes = std::make_unique<Tracked>();
    event.Subscribe(stays, [&](int value) {
        sum += value;
        // Destroying the second owner during the call has to skip its handler, which would
        // otherwise set the sum to -100.
        goes.reset();
    });
    event.Subscribe(*goes, [&](int /*value*/) { sum = -100; });
    event(2);
    event.Unsubscribe(stays);
    event(3);
    EXPECT_EQ(sum, 2);
}

TEST(Random, DrawsKeepToTheirRange) {
    Random::Seed(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 3));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::Force({99, 0.25});
    // The upper bound is excluded for integers, so a forced 99 is held to 9. The forced 0.25
    // passes unchanged as a float.
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0.f, 1.f), 0.25f);
}
