#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/EnumNames.h"

// Reads one packed table file and offers its data rows one at a time, each cell by its column's name.
class GameDataTableParser {
public:
    // Both throw std::runtime_error when there is no table to be read.
    explicit GameDataTableParser(const std::string& path);
    static GameDataTableParser FromBytes(std::string_view packed);

    // The cursor.
    bool Eof() const { return m_CurRowNo >= m_Row; }
    void Next();

    const std::vector<std::string>& FieldName() const { return m_FieldName; }
    // None for an unknown column and past the last row.
    std::optional<std::string_view> GetFieldValue(std::string_view fieldName) const;

    // A cell of the current row by type. What is missing or does not convert is empty, 0 or false.
    std::string Text(std::string_view fieldName) const;
    int Int(std::string_view fieldName) const;
    std::int64_t Long(std::string_view fieldName) const;
    float Float(std::string_view fieldName) const;
    double Double(std::string_view fieldName) const;
    bool Bool(std::string_view fieldName) const;
    // The member that the cell names, else the member with the value 0.
    template <class E>
    E Enum(std::string_view fieldName) const {
        return ParseEnum<E>(Text(fieldName)).value_or(E{});
    }

private:
    static constexpr std::size_t kHeaderRows = 3;  // names, types, descriptions

    GameDataTableParser() = default;
    void Decode(std::string_view packed);

    std::size_t m_Row = 0;
    std::size_t m_Column = 0;
    std::size_t m_CurRowNo = kHeaderRows;
    std::vector<std::string> m_FieldName;
    std::map<std::string, std::size_t, std::less<>> m_FieldNameDic;
    std::vector<std::string> m_GameData;  // every cell, row after row
};

// Hands each data row of "<data folder>/<folder>/<fileName>" to `takeRow`. An error names the table and is passed on.
void ReadTable(std::string_view folder, std::string_view fileName,
               const std::function<void(const GameDataTableParser&)>& takeRow);
