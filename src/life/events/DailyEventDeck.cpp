/*
 * Keeps one life's copies of the events and draws from them by weight without repeats until a
 * section runs out. The map holds the copies, and the section lists only point to them, so a
 * change of weight by id shows at once in each later draw.
 */
#include "life/events/DailyEventDeck.h"

#include "foundation/util/WeightedPick.h"

void DailyEventDeck::Add(const DailyEventData& event) {
    const auto [copy, isNew] = dicDailyEventData_all.emplace(event.ID, event);
    // A repeated id keeps the first copy and is not listed twice. An event without a section can
    // be reweighted but never drawn.
    if (isNew && event.sectionType != DailyEventSection::None)
        sections[event.sectionType].live.push_back(&copy->second);
}

const DailyEventData* DailyEventDeck::Draw(DailyEventSection section) {
    auto& [live, setAside] = sections[section];
    DailyEventData* drawn = PickByWeight(InPlay(live));
    if (!drawn) return nullptr;

    std::erase(live, drawn);
    setAside.push_back(drawn);
    // When no event is left in play, those set aside return, including the one just drawn. A
    // section with a single event can thus show it every time.
    if (InPlay(live).empty()) {
        live.insert(live.end(), setAside.begin(), setAside.end());
        setAside.clear();
    }
    ChangeWeight(drawn->dicRelateEventChangeRate_event);
    return drawn;
}

void DailyEventDeck::ChangeWeight(const WeightChanges& changes) {
    for (const auto& [id, change] : changes) {
        // Ids that are not in the deck, such as banned events, are passed over. A weight of 1
        // changed by -2 takes its event out of play, and a later +3 brings it back at 2.
        if (const auto event = dicDailyEventData_all.find(id); event != dicDailyEventData_all.end())
            event->second.weight += change;
    }
}

// Takes the list by value, so the caller's list keeps the events that are out of play for now. A
// weight of exactly 0 stays in.
DailyEventDeck::Events DailyEventDeck::InPlay(Events events) {
    std::erase_if(events, [](const DailyEventData* event) { return event->weight < 0; });
    return events;
}
