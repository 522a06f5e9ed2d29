#pragma once

#include <vector>

#include "engine/Random.h"

// One of the rows, each as likely as its `weight`; null when there are none. A roll of exactly the total gives the
// last.
template <typename Row>
Row* PickByWeight(const std::vector<Row*>& rows) {
    if (rows.empty()) return nullptr;
    float total = 0;
    for (const Row* row : rows) total += row->weight;

    const float roll = Random::Range(0.0f, total);
    float rollRate = 0;
    for (Row* row : rows) {
        rollRate += row->weight;
        if (roll < rollRate) return row;
    }
    return rows.back();
}
