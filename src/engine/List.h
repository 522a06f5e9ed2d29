#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Widgets.h"

namespace ui {

// A node whose children are rows, drawn in order by the kit's Rows, Tiles or Layer. See List.
class ListBase : public Widget {
public:
    using Widget::Widget;
    bool IsScope() const override { return true; }
    std::string NameOf(const Node& row) const override;

    std::size_t Size() const { return Children().size(); }
    bool Empty() const { return Children().empty(); }
    void Clear();
    void MoveTo(Node& row, std::size_t index) { MoveChild(row, index); }
    // Asks the view to bring that row into sight.
    void ScrollTo(std::size_t index);

private:
    int scrollRequests_ = 0;
};

// A list of panels of the class Row. In a path a row goes by its place, from 0. Destroy a row to remove it.
template <typename Row>
class List : public ListBase {
public:
    using ListBase::ListBase;

    // Appends Row(this, "row", args...), or a class derived from Row.
    template <typename Kind = Row, typename... Args>
    Kind& Add(Args&&... args) {
        return Spawn<Kind>("row", std::forward<Args>(args)...);
    }

    // Adds or removes rows at the end until there are that many.
    void Resize(std::size_t size) {
        while (Size() > size) Children().back()->Destroy();
        while (Size() < size) Add();
    }

    Row& operator[](std::size_t index) const { return static_cast<Row&>(*Children().at(index)); }

    // A snapshot, so rows may be added or destroyed while it is walked.
    std::vector<Row*> Rows() const {
        std::vector<Row*> rows;
        for (Node* child : Children()) rows.push_back(static_cast<Row*>(child));
        return rows;
    }

    template <typename Before>
    void Sort(Before before) {
        std::vector<Row*> rows = Rows();
        std::stable_sort(rows.begin(), rows.end(), [&](const Row* a, const Row* b) { return before(*a, *b); });
        for (std::size_t i = 0; i < rows.size(); ++i) MoveTo(*rows[i], i);
    }
};

}  // namespace ui
