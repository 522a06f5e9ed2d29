#include "engine/List.h"

namespace ui {

std::string ListBase::NameOf(const Node& row) const {
    return std::to_string(std::find(Children().begin(), Children().end(), &row) - Children().begin());
}

void ListBase::Clear() {
    while (!Empty()) Children().back()->Destroy();
}

void ListBase::ScrollTo(std::size_t index) {
    Set(&Look::value, static_cast<double>(index));
    Set(&Look::state, std::to_string(++scrollRequests_));  // so that the same row can be asked for twice
}

}  // namespace ui
