#pragma once

#include <string>
#include <string_view>

// The form in which a record's JSON is kept in the preference store and in the cloud: its length and its bytes,
// scrambled, as Base64.
namespace StoredText {
// Empty, and logged, when the JSON is too long.
std::string GetWriteData(std::string_view json);

struct Contents {
    std::string json;         // empty when the text cannot be read
    bool ifNeedSave = false;  // it was inside a zlib stream, and should be written again at once
};

// Also reads the older forms: a 16-bit length, and either form inside a zlib stream.
Contents GetReadData(std::string_view text);
}  // namespace StoredText
