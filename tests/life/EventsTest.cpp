/*
 * Plays the daily events, which ask for a yes or a no, and the mood events, which strike at very
 * low or very high moods, and checks the money, reputation and popups that follow. Chance is taken
 * out by Random::Force, whose values stand in for the draws in the order in which the code asks
 * for them. An event first sets state or a flag, and ShowHintText then puts its popup on the
 * screen, so the helpers do both steps before a test taps a button. The fixture's constructor has
 * already started a life for each of these tests.
 */
#include "engine/Random.h"
#include "life/events/DailyEventCtrl.h"
#include "life/mood/MoodEventCtrl.h"
#include "support/LifeTest.h"

using testing::HasSubstr;

namespace {

constexpr auto kFirst = DailyEventSection::Section1001;

DailyEventData MakeEvent(int id, float weight) {
    DailyEventData event{.weight = weight, .sectionType = kFirst};
    event.ID = id;
    return event;
}

class Events : public LifeTest {
protected:
    Events() { StartLife(); }

    // Opens the popup for a chosen event without drawing it: the row goes in first, then the flag
    // is raised, and ShowHintText acts on the flag.
    static void Open(int id) {
        Game().dailyEventCtrl->dailyEventShow.Init(*DailyEventDataDBModel::Instance().Get(id));
        Hints().tag_ShowDailyEvent = true;
        Hints().ShowHintText();
    }

    // Sets the mood, makes the yearly check with one fixed roll and shows what came of it. The
    // empty Force afterwards keeps the fixed roll from reaching later draws.
    static void RollMood(int mood, int roll) {
        Life().mood = mood;
        Random::Force({static_cast<double>(roll)});
        MoodEventCtrl::CheckEventHappen();
        Random::Force({});
        Hints().ShowHintText();
    }
};

}  // namespace

// With rolls of 0 the deck gives 2 and 4, which have weight, then 1, whose weight is zero. After
// that the events set aside return and 2 comes again. Event 3 stays out for as long as its weight
// is negative.
TEST(DailyEventDeck, SetsDrawnEventsAsideUntilNoneIsLeftInPlay) {
    DailyEventDeck deck;
    for (const auto& event : {MakeEvent(1, 0), MakeEvent(2, 10), MakeEvent(3, -1), MakeEvent(4, 10)}) deck.Add(event);
    Random::Force({0, 0, 0, 0, 0});
    for (const int id : {2, 4, 1, 2}) EXPECT_EQ(deck.Draw(kFirst)->ID, id);

    // A positive weight brings event 3 into play, and an ID that the deck does not hold, 999, does
    // no harm to the draws that follow.
    deck.ChangeWeight({{3, 5}, {999, 5}});
    EXPECT_EQ(deck.Draw(kFirst)->ID, 3);
    EXPECT_FALSE(deck.Draw(DailyEventSection::None));
}

TEST_F(Events, ReputationChoosesTheSectionAndTheRollMustBeBelowTheChance) {
    // The chance at a reputation of 59 is 50: a roll of 49 brings an event and 50 does not. One
    // point more of reputation moves the draw to another section.
    const struct {
        int reputation, roll;
        const char* story;
    } cases[] = {{59, 49, "錢袋"}, {59, 50, nullptr}, {60, 0, "扳指"}, {9999, 59, "國庫"}};
    for (const auto& c : cases) {
        Life().reputation = c.reputation;
        // The first value is the roll against the chance, the second picks the event from the
        // section.
        Random::Force({static_cast<double>(c.roll), 0});
        Game().dailyEventCtrl->ActDailyEvent(false);
        ASSERT_EQ(Hints().tag_ShowDailyEvent, c.story != nullptr) << c.reputation;
        Hints().ShowHintText();
        if (c.story) EXPECT_THAT(TextOf("txContent_event"), HasSubstr(c.story));
        DismissPopups();
    }
}

TEST_F(Events, AnAnswerDoesWhatItPrints) {
    Life().adjFere_2006 = 0.2;
    Life().adjDailyEventReputationUp = 50;
    Life().money = -5000;  // a debt does not bar an answer that pays
    Open(1013);
    EXPECT_EQ(TextOf("txContent_yesProperty"), "銀兩+1,800    名聲+10");
    Tap("dailyEvent/btnYes");
    // -5000 + 1800 = -3200, the very sum that the button printed with both adjustments in force.
    EXPECT_DOUBLE_EQ(Life().money, -3200);
    EXPECT_EQ(Life().reputation, 10);

    // This answer is refused at -3200: the money stays, the event closes and a hint takes its
    // place.
    Open(1008);
    Tap("dailyEvent/btnYes");
    EXPECT_DOUBLE_EQ(Life().money, -3200);
    EXPECT_FALSE(IsVisible("dailyEvent"));
    EXPECT_TRUE(IsVisible("hint_UI"));
}

