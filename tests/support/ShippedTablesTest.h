#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "support/Fakes.h"
#include "support/Folders.h"

// A runtime whose data folder holds only the tables that the test ships, packed as the content build packs them.
class ShippedTablesTest : public testing::Test {
protected:
    using Row = std::vector<std::string>;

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
