/*
 * Runs a spouse whose skill is another spouse object held inside it. The wedding and every fifth
 * yearly step raise a flag that asks for a choice; `BecomeTargetFere` then divorces the old role
 * and marries the new one at the current level.
 */
#include "family/spouses/FerePs_3007.h"

#include <algorithm>

#include "family/home/FereCtrl.h"
#include "family/spouses/FerePs.h"
#include "foundation/player/GameDataController.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace {
constexpr int kYearsPerRole = 5;
}

std::shared_ptr<FerePs_3007> FerePs_3007::Married() {
    for (const auto& fere : Player::Instance().listFere) {
        if (fere->ID == FereId::Imitator) return std::static_pointer_cast<FerePs_3007>(fere);
    }
    return nullptr;
}

bool FerePs_3007::MarryCondition() const {
    return Player::Instance().listFere.empty();
}

void FerePs_3007::Marry() {
    curSkillLevel = lv;
    GameDataController::Instance().tag_fere3007ChooseSkill = true;
    FerePersonBase::Marry();
}

void FerePs_3007::MakeWayFor(const FerePersonBase& rival) {
    KeepRougePriceFor(rival);
    Divorce();
    GameHintCtrl::instance->ShowOtherInformEventHint(GetName() + ":\n" +
                                                     Util::ToLanguageText("tx_fere_divorceWords3007"));
}

void FerePs_3007::BecomeTargetFere(std::shared_ptr<FerePersonBase> p_Fere) {
    // Must precede `RemoveSkill`, which divorces and drops the old role that this still has to
    // mark.
    KeepRougePriceFor(*p_Fere);
    RemoveSkill();
    otherFere = std::move(p_Fere);
    otherFere->tag_belongTo3007 = true;
    otherFere->curSkillLevel = curSkillLevel;
    otherFere->Marry();
    GameCtrl::instance->fereCtrl->UpdateUI();
}

// Matters only when one courtesan follows another; with no role held, the cast yields null.
void FerePs_3007::KeepRougePriceFor(const FerePersonBase& successor) {
    auto* courtesan = dynamic_cast<FerePs_2001*>(otherFere.get());
    if (courtesan && successor.ID == FereId::Courtesan) courtesan->tag_ignoreResetPrice = true;
}

void FerePs_3007::ActYearly() {
    // The fifth call resets the count and raises the level, say from 1 to 2. At the top level the
    // choice still returns every five years.
    if (++holdingTime < kYearsPerRole) return;
    holdingTime = 0;
    curSkillLevel = lv = std::min(lv + 1, kTopSkillLevel);
    GameDataController::Instance().tag_fere3007ChooseSkill = true;
}

void FerePs_3007::RemoveSkill() {
    if (otherFere) otherFere->Divorce();
    otherFere = nullptr;
}

void FerePs_3007::ShowOnSummary() {
    if (otherFere) GameHintCtrl::instance->RecordFereForFere3007(*this, FillShortLine(otherFere->GetName()));
}
