/*
 * Writing trims the JSON, puts a 32-bit length before it, scrambles the whole and encodes it as
 * Base64. Reading goes back the same way, trying the bytes as they are and then inflated. Both
 * catch exceptions and return an empty result, so a caller tests for emptiness.
 */
#include "foundation/profile/StoredText.h"

#include <optional>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "foundation/tables/Game_MemoryStream.h"
#include "foundation/tables/Scramble.h"
#include "foundation/tables/ZlibHelper.h"
#include "foundation/util/Base64.h"

namespace {
// The two forms are told apart by which width of length accounts for exactly the bytes behind it.
std::optional<StoredText::Contents> Unwrap(const std::string& scrambled) {
    // The call that scrambles on writing also restores on reading.
    const std::string bytes = Scramble(scrambled);
    // A text of 10 bytes takes 12 with the 16-bit length and 14 with the 32-bit one, so only the
    // matching width adds up to the size.
    if (Game_MemoryStream(bytes).ReadUShort() + sizeof(std::uint16_t) == bytes.size()) {
        return StoredText::Contents{Game_MemoryStream(bytes).ReadUTF8String(), false};
    }
    // A fresh stream starts again at the first byte.
    const std::int32_t length = Game_MemoryStream(bytes).ReadInt();
    // The sign is tested before the cast, which would turn a negative length into a huge one.
    if (length >= 0 && static_cast<std::size_t>(length) + sizeof length == bytes.size()) {
        return StoredText::Contents{Game_MemoryStream(bytes).ReadUTF8String_Int(), false};
    }
    return std::nullopt;
}
}  // namespace

std::string StoredText::GetWriteData(std::string_view json) {
    try {
        Game_MemoryStream stream;
        stream.WriteUTF8String_Int(utf8::Trim(json));
        return Base64::Encode(Scramble(stream.ToArray()));
    } catch (const std::exception& error) {
        Log::Error(std::string("写入出错：") + error.what());
        return {};
    }
}

StoredText::Contents StoredText::GetReadData(std::string_view text) {
    try {
        const std::string bytes = Base64::Decode(text);
        if (auto contents = Unwrap(bytes)) return *contents;

        const auto inflated = ZlibHelper::DeCompressBytes(bytes);
        if (!inflated) {
            Log::Warning("数据压缩出错，不能进行读取");
        } else if (auto contents = Unwrap(*inflated)) {
            return {std::move(contents->json), true};
        }
    } catch (const std::exception& error) {
        Log::Warning(std::string("数据读取错误： ") + error.what());
    }
    return {};
}
