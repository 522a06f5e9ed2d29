/*
 * Proposes, checks and keeps the player's name. Opening the dialog puts a randomly drawn name in
 * the field; confirming cleans the field's text, tests it, and either refuses with the dialog
 * still open or saves the name and closes. SelNameList must have run before a name is drawn.
 * `tag_rewrite` chooses the tip shown and whether confirming also registers the player.
 */
#include "foundation/naming/WriteName.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Utf8.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/naming/SensitiveWordDBModel.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/text/Typeface.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "life/menu/SelfSummary.h"
#include "online/Names.h"
#include "online/analytics/Track.h"

namespace {

constexpr std::size_t kLongestName = 8;

// Nobody may pose as the keeper of the ledgers, in either script, whatever is put between the characters.
constexpr std::string_view kBannedSequences[] = {"账总管", "賬總管"};

// Gathers the wanted characters in order and skips others: "账x总y管" grows to 账, 账总, 账总管 and
// matches, while "总账管" stops at 账. The sequence must have at least three characters, as three are
// indexed.
bool Spells(std::string_view text, std::string_view sequence) {
    const std::vector<std::string> wanted = utf8::Characters(sequence);
    std::string spelt;
    for (const std::string& character : utf8::Characters(text)) {
        if (spelt == sequence) break;
        const bool counts = (character == wanted[0] && spelt.empty()) || (character == wanted[1] && !spelt.empty()) ||
                            (character == wanted[2] && spelt.starts_with(wanted[0] + wanted[1]));
        if (counts) spelt += character;
    }
    return spelt == sequence;
}

}  // namespace

WriteName::WriteName(ui::Node* parent, std::string name) : Dialog(parent, std::move(name)) {
    // Counted as the name is kept, so that a letter typed with its accent apart takes no more room.
    inF.SetCharacterLimit(kLongestName, OnlineNames::Fit);
}

void WriteName::SelNameList() {
    listName1 = Util::ToLanguageList("lastName");
    listName2 = Util::ToLanguageList("firstName_male");
    listName3 = Util::ToLanguageList("firstName_female");
}

void WriteName::SetRollName() {
    objWriteNameTip.SetActive(!tag_rewrite);
    objRewriteNameTip.SetActive(tag_rewrite);
    txFormerName.SetText(ui::Literal(PlayerPrfsTools::PlayData.name));
    inF.SetText(GetRollName());
    SetActive(true);
}

std::string WriteName::GetRollName() {
    const std::vector<std::string>& givenNames = Random::Range(0, 100) < 50 ? listName3 : listName2;
    // Drawn in a statement of its own, so that the surname always comes before the given name in
    // the order of random draws.
    const std::string surname = Random::Pick(listName1);
    return surname + Random::Pick(givenNames);
}

void WriteName::OnClickRoll() {
    SoundCtrl::Play(SoundType::Click);
    inF.SetText(GetRollName());
}

void WriteName::OnClickClose() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
}

void WriteName::ActWriteName() {
    SoundCtrl::Play(SoundType::Click);
    // Kept as the game server and the cloud keep it, so that the name that shows is the one that others see.
    const std::string name = OnlineNames::Clean(inF.GetText());
    if (name.empty()) return Refuse("tx_code_nameNone");
    if (!Typeface::CanDraw(name)) return Refuse("tx_code_nameUndrawable");
    if (!CheckSensitiveWord(name)) return Refuse("tx_code_canWriteSensitiveName");

    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    profile.name = name;
    // A first name is also the registration. The flags are set before SaveUserData and
    // ShowHintText, so that the save includes the profile's and the hints' own are in place when
    // called.
    if (!tag_rewrite) {
        profile.tag_FirstTimeIn = true;
        profile.talentVersion = GameDataController::talentVersion;
        MainHintCtrl::instance->tag_showFereSexChange = true;
        MainHintCtrl::instance->tag_showStartGuid = true;
        Track::Event("register");
    }
    PlayerPrfsTools::SaveUserData();
    SetActive(false);
    MainHintCtrl::instance->ShowHintText();
    MainCtrl::instance->selfSummary->UpdateUI();

    Track::UserSet({{"role_name", name}});
}

// The field is emptied because a placeholder shows only while there is no text in it.
void WriteName::Refuse(const char* reasonKey) {
    inF.SetText("");
    inF.SetPlaceholder(Util::ToLanguageText(reasonKey));
}

// A banned sequence counts anywhere within the name, but a table word only when it equals the
// whole cleaned name: a row "ab,cd" refuses "ab" and "a b", yet lets "abc" through.
bool WriteName::CheckSensitiveWord(std::string_view str) {
    const std::string text = SensitiveWordDBModel::Clean(str);
    const auto& rows = SensitiveWordDBModel::Instance().list;
    return std::ranges::none_of(kBannedSequences, [&](std::string_view sequence) { return Spells(text, sequence); }) &&
           std::ranges::none_of(rows, [&](const auto& words) { return words.contains(text); });
}
