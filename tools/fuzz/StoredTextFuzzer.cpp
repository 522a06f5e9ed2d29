// The stored form of the profile and the collection: any text is read or refused, and what was read can be stored
// again.

#include "engine/Log.h"
#include "foundation/Packing.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"
#include "foundation/tables/Scramble.h"
#include "foundation/util/Base64.h"

namespace {

template <class Record>
void Read(const std::string& json) {
    Record record;
    try {
        record = FromJson<Record>(json);
    } catch (const std::exception&) {
        return;
    }
    FromJson<Record>(StoredText::GetReadData(StoredText::GetWriteData(ToJson(record))).json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::Redirect([](Log::Level, std::string_view) {});
    const std::string bytes(data, data + size);
    for (const std::string& text : {bytes, Base64::Encode(Scramble(bytes)), Base64::Encode(Deflate(Scramble(bytes))),
                                    StoredText::GetWriteData(bytes)}) {
        const std::string json = StoredText::GetReadData(text).json;
        Read<LocalSelfJsonData>(json);
        Read<HeirloomSaveList>(json);
    }
    return 0;
}
