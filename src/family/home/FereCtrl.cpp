/*
 * Fills the page of spouses from the player's marriages and swaps it with the detail of one
 * spouse. Init makes the slots first and then picks which emblems are visible; later changes go
 * through UpdateUI, which redraws counts, slots, emblem colours and, while it is open, the detail.
 */
#include "family/home/FereCtrl.h"

#include <algorithm>

#include "economy/house/HouseCtrl.h"
#include "engine/Random.h"
#include "family/dating/DateCtrl.h"
#include "family/home/WelcomeVoices.h"
#include "family/spouses/FamilyRules.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

namespace {
constexpr int kGreetingChance = 20;  // per cent, after the first visit

// The emblem is grey unless some spouse in listFere has this property type, so an empty list greys
// it too.
void ShowEmblem(ui::Image& emblem, PropertyType type) {
    const Player::FereList& married = Player::Instance().listFere;
    emblem.SetSprite(PropertyBase::GetPropertyPicture(type));
    emblem.SetGrey(std::none_of(married.begin(), married.end(),
                                [type](const auto& fere) { return fere->property.GetPropertyType() == type; }));
}
}  // namespace

void FereCtrl::Init() {
    ClearFereItem();
    CreateFereItem();
    UpdateUI_PropertyIconHide();
}

void FereCtrl::ClearFereItem() {
    listFereItem.Clear();
    txNoFerePlace.SetActive(true);
}

void FereCtrl::CreateFereItem() {
    // Slots are added here but not taken away: with 2 present, a limit of 4 adds two and a limit
    // of 1 adds none.
    const int places = GameCtrl::instance->houseCtrl->curHouse->FereLimit();
    while (std::cmp_less(listFereItem.Size(), places)) listFereItem.Add();
    txNoFerePlace.SetActive(listFereItem.Empty());
    UpdateUI();
}

void FereCtrl::UpdateUI() {
    flowers.SetValue(GetFlowerCount());
    txFereCount.SetText(Util::ToLanguageText("tx_code_fereCount", Player::Instance().listFere.size()));
    PutFereIntoFereItem();
    UpdateUI_Propery();
    if (fereMsg.IsActive()) fereMsg.Update_UI();
}

void FereCtrl::UpdateUI_PropertyIconHide() {
    const bool harmony = DateCtrl::instance->tag_harmoney;
    for (ui::Image* emblem : {&imgHeaven, &imgEarth, &imgMan}) emblem->SetActive(!harmony);
    imgHarmony.SetActive(harmony);
}

int FereCtrl::GetFlowerCount() {
    const Player::FereList& married = Player::Instance().listFere;
    // An Imitator married alone counts by its own level less one, so level 3 gives 2 flowers. Any
    // other family gets the set count, capped at combineLimit.
    if (married.size() == 1 && married.front()->ID == FereId::Imitator) return married.front()->curSkillLevel - 1;
    return std::min(FamilyRules::combineLimit, DateCtrl::instance->GetSetCount());
}

void FereCtrl::PutFereIntoFereItem() {
    const Player& player = Player::Instance();
    // Combined spouses come first, the others after them in the order of listFere. This relies on
    // tag_combine being set for exactly those in listFereCombine; otherwise a spouse would appear
    // twice or not at all.
    Player::FereList ordered = player.listFereCombine;
    for (const auto& fere : player.listFere) {
        if (!fere->tag_combine) ordered.push_back(fere);
    }
    // Keeps the indexing below in range when there are more spouses than slots.
    if (listFereItem.Size() < ordered.size()) listFereItem.Resize(ordered.size());
    // Emptying every slot first keeps one who has left from lingering beyond the last filled slot.
    for (FereItem* slot : listFereItem.Rows()) slot->Clear();
    for (std::size_t i = 0; i < ordered.size(); ++i) listFereItem[i].Init(ordered[i]);
}

void FereCtrl::UpdateUI_Propery() {
    ShowEmblem(imgHeaven, PropertyType::Heaven);
    ShowEmblem(imgEarth, PropertyType::Earth);
    ShowEmblem(imgMan, PropertyType::Man);
    ShowEmblem(imgHarmony, PropertyType::Harmoney);
}

void FereCtrl::ShowFamilyFereMsg(std::shared_ptr<FerePersonBase> ferePersonBase) {
    fereMsg.Init(std::move(ferePersonBase));
    objFereList.SetActive(false);
}

void FereCtrl::HideMsg() {
    fereMsg.SetActive(false);
    objFereList.SetActive(true);
    PutFereIntoFereItem();
}

void FereCtrl::HideAllFereRedPoint() {
    for (const auto& fere : Player::Instance().listFere) fere->tag_showListItemRedPoint = false;
}

void FereCtrl::OnShown() {
    HideMsg();
    PlayFereSound();
}

void FereCtrl::PlayFereSound() {
    const Player::FereList& married = Player::Instance().listFere;
    if (married.empty()) return;
    // The exchange runs first, so the first showing with a spouse is sure to greet and uses up the
    // flag. An empty family returns earlier and keeps it for later.
    if (std::exchange(tag_allowFereTalk, false) || Random::Range(0, 100) < kGreetingChance) PlayWelcomeVoices(married);
}
