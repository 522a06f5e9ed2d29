// The part of `DateCtrl` that decides who can be met in this life, and draws among them.
#include <algorithm>

#include "engine/Format.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "family/dating/DateCtrl.h"
#include "family/spouses/FerePs.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "shop/spouses/StoreUnlockFere.h"

namespace {
constexpr float FereBingoRate = 50;              // the weight of meeting somebody…
constexpr float nullFereBingoRateDaefault = 50;  // …and, before skills, of meeting nobody
constexpr int mustBingoCalFrontier = 3;          // misses after which a roll is sure

// The calendar's spouses, and the day (from 0) whose reward each is.
constexpr std::pair<int, int> kSignInSpouses[]{{3005, 1}, {3006, 6}, {2006, 9}};

constexpr int kBannedInS1[]{1001, 2003, 2005};
constexpr int kBannedInS4[]{2001, 2002, 2003, 2005, 2006, 2007, 3001, 3002, 3003,
                            3004, 3006, 3007, 3008, 3009, 3010, 3011, 3012};
}  // namespace

// Appends to the roll lists, so it expects them to be empty. The order matters: clone everyone,
// drop those who may not take part, and only then build the lists from what is left in `dicFere`.
void DateCtrl::Init() {
    // Comes before the candidates roll their properties, as harmony mode gives all spouses one
    // property.
    HeirloomSkill::ActEquipNotImdSkill_independently(HeirloomSkill::kHarmony);
    for (const auto& [id, prototype] : GameDataController::Appointment_Persons_Datas) {
        // A copy for this life, so that changes to its weight or property leave the prototype
        // alone.
        const Fere fere = prototype->Clone();
        // `kNeverRolled` is a marker and not a real weight, so it must not be scaled.
        if (GameDataController::tag_warm && fere->rollWeight != FerePersonBase::kNeverRolled)
            fere->rollWeight *= fere->oriData->rateWarmMul;
        fere->sex = PlayerPrfsTools::PlayData.fereSex;
        fere->property.RollType();
        dicFere[id] = fere;
    }
    CheckHookUnlock();
    CheckSignIn7Join();
    CheckStoreUnlock();
    // Last of the checks, because it must also take banned candidates out of the queue that the
    // earlier ones filled.
    CheckDramaJoin();

    for (const auto& [id, fere] : dicFere) {
        if (fere->CanBeRolled()) listFactRollFere.push_back(fere);
        if (fere->tag_default) listDefaultFere.push_back(fere);
    }
    GetSpecialFieldFere();
}

void DateCtrl::CheckHookUnlock() {
    // Walks the prototypes and not `dicFere`, since `Admit` may erase from `dicFere` during the
    // loop.
    for (const auto& [id, prototype] : GameDataController::Appointment_Persons_Datas) {
        if (prototype->oriData->tag_BelongOnHook) Admit(id, !prototype->tag_BelongOnHook, "UnlockHookFere_");
    }
}

void DateCtrl::CheckSignIn7Join() {
    // An index of 6 admits 3005 and 3006, while 2006 stays out until 9.
    for (const auto& [id, day] : kSignInSpouses)
        Admit(id, PlayerPrfsTools::PlayData.signInRewardIndex_7 >= day, "UnlocksignInReward14Fere_");
}

void DateCtrl::CheckStoreUnlock() {
    for (const FerePersonData& row : FerePersonDataDBModel::Instance().GetList()) {
        if (row.isBuy) Admit(row.ID, StoreUnlockFere::IsUnlocked(row.ID), "UnlockStoreFere_");
    }
    Admit(GameDataController::firstChargeAwardFereID, PlayerPrfsTools::PlayData.isUnlockFirstChargeFere,
          "hookUnlockFere_");
}

// A locked spouse leaves the pool. An unlocked one is sure to be rolled in the first life after its unlocking.
void DateCtrl::Admit(int ID, bool unlocked, const char* firstMeetingKey) {
    const Fere fere = GetTargetFere(ID);
    const std::string key = firstMeetingKey + ToText(ID);
    if (!unlocked) {
        dicFere.erase(ID);
    } else if (fere && !PlayerPrefs::HasKey(key)) {
        // Only the key's presence counts, not its value. It is set on queueing and not on meeting,
        // so a life without a roll uses up the sure meeting.
        PlayerPrefs::SetInt(key, 0);
        listMustBingoFere.push_back(fere);
    }
}

