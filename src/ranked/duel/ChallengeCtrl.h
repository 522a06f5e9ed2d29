#pragma once

#include "foundation/sound/SoundCtrl.h"
#include "ranked/duel/ChallengeDetail.h"
#include "ranked/duel/ChallengeOverHint.h"

// The duel before a rich life ends: up to ten comparisons, one a tap, until the first is lost.
class ChallengeCtrl : public ui::Dialog {
public:
    ChallengeCtrl(ui::Node* parent, std::string name, ChallengeOverHint& overHint);

    // Whether the duel was started in this life.
    bool IsPlay() const { return isPlay; }

private:
    void OnShown() override;
    void OnClickBegin();
    void DoNextChallenge();
    void UpdateResult();
    void Celebrate();

    ChallengeOverHint& m_OverHint;
    std::vector<ChallengeData> m_ItmeList;  // the opponents, in order
    std::size_t successCount = 0;           // which is also the index of the next one
    bool isPlay = false;
    SoundType lastSound = SoundType::Challenge_1001;

    ChallengeDetail m_Detail{this, "m_Detail", ui::hidden};
    ui::Button Click_Begin{this, "Click_Begin", [this] { OnClickBegin(); }};
    ui::Animator drum{this, "drum", {{"Image_Drum", 0.7F}}};
    ui::Animator m_Ani{this,
                       "m_Ani",
                       {{"DoChallengeAni",
                         2,
                         {{0.2F, [this] { drum.Play("Image_Drum"); }},
                          {0.7F, [this] { m_Detail.ShowValueChange(); }},
                          {1.4F, [this] { UpdateResult(); }},
                          {1.6F, [this] { Celebrate(); }},
                          {2, [this] { Click_Begin.SetActive(true); }}}}}};
};
