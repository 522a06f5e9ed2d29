/*
 * Feeds hand-packed tables to the loaders, from the raw parser up to the models and the texts
 * built on it. The parser tests work on bytes directly; the TableLoaders tests ship files into a
 * data folder and then ask the shared models for them. Both good tables and damaged ones are
 * tried.
 */
#include "foundation/Packing.h"
#include "foundation/tables/AbstractDBModel.h"
#include "foundation/tables/ChannelConfig.h"
#include "foundation/tables/Game_MemoryStream.h"
#include "foundation/text/MultiLanguageCtrl.h"
#include "foundation/util/Util.h"
#include "support/EngineTest.h"
#include "support/ShippedTablesTest.h"

namespace {
using Row = std::vector<std::string>;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Fruit : AbstractEntity {
    std::string name;
};

// Supplies what the base needs, a file name and a way to make a row. MakeEntity sets just the
// name, yet Get finds rows by their ID, so the base fills that in.
struct FruitDBModel : AbstractDBModel<FruitDBModel, Fruit> {
    static constexpr auto FileName = "Fruit.data";
    static Fruit MakeEntity(const GameDataTableParser& row) { return {.name = row.Text("name")}; }
};

// A runtime whose data folder holds only what the test puts there.
using TableLoaders = ShippedTablesTest;

TEST(TableParser, ReadsCellsByColumnName) {
    auto parser =
        GameDataTableParser::FromBytes(PackedTable({"a", "", "a", "b"}, {{"1", "x", "2", ""}, {"", "", "3", "\xFF"}}));
    EXPECT_EQ(parser.Int("a"), 2) << "the later of two columns wins";
    EXPECT_EQ(parser.GetFieldValue("b"), "");
    EXPECT_EQ(parser.GetFieldValue(""), std::nullopt);
    EXPECT_EQ(parser.GetFieldValue("c"), std::nullopt);
    parser.Next();
    EXPECT_EQ(parser.Text("b"), "\uFFFD");
    parser.Next();
    EXPECT_TRUE(parser.Eof());
    EXPECT_EQ(parser.GetFieldValue("a"), std::nullopt);
}

TEST(TableParser, ToleratesAShortGridButNotDamage) {
    // Two rows leave no data, so the parser begins at its end. Four rows with just the first one
    // filled give a data row whose cell reads as empty.
    EXPECT_TRUE(GameDataTableParser::FromBytes(PackedGrid(2, 1, {{"a"}, {"int"}})).Eof());
    EXPECT_EQ(GameDataTableParser::FromBytes(PackedGrid(4, 1, {{"a"}})).GetFieldValue("a"), "");

    const std::string good = PackedTable({"a"}, {{"1"}});
    // Nothing at all, a missing last byte, negative sizes, a product of sizes too large for an
    // int, and 40 MiB that pack into very little must all end in runtime_error.
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() - 1), PackedGrid(-1, 1, {}), PackedGrid(4, -1, {}),
          PackedGrid(INT_MAX, INT_MAX, {}), Deflate(std::string(40 << 20, 'x'))}) {
        EXPECT_THROW(GameDataTableParser::FromBytes(bad), std::runtime_error);
    }
}

TEST(MemoryStream, RefusesATextThatItsLengthCannotTell) {
    Game_MemoryStream stream;
    stream.WriteUTF8String(std::string(65535, 'x'));
    // 65,535 is the most a 16-bit length can hold. The refused text must leave no bytes behind,
    // which the final ReadInt checks.
    EXPECT_THROW(stream.WriteUTF8String(std::string(65536, 'x')), std::length_error);
    EXPECT_EQ(stream.ReadUTF8String().size(), 65535U);
    EXPECT_EQ(stream.ReadInt(), 0);
}

TEST_F(TableLoaders, NameAMissingTableAndTryAgainAtTheNextUse) {
    EXPECT_THAT([] { FruitDBModel::Instance(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Fruit.data")));

    // The failed load is not remembered, so the same call works once the file is there. Both rows
    // with ID 7 stay in the list, and Get returns the later one.
    Ship("AutoCreate/Fruit.data", PackedTable({"ID", "name"}, {{"7", "plum"}, {"7", "peach"}}));
    EXPECT_EQ(FruitDBModel::Instance().GetList().size(), 2U);
    EXPECT_EQ(FruitDBModel::Instance().Get(7)->name, "peach");
    EXPECT_EQ(FruitDBModel::Instance().Get(8), nullptr);
}

TEST_F(TableLoaders, ChannelConfigSkipsCommentsAndRefusesARepeatedKey) {
    const Row names{"keyName", "config_content"};
    Ship("AutoConfig/ChannelConfig.data", PackedTable(names, {{"channel", "a"}, {"channel", "b"}}));
    EXPECT_THROW(ChannelConfig::Init(), std::runtime_error);

    Ship("AutoConfig/ChannelConfig.data",
         PackedTable(names, {{"//appId", "1"}, {"APPID", "2"}, {"", "3"}, {"channel", "a"}}));
    // Get needs no second Init after the failed one. Keys are compared by case, so neither APPID
    // nor the commented //appId answers for appId.
    EXPECT_EQ(ChannelConfig::Get(ChannelConfigType::channel), "a");
    EXPECT_EQ(ChannelConfig::Get(ChannelConfigType::appId), "");
}

TEST_F(TableLoaders, TextsFollowTheLanguageWithoutFallingBack) {
    // The cell holds the escapes as plain characters, and they become 共 and a line break when the
    // text is read. An empty TW cell stays empty although CN has a text.
    Ship("AutoLanguage/LanguageTextDic.data", PackedTable({"keyName", "CN_content", "TW_content"},
                                                          {{"sum", "{0}两", "\\u5171\\n{0}兩"}, {"rare", "简", ""}}));
    EXPECT_EQ(Util::ToLanguageText("sum", 5), "共\n5兩");
    EXPECT_EQ(Util::ToLanguageText("rare"), "");
    EXPECT_EQ(Util::ToLanguageText("unknown"), "");

    MultiLanguageCtrl::Instance().ChangeLanguagePack(PlatLanguage::ja);
    EXPECT_EQ(Util::ToLanguageText("sum", 5), "5两");
}
}  // namespace
