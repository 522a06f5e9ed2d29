/*
 * Turns a packed table into a flat list of text cells and moves a cursor over its data rows. The
 * constructor and FromBytes share one decoding: inflate, unscramble, read the two counts, then the
 * cells. The typed getters all convert the text of a cell in the current row. ReadTable runs the
 * whole loop for a caller.
 */
#include "foundation/tables/GameDataTableParser.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/App.h"
#include "foundation/tables/Game_MemoryStream.h"
#include "foundation/tables/Scramble.h"
#include "foundation/tables/ZlibHelper.h"
#include "foundation/util/Util.h"

namespace {
// Far more than any table holds; a count beyond it comes from a damaged file.
constexpr std::int64_t kMaxCells = 1'000'000;
}  // namespace

GameDataTableParser::GameDataTableParser(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    Decode(bytes.str());
}

GameDataTableParser GameDataTableParser::FromBytes(std::string_view packed) {
    GameDataTableParser parser;
    parser.Decode(packed);
    return parser;
}

void GameDataTableParser::Decode(std::string_view packed) {
    auto inflated = ZlibHelper::DeCompressBytes(packed);
    if (!inflated) throw std::runtime_error("the file does not inflate");
    // Inflating comes first, since the key was applied to the bytes before they were compressed.
    Game_MemoryStream stream(Scramble(std::move(*inflated)));

    const std::int64_t rows = stream.ReadInt();
    const std::int64_t columns = stream.ReadInt();
    // Each count is checked before the product, which is then at most 10^12 and fits 64 bits.
    if (rows < 0 || columns < 0 || rows > kMaxCells || columns > kMaxCells || rows * columns > kMaxCells) {
        throw std::runtime_error("impossible row or column count");
    }
    m_Row = static_cast<std::size_t>(rows);
    m_Column = static_cast<std::size_t>(columns);

    m_GameData.resize(m_Row * m_Column);
    for (std::string& cell : m_GameData) cell = stream.ReadUTF8String();
    // Row 0 holds the names. An unnamed column stays in m_FieldName but cannot be looked up, and
    // of two columns with the same name the later one wins.
    for (std::size_t column = 0; m_Row > 0 && column < m_Column; ++column) {
        const std::string& name = m_FieldName.emplace_back(m_GameData[column]);
        if (!name.empty()) m_FieldNameDic[name] = column;
    }
}

void GameDataTableParser::Next() {
    if (!Eof()) ++m_CurRowNo;
}

std::optional<std::string_view> GameDataTableParser::GetFieldValue(std::string_view fieldName) const {
    const auto column = m_FieldNameDic.find(fieldName);
    if (Eof() || column == m_FieldNameDic.end()) return std::nullopt;
    // With 5 columns, column 2 of row 3 is cell 3 * 5 + 2 = 17. The view points into the parser's
    // own cell, so it must not outlive the parser.
    return m_GameData[m_CurRowNo * m_Column + column->second];
}

std::string GameDataTableParser::Text(std::string_view fieldName) const {
    return std::string(GetFieldValue(fieldName).value_or(""));
}

int GameDataTableParser::Int(std::string_view fieldName) const {
    return Util::ToInt(Text(fieldName));
}

std::int64_t GameDataTableParser::Long(std::string_view fieldName) const {
    return Util::ToLong(Text(fieldName));
}

float GameDataTableParser::Float(std::string_view fieldName) const {
    return Util::ToFloat(Text(fieldName));
}

double GameDataTableParser::Double(std::string_view fieldName) const {
    return Util::ToDouble(Text(fieldName));
}

bool GameDataTableParser::Bool(std::string_view fieldName) const {
    return Util::ToBool(Text(fieldName));
}

void ReadTable(std::string_view folder, std::string_view fileName,
               const std::function<void(const GameDataTableParser&)>& takeRow) {
    const std::string name = std::string(folder).append("/").append(fileName);
    try {
        for (GameDataTableParser parser(App::DataPath() + "/" + name); !parser.Eof(); parser.Next()) takeRow(parser);
    } catch (const std::exception& error) {
        // Exceptions from takeRow end up here as well, so a bad row also names its table; whatever
        // their type, they leave as std::runtime_error.
        throw std::runtime_error("Table " + name + ": " + error.what());
    }
}
