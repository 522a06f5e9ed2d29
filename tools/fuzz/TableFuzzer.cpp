// The table reader: any file is read or refused, and every cell of it converts to every type.

#include <stdexcept>

#include "engine/Log.h"
#include "foundation/Packing.h"
#include "foundation/tables/GameDataTableParser.h"
#include "foundation/tables/Scramble.h"

namespace {

void Read(const std::string& file) try {
    constexpr int kMostCells = 2000;  // a file of a few bytes may claim a million
    int cells = 0;
    for (auto table = GameDataTableParser::FromBytes(file); !table.Eof(); table.Next()) {
        for (const std::string& column : table.FieldName()) {
            if (++cells > kMostCells) return;
            table.Int(column);
            table.Long(column);
            table.Float(column);
            table.Double(column);
            table.Bool(column);
        }
    }
} catch (const std::runtime_error&) {
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::Redirect([](Log::Level, std::string_view) {});
    const std::string bytes(data, data + size);
    Read(bytes);
    Read(Deflate(Scramble(bytes)));
    return 0;
}
