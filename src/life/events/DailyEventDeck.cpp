#include "life/events/DailyEventDeck.h"

#include "engine/Random.h"

void DailyEventDeck::Add(const DailyEventData& event) {
    const auto [copy, isNew] = dicDailyEventData_all.emplace(event.ID, event);
    if (isNew && event.sectionType != DailyEventSection::None)
        sections[event.sectionType].live.push_back(&copy->second);
}

const DailyEventData* DailyEventDeck::Draw(DailyEventSection section) {
    auto& [live, setAside] = sections[section];
    DailyEventData* drawn = GetRollDailyEventData(InPlay(live));
    if (!drawn) return nullptr;

    std::erase(live, drawn);
    setAside.push_back(drawn);
    if (InPlay(live).empty()) {
        live.insert(live.end(), setAside.begin(), setAside.end());
        setAside.clear();
    }
    ChangeWeight(drawn->dicRelateEventChangeRate_event);
    return drawn;
}

void DailyEventDeck::ChangeWeight(const WeightChanges& changes) {
    for (const auto& [id, change] : changes) {
        if (const auto event = dicDailyEventData_all.find(id); event != dicDailyEventData_all.end())
            event->second.weight += change;
    }
}

DailyEventDeck::Events DailyEventDeck::InPlay(Events events) {
    std::erase_if(events, [](const DailyEventData* event) { return event->weight < 0; });
    return events;
}

DailyEventData* DailyEventDeck::GetRollDailyEventData(const Events& candidates) {
    if (candidates.empty()) return nullptr;
    float total = 0;
    for (const DailyEventData* event : candidates) total += event->weight;

    const float roll = Random::Range(0.0f, total);
    float rollRate = 0;
    for (DailyEventData* event : candidates) {
        rollRate += event->weight;
        if (roll < rollRate) return event;
    }
    return candidates.back();
}
