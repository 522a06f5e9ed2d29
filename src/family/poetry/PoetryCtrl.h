#pragma once

#include "family/poetry/PoetryBtn.h"
#include "family/poetry/PoetryHint.h"
#include "family/poetry/PoetrySelectTap.h"

// The poetry contest: a grade for each asset level, whose prize can be won once in a life.
class PoetryCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

    void Init();
    void Show() { SetActive(true); }
    // Opens that many grades from the first on. None closes again.
    void SetCanChallenge(int FinishiLevel);

    int GetWonCount() const;
    bool HasPlay() const { return m_PoetrySelectTap.hasPlay; }

    ui::List<PoetryBtn> PoetryBtnList{this, "PoetryBtnList"};

private:
    void OnUpdate() override;

    ui::Image img_LV{this, "img_LV"};
    ui::Text textMoney{this, "textMoney"};
    TextBox m_PoetryHintAward{this, "m_PoetryHintAward", ui::View{"PoetryHintAward"}};
    PoetrySelectTap m_PoetrySelectTap{this, "m_PoetrySelectTap", m_PoetryHintAward};
    PoetryHint m_PoetryHint{this, "m_PoetryHint", m_PoetrySelectTap};
    CloseButton btnClose{this};
};
