/*
 * Pins down the bytes and texts exchanged with the servers: frames, named messages, rank lists,
 * and the account and user records. Bodies are framed by EncodeFrame and taken apart again by
 * FrameReader, while JsonTools joins and splits the name and the value inside them. Input that
 * breaks the format must be refused as a whole, by an empty result, an exception or a broken
 * reader.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/account/CloudService.h"
#include "online/account/UserData.h"
#include "online/net/Frame.h"
#include "online/net/JsonTools.h"
#include "online/net/RankingListNationalData.h"

using namespace std::string_literals;

TEST(Frames, CountBytesAndLeaveOutAnEmptyValue) {
    // The length comes first, in four bytes with the lowest in front, and counts the header too:
    // 14 bytes of text and 5 of header make 19, or 0x13. The literal needs its s suffix, or it
    // would end at the first zero byte.
    EXPECT_EQ(EncodeFrame(JsonTools::JsonDataToJson("heart_beat", nullptr)), "\x13\0\0\0\x02[\"heart_beat\"]"s);
    // Two characters of three UTF-8 bytes each, plus the header of 5.
    EXPECT_EQ(EncodeFrame("浙江").front(), 11);
}

TEST(Frames, KeepTheOrderOfAnObjectsKeys) {
    // A plain nlohmann::json would sort the keys and put age first.
    const nlohmann::ordered_json report = {{"openid", "a"}, {"name", "b"}, {"age", 60}, {"plat", "android"}};
    EXPECT_EQ(JsonTools::JsonDataToJson("report", report),
              R"(["report",{"openid":"a","name":"b","age":60,"plat":"android"}])");
}

TEST(Frames, ComeOutWholeAndInOrderHoweverTheReadsFall) {
    // Covers both ends of the range: an empty body, whose frame is all header, and the longest
    // body that a frame can hold.
    const std::vector<std::string> sent = {"first", "", std::string(kMaxFrameBytes - kFrameHeaderBytes, 'x'), "last"};
    std::string stream;
    for (const std::string& body : sent) stream += EncodeFrame(body);

    // Reads of one byte split even the length field, and the last size delivers all frames at
    // once, so Next has to be called until it has no more.
    for (const std::size_t readSize : {std::size_t{1}, std::size_t{7}, stream.size()}) {
        FrameReader reader;
        std::vector<std::string> received;
        for (std::size_t at = 0; at < stream.size(); at += readSize) {
            reader.Append(stream.substr(at, readSize));
            while (auto body = reader.Next()) received.push_back(*body);
        }
        EXPECT_EQ(received, sent) << readSize;
    }
}

TEST(Frames, AnImpossibleLengthBreaksTheStream) {
    // The lengths are 0, then 4, which is less than the header itself, then 0x7801 or 30721, which
    // is over the limit, and the largest that four bytes hold. The sound frame behind them must
    // not come out, since its start can no longer be told.
    for (const std::string& length : {"\0\0\0\0"s, "\x04\0\0\0"s, "\x01\x78\0\0"s, "\xff\xff\xff\xff"s}) {
        FrameReader reader;
        reader.Append(length + EncodeFrame("never read"));
        EXPECT_FALSE(reader.Next());
        EXPECT_TRUE(reader.IsBroken());
    }
}

TEST(Messages, AreSplitIntoNameAndBody) {
    const auto object = JsonTools::Split(R"(["list",{"a":{"b":1}}])").value();
    EXPECT_EQ(object.name, "list");
    EXPECT_EQ(object.body, R"({"a":{"b":1}})");
    // A body that is a string comes out without its quotes and escapes, whereas an object stays
    // JSON text.
    EXPECT_EQ(JsonTools::Split(R"(["list","a \"text\""])").value().body, R"(a "text")");
    for (const char* text : {"", R"(["alone"])", R"(["open,{}])", "[1,{}]"})
        EXPECT_FALSE(JsonTools::Split(text)) << text;
}

TEST(Messages, ARankListKeepsDefaultsForWhatIsMissingAndRefusesNonsense) {
    const auto list =
        RankingListNationalData::Read(R"({"err":"ok","userNo":-1,"ranklist":[{"No":1,"money":5}]})").value();
    EXPECT_TRUE(list.IsOk());
    EXPECT_EQ(list.userNo, RankingListNationalData::kNotListed);
    EXPECT_EQ(list.ranklist.at(0).money, 5);
    EXPECT_EQ(list.ranklist.at(0).name, "");
    for (const char* body : {"{", "[]", R"({"ranklist":[3]})", R"({"userNo":1e300})", R"({"err":1})"}) {
        EXPECT_FALSE(RankingListNationalData::Read(body)) << body;
    }
}

// Reading, copying or printing a value recurses once for each level, so a reply nested deeply enough took the stack.
TEST(Messages, EveryReaderRefusesAReplyNestedTooDeeply) {
    // The brackets balance, so the replies are well-formed and bad syntax is not what gets them
    // refused.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string deep = nested(100'000);
    EXPECT_FALSE(JsonTools::Split(R"(["get_user_ranklist_rsp",{"a":)" + deep + "}]"));
    EXPECT_FALSE(RankingListNationalData::Read(R"({"err":"ok","userNo":1,"ranklist":)" + nested(15'000) + "}"));
    EXPECT_FALSE(CloudService::SignedInUser({200, R"({"id":"ann","name":)" + deep + "}"}, "token"));
    EXPECT_ANY_THROW(UserData::FromJson(R"({"udata":)" + deep + "}"));
}

TEST(Messages, ARankListCutsNamesAndProvincesAfterWholeCharactersAsTheServerKeepsThem) {
    std::string name;
    // Each character takes three bytes, so a cut made by bytes could end inside one. The expected
    // text is built by counting characters.
    for (int i = 0; i < 14'000; ++i) name += "沈";
    const std::string row = R"({"No":1,"name":")" + name + R"(","province":")" + name + R"("})";
    const auto list = RankingListNationalData::Read(R"({"err":"ok","userNo":1,"ranklist":[)" + row + "]}").value();
    std::string kept;
    for (std::size_t i = 0; i < RankingListNationalData::kMaxNameCharacters; ++i) kept += "沈";
    EXPECT_EQ(list.ranklist.at(0).name, kept);
    EXPECT_EQ(list.ranklist.at(0).province, kept);
}
