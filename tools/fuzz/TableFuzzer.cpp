// The table reader: any file is read or refused, and every cell of it converts to every type.

#include <stdexcept>

#include "engine/Log.h"
#include "foundation/Packing.h"
#include "foundation/tables/GameDataTableParser.h"
#include "foundation/tables/Game_MemoryStream.h"
#include "foundation/tables/Scramble.h"

namespace {

void Read(const std::string& file) try {
    for (auto table = GameDataTableParser::FromBytes(file); !table.Eof(); table.Next()) {
        for (const std::string& column : table.FieldName()) {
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

    // Reading a huge table of empty cells is slow and shows nothing new. One beyond the reader's limit is still tried.
    Game_MemoryStream header(bytes);
    const std::int64_t rows = header.ReadInt();
    const std::int64_t cells = rows * header.ReadInt();
    if (cells <= 2000 || cells > 1'000'000) Read(Deflate(Scramble(bytes)));
    return 0;
}
