/*
 * Turns the rows of the spouse table into prototypes and hands out copies of them. MakeEntity
 * reads a row, Init pairs each row with a blank object of the class for its id and registers it in
 * Appointment_Persons_Datas, and CopyOf clones from that map. Init must therefore have run before
 * CopyOf.
 */
#include "family/spouses/FerePersonData.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "family/spouses/FerePs.h"
#include "family/spouses/FerePs_3007.h"
#include "foundation/player/GameDataController.h"

namespace {
constexpr int kTraitCount = 8;

// Each sex has its own set of columns, told apart by the suffix: with "_male", the name comes from
// "name_male".
FerePersonData::Persona ReadPersona(const GameDataTableParser& row, const std::string& suffix) {
    const auto text = [&](const char* column) { return row.Text(column + suffix); };
    // A voice name that cannot be parsed becomes None, so the row still loads, without that sound.
    const auto voice = [&](const char* column) { return ParseSoundType(text(column)).value_or(SoundType::None); };
    return {.name = text("name"),
            .meetWords = text("meetWords"),
            .rejectionWords = text("rejectionWords"),
            .afterMarriageWords = text("afterMarriageWords"),
            .strSpritePath = text("strSpritePath"),
            .strHalfSpritePath = text("strHalfSpritePath"),
            .iconHeadPath = text("iconHeadPath"),
            .st_beforeMg = voice("sound_beforeMgName"),
            .st_afterMg = voice("sound_AfterMgName"),
            .st_reject = voice("sound_rejectName"),
            .st_welcome = voice("sound_welcomeName")};
}

// Gives every class a maker with the same signature, so that one map can hold them all.
template <class Kind>
std::shared_ptr<FerePersonBase> Make() {
    return std::make_shared<Kind>();
}
}  // namespace

FerePersonData FerePersonDataDBModel::MakeEntity(const GameDataTableParser& row) {
    FerePersonData data;
    data.male = ReadPersona(row, "_male");
    data.female = ReadPersona(row, "_female");
    data.appearWords = row.Text("appearWords");
    data.rollWeight = row.Float("rollWeight");
    data.rateWarmMul = row.Float("rateWarmMul");
    data.tag_BelongOnHook = row.Bool("tag_BelongOnHook");
    data.isBuy = row.Bool("isBuy");
    data.associateCost = row.Double("associateCost");
    data.goodFeeling_Min = row.Int("goodFeeling_Min");
    data.goodFeeling_Max = row.Int("goodFeeling_Max");
    data.marryConditionLogic = row.Text("marryConditionLogic");
    data.desc_2 = row.Text("desc_2");
    data.sPropertyLogic = row.Text("sPropertyLogic");
    data.skillParamsCount = row.Int("skillParamsCount");
    data.skillParamsLevel = row.Text("skillParamsLevel");
    // Reads the columns listCharacterNum_0 to listCharacterNum_7, in that order.
    for (int i = 0; i < kTraitCount; ++i) data.listCharacterNum.push_back(row.Int(Format("listCharacterNum_{0}", i)));
    return data;
}

void FerePersonDataDBModel::Init() {
    if (tag_init) return;
    // The loop goes by reference because Bind keeps the row's address; a copy made for the loop
    // would leave the prototypes pointing at a dead object.
    for (const FerePersonData& row : GetList()) {
        const auto prototype = ReturnFerePerson(row.ID);
        // A row whose id has no class is skipped and the rest still load, but CopyOf then throws
        // for that id.
        if (!prototype) continue;
        prototype->Bind(row);
        GameDataController::Appointment_Persons_Datas.emplace(row.ID, prototype);
    }
    tag_init = true;
}

std::shared_ptr<FerePersonBase> FerePersonDataDBModel::ReturnFerePerson(int id) {
    // The map is built once, on the first call, and holds functions, not objects, so each call
    // returns a new blank spouse. A new spouse class needs an entry here to be loaded.
    static const std::map<int, std::shared_ptr<FerePersonBase> (*)()> makers{
        {0, Make<FerePs_0>},       {1001, Make<FerePs_1001>}, {1002, Make<FerePs_1002>}, {1003, Make<FerePs_1003>},
        {1004, Make<FerePs_1004>}, {2001, Make<FerePs_2001>}, {2002, Make<FerePs_2002>}, {2003, Make<FerePs_2003>},
        {2004, Make<FerePs_2004>}, {2005, Make<FerePs_2005>}, {2006, Make<FerePs_2006>}, {2007, Make<FerePs_2007>},
        {3001, Make<FerePs_3001>}, {3002, Make<FerePs_3002>}, {3003, Make<FerePs_3003>}, {3004, Make<FerePs_3004>},
        {3005, Make<FerePs_3005>}, {3006, Make<FerePs_3006>}, {3007, Make<FerePs_3007>}, {3008, Make<FerePs_3008>},
        {3009, Make<FerePs_3009>}, {3010, Make<FerePs_3010>}, {3011, Make<FerePs_3011>}, {3012, Make<FerePs_3012>}};
    if (const auto maker = makers.find(id); maker != makers.end()) return maker->second();
    Log::Debug("伴侣的里氏转换要写上哦！");
    return nullptr;
}

std::shared_ptr<FerePersonBase> FerePersonDataDBModel::CopyOf(int id, Sex sex) {
    auto copy = GameDataController::Appointment_Persons_Datas.at(id)->Clone();
    // The sex is set on the copy alone, so the prototype can serve the next caller with either
    // sex.
    copy->sex = sex;
    return copy;
}
