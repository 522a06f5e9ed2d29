#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "support/Fakes.h"
#include "support/Folders.h"

// The bytes of a table file as the content build packs them: a grid of that many rows and columns, then its cells.
// The counts need not match the cells, so that a broken file can be made too.
std::string PackedGrid(int rows, int columns, const std::vector<std::vector<std::string>>& cells);
// A well-formed table: the names of its columns, the two rows that readers skip, then its records in file order.
std::string PackedTable(const std::vector<std::string>& names, std::vector<std::vector<std::string>> records);

// A runtime whose data folder holds only the tables that the test ships.
class ShippedTablesTest : public testing::Test {
protected:
    using Row = std::vector<std::string>;

    // Any file of the data folder, such as "AutoConfig/ChannelConfig.data".
    void Ship(const std::string& path, const std::string& bytes) const;
    // A game-data table such as "Store/StoreData.data": the names of its columns, then its rows in file order.
    void Ship(const std::string& fileName, const Row& names, const std::vector<Row>& rows) const;

    FakePreferences preferences;
    FakeAudio audio;
    FakeWeb web;
    FakeClock clock;
    FakeDevice device;
    TemporaryFolder folder;
    engine::Runtime runtime{{preferences, audio, web, clock, device, folder.Path(), folder.Path()}};
};
