#pragma once

#include <map>
#include <vector>

#include "life/events/DailyEventData.h"

// One life's events. One that is drawn is set aside until its section has no other left in play.
class DailyEventDeck {
public:
    void Add(const DailyEventData& event);

    // Draws by weight, and applies the event's own weight changes. Null when the section has none in play.
    const DailyEventData* Draw(DailyEventSection section);
    // Ids that this life lacks are skipped.
    void ChangeWeight(const WeightChanges& changes);

private:
    using Events = std::vector<DailyEventData*>;
    struct Section {
        Events live;
        Events setAside;
    };

    static Events InPlay(Events events);

    std::map<int, DailyEventData> dicDailyEventData_all;
    std::map<DailyEventSection, Section> sections;
};
