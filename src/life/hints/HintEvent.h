#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Utf8.h"
#include "foundation/sound/SoundType.h"

class FerePersonBase;

// Which popup shows a hint of the game scene.
enum class HintType_GameOther {
    None,
    Common,
    CashNotEnough,
    BBC,
    ShowChallengeBtn,
    TreasureSkill,
    FereEncounter,
    AssetLvHint,
    Mood,
    FereCombineTip,
    Banquet,
    Default_Left
};

// Which popup shows a hint of the main scene.
enum class HintType_MainOther {
    None,
    Common,
    TalentNotEnough,
    DiamondNotEnough,
    BuyDiamond,
    GetTalentPoint,
    GetDiamond,
    Achievement,
    FereWord,
    HookOffIncomeTip,
    HookOffIncomeTipAD,
    HookReward,
    Announcement
};

// A message that waits in one of the two popup queues.
struct HintEvent {
    std::string text;
    bool ifPlaySound = true;
    HintType_GameOther type_gameOther = HintType_GameOther::None;
    HintType_MainOther type_mainOther = HintType_MainOther::None;
    SoundType soundType = SoundType::None;
    int param = 0;                         // the level of an asset-level hint, the id of a mood event
    std::shared_ptr<FerePersonBase> fere;  // the spouse of an encounter
    std::function<void()> onClosed{};      // runs when the player closes the main scene's hint box that shows it
};

// Queued texts are written with ASCII commas.
inline std::string CleanHintText(std::string_view text) {
    return utf8::Replace(text, "，", ",");
}
