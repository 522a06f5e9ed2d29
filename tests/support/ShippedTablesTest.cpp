/*
 * Builds table files in memory and writes them into the test's data folder. A table becomes a grid
 * of strings, the grid a stream of two counts and then the cells row by row, and that stream is
 * scrambled before it is deflated.
 */
#include "support/ShippedTablesTest.h"

#include <filesystem>
#include <fstream>

#include "foundation/Packing.h"
#include "foundation/tables/Game_MemoryStream.h"
#include "foundation/tables/Scramble.h"

std::string PackedGrid(int rows, int columns, const std::vector<std::vector<std::string>>& cells) {
    Game_MemoryStream stream;
    stream.WriteInt(rows);
    stream.WriteInt(columns);
    for (const std::vector<std::string>& row : cells) {
        for (const std::string& cell : row) stream.WriteUTF8String(cell);
    }
    return Deflate(Scramble(stream.ToArray()));
}

std::string PackedTable(const std::vector<std::string>& names, std::vector<std::vector<std::string>> records) {
    using Row = std::vector<std::string>;
    // With two columns and one record this makes four rows: the names, two rows of filler, and the
    // record.
    records.insert(records.begin(), {names, Row(names.size(), "type"), Row(names.size(), "description")});
    return PackedGrid(static_cast<int>(records.size()), static_cast<int>(names.size()), records);
}

void ShippedTablesTest::Ship(const std::string& path, const std::string& bytes) const {
    const std::filesystem::path whole = folder.Path() + "/" + path;
    std::filesystem::create_directories(whole.parent_path());
    std::ofstream(whole, std::ios::binary) << bytes;
}

void ShippedTablesTest::Ship(const std::string& fileName, const Row& names, const std::vector<Row>& rows) const {
    Ship("AutoCreate/" + fileName, PackedTable(names, rows));
}
