#pragma once

#include "life/events/DailyEventDeck.h"
#include "life/events/DailyEventShow.h"

// Decides when a daily event happens, and which. The popup queue opens its panel.
class DailyEventCtrl : public ui::Node {
public:
    using Node::Node;

    // At the start of a life.
    void Init();
    // Tries to start an event; `tag_mustBingo` skips the test of chance.
    void ActDailyEvent(bool tag_mustBingo);

    DailyEventDeck deck;
    DailyEventShow dailyEventShow{this, "dailyEvent", *this};

private:
    // Also chooses the section.
    bool CheckHappen();

    DailyEventSection curSection = DailyEventSection::None;
};
