/*
 * Fills and refreshes one row of the race, for the player or for a rival. The constructor decides
 * which: a row that holds a Rival simulates its own assets, and a row without one reads them from
 * Player. Each year UpdateAsset has to run before the ranking and UpdateMsg after it, since the
 * row shows the stored asset and rankNum.
 */
#include "ranked/race/QualifyPerson.h"

#include "engine/Utf8.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "online/services/LocationByIP.h"
#include "ranked/race/RivalTables.h"

QualifyPerson::QualifyPerson(ui::Node* parent, std::string rowName, bool isPlayer)
    : Panel(parent, std::move(rowName), ui::hidden) {
    if (isPlayer) {
        name = ui::Literal(PlayerPrfsTools::PlayData.name);
        // The location is shortened before Literal wraps it, so the split works on the plain text.
        province = ui::Literal(ShortProvince(LocationByIP::currentLocation));
    } else {
        name = CommonTools::GetNetName();
        province = CommonTools::GetProviceName();
        asset = rival.emplace(QualifyingRivalCharacterDBModel::Current(), GameDataController::year).asset;
    }
    objHighlight.SetActive(isPlayer);
    txName.SetText(name);
    txProvince.SetText(province);
}

// Cuts at the first key that occurs and gives the first part that is not empty. A single part
// means that the key is absent.
std::string QualifyPerson::ShortProvince(const std::string& location) {
    if (location.empty()) return Util::ToLanguageText("tx_code_QualifyingUnknowProvince");
    for (const char* key : {"tx_code_QualifyingShi", "tx_code_QualifyingSheng"}) {
        const std::vector<std::string> parts = utf8::Split(location, Util::ToLanguageText(key));
        if (parts.size() == 1) continue;
        for (const std::string& part : parts) {
            if (!part.empty()) return part;
        }
    }
    const bool isRegion = location.find(Util::ToLanguageText("tx_code_QualifyingQu")) != std::string::npos;
    return isRegion ? utf8::Substring(location, 0, 2) : location;
}

void QualifyPerson::UpdateAsset() {
    const double before = asset;
    if (rival) rival->NextYear();
    asset = rival ? rival->asset : Player::Instance().GetTotalMoney();
    // A retired rival's assets stay the same, so his row no longer plays the animation.
    if (asset != before && IsVisible()) ani.Play("QualifyPerson_AssetBig");
}

void QualifyPerson::UpdateMsg() {
    const int retiredAge = rival ? rival->retiredAge : Player::Instance().year_Max;
    txRank.SetText(ToText(rankNum));
    txAsset.SetText(NumConverFunTool::UnitConverMOB(asset));
    txRetiredAge.SetText(Util::ToLanguageText("tx_race_retiresAt", retiredAge));
}