TEST_F(Events, TheFirstOutcomeComesOnARollUpToItsRateAndABanquetChainsEvents) {
    Open(1015);
    // The first outcome has a rate of 60, so 60 still hits it and 61 falls to the other, whose
    // printed rate is 40%.
    Random::Force({60});
    Tap("dailyEvent/btnYes");
    EXPECT_EQ(TextOf("txContent_resultProperty"), "名聲 +6\n心情 +8\n連翻3個筋斗");

    Open(1015);
    Random::Force({61});
    Tap("dailyEvent/btnYes");
    EXPECT_THAT(TextOf("txContent_resltRate"), HasSubstr("40%"));

    // One pending banquet makes closing the result open a further event, and is used up by it.
    Life().finishedBanquetSkill_2003 = 1;
    Tap("dailyEvent/btnClose");
    EXPECT_TRUE(CanTap("dailyEvent/btnYes"));
    EXPECT_EQ(Life().finishedBanquetSkill_2003, 0);
}

TEST_F(Events, ACalmMoodNeverSetsOffAnEvent) {
    Life().adjMoodEventRate = 100;
    // 26 lies just above the gloomy moods, since 25 does strike in the breakdown test below.
    // Neither the lowest roll nor the raised rate changes that.
    RollMood(26, 0);
    EXPECT_FALSE(IsVisible("moodEvent"));
}

// The top bar shows the mood, and warns at exactly the moods that the yearly roll can strike.
TEST_F(Events, TheTopBarWarnsWhereTheRollCanStrike) {
    const MoodEventCtrl::StrikingMoods striking = MoodEventCtrl::Striking();
    ASSERT_GE(striking.gloom, 0);
    ASSERT_LE(striking.elation, 100);
    // Takes both ends of the scale and both sides of each limit, where an error of one would show.
    for (const int mood : {0, striking.gloom, striking.gloom + 1, striking.elation - 1, striking.elation, 100}) {
        Life().mood = mood;
        Frames();
        EXPECT_EQ(TextOf("game/mood_UI"), std::to_string(mood));
        const bool warned = IsVisible("game/objMoodWarn");
        RollMood(mood, 0);
        EXPECT_EQ(IsVisible("moodEvent"), warned) << "at a mood of " << mood;
        if (warned) Tap("moodEvent/btnOK");
        DismissPopups();
        // A struck mood may leave its state behind, which must not carry over to the next mood in
        // the list.
        Life().moodState = MoodState::Normal;
    }
}

TEST_F(Events, ABreakdownRefusesAnswers) {
    RollMood(25, 8);
    Tap("moodEvent/btnOK");
    EXPECT_EQ(Life().moodState, MoodState::Boom);
    EXPECT_EQ(Life().mood, 0);

    const double cash = Life().money;
    Open(1013);
    Tap("dailyEvent/btnNo");
    EXPECT_EQ(Life().money, cash);
}

TEST_F(Events, ElationCostsAFifthOfTheCashAtAcceptanceUnlessATicketAvoidsIt) {
    RollMood(100, 0);
    // Set after the roll and before the tap: the fifth is 200 of these 1000.
    Life().money = 1000;
    Tap("moodEvent/btnOK");
    EXPECT_EQ(Life().money, 800);
    DismissPopups();

    // The ticket is spent in place of the cash, and the mood settles at 50.
    Profile().freeWatchTicket = 1;
    RollMood(100, 0);
    Tap("moodEvent/objBtn_FreeTicket");
    EXPECT_EQ(Life().money, 800);
    EXPECT_EQ(Life().mood, 50);
    EXPECT_EQ(Profile().freeWatchTicket, 0);
    EXPECT_TRUE(IsVisible("m_ModADResultTip"));
}

TEST_F(Events, ElationAnnouncesTheFifthOfTheCashThatItWillTake) {
    // The roll comes before the year's incomes; the popup, and the loss, after them.
    Life().mood = 100;
    Life().money = 1000;
    Random::Force({0});
    MoodEventCtrl::CheckEventHappen();
    Random::Force({});
    // The incomes raise the cash from 1000 to 5000, so the popup must name 1,000 and not the 200
    // that held at the roll.
    Life().money = 5000;
    Hints().ShowHintText();
    EXPECT_THAT(TextOf("moodEvent/tip_Text"), HasSubstr("約1,000兩"));
    EXPECT_THAT(TextOf("moodEvent/tip_Text"), testing::Not(HasSubstr("，"))) << "as in every queued hint";
    Tap("moodEvent/btnOK");
    EXPECT_EQ(Life().money, 4000);
}