void DateCtrl::CheckDramaJoin() {
    const auto ban = [this](const auto& ids) {
        for (const int id : ids) {
            // Must precede the erase below, as the lookup needs the entry in `dicFere`.
            std::erase(listMustBingoFere, GetTargetFere(id));
            dicFere.erase(id);
        }
    };
    const DramaCtrl& drama = *GameCtrl::instance->dramaCtrl;
    if (drama.tag_s1_banFere) ban(kBannedInS1);
    if (drama.tag_s4_banFere) ban(kBannedInS4);
}

void DateCtrl::GetSpecialFieldFere() {
    // These pointers then stay null, though the candidates themselves remain in the pool.
    if (GameCtrl::instance->dramaCtrl->tag_s2_banPartOfFamily) return;
    ferePs_1002 = GetTargetFere<FerePs_1002>(1002);
    ferePs_2001 = GetTargetFere(2001);
    ferePs_2002 = GetTargetFere(2002);
    ferePs_2003 = GetTargetFere(2003);
    ferePs_2004 = GetTargetFere(2004);
    ferePs_2005 = GetTargetFere(2005);
    ferePs_2006 = GetTargetFere(2006);
    ferePs_2007 = GetTargetFere(2007);
}

void DateCtrl::CalAllRollWeight() {
    allWeight = 0;
    for (const Fere& fere : listFactRollFere) {
        // Each candidate stores where its span begins: weights of 10, 30 and 5 give starts of 0,
        // 10 and 40, and `allWeight` becomes 45.
        fere->rollRate = allWeight;
        allWeight += fere->rollWeight;
    }
}

void DateCtrl::RemoveTargetFere(const Fere& p_fere) {
    std::erase(listFactRollFere, Fere(p_fere));  // a copy, as the argument may be an element of the list
    CalAllRollWeight();
    ShowNoneText();
}

bool DateCtrl::MeetsSomebody() const {
    const float nobody = nullFereBingoRateDaefault * Player::Instance().rollNullFereRate;
    // With a `rollNullFereRate` of 1 the chance is 50 in 100; at 0.5 it is 50 in 75, or two in
    // three.
    const bool lucky =
        Random::Range(0.0f, FereBingoRate + nobody) <= FereBingoRate || mustBingoCal >= mustBingoCalFrontier;
    // A queued candidate needs neither luck nor weight. Otherwise even a sure roll misses once the
    // pool has no weight left.
    return !listMustBingoFere.empty() || (lucky && allWeight != 0);
}

void DateCtrl::RollFere(bool tag_FereCheck) {
    const float draw = Random::Range(0.0f, allWeight);
    // Searching from the back finds the last span that begins at or below the draw. With starts of
    // 0, 10 and 40, a draw of 25 passes over 40 and stops at 10, the second candidate.
    const auto drawn = std::find_if(listFactRollFere.rbegin(), listFactRollFere.rend(),
                                    [draw](const Fere& fere) { return draw >= fere->rollRate; });
    rollFereTemp = drawn == listFactRollFere.rend() ? nullptr : *drawn;
    // The queue overrides the draw, and the candidate drawn above stays in the pool for later
    // rolls.
    if (!listMustBingoFere.empty()) {
        rollFereTemp = listMustBingoFere.front();
        listMustBingoFere.erase(listMustBingoFere.begin());
        PlayerPrefs::SetInt(Format("hookUnlockFereFirstAppear{0}", rollFereTemp->ID), 1);
        PlayerPrefs::Save();
    }
    // Null when nobody was left to draw and the queue was empty.
    if (!rollFereTemp) return;
    if (tag_FereCheck) {
        // The player is on this page already.
        GameHintCtrl::instance->tag_showDateRedPoint = false;
        rollFereTemp->CheckAppearCondition();
    }
    // Done with or without a meeting, so the same candidate is not drawn twice. It follows the
    // meeting because the empty-list text depends on which rows are visible.
    RemoveTargetFere(rollFereTemp);
}
