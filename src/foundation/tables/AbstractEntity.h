#pragma once

// The base of every table row.
struct AbstractEntity {
    int ID = 0;
};
