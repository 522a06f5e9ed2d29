#include "support/ShippedTablesTest.h"

#include <filesystem>
#include <fstream>

#include "foundation/Packing.h"
#include "foundation/tables/Game_MemoryStream.h"
#include "foundation/tables/Scramble.h"

void ShippedTablesTest::Ship(const std::string& fileName, const Row& names, const std::vector<Row>& rows) const {
    std::vector<Row> grid{names, Row(names.size(), "type"), Row(names.size(), "description")};
    grid.insert(grid.end(), rows.begin(), rows.end());
    Game_MemoryStream stream;
    stream.WriteInt(static_cast<int>(grid.size()));
    stream.WriteInt(static_cast<int>(names.size()));
    for (const Row& row : grid) {
        for (const std::string& cell : row) stream.WriteUTF8String(cell);
    }

    const std::filesystem::path path = folder.Path() + "/AutoCreate/" + fileName;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << Deflate(Scramble(stream.ToArray()));
}
