#pragma once

#include <vector>

#include "family/banquet/BanquetBtn.h"
#include "family/banquet/BanquetSelectTap.h"
#include "family/banquet/BanquetSkill.h"

// The banquet hall. Its level follows the highest reputation of the life, and each new level brings a new guest.
class BanquetCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

    // Set once the life's first guests are seated.
    static inline Handle<BanquetCtrl> instance;

    void Init();
    void Show() { SetActive(true); }
    // Raises the level if it is due, and lets the popup queue tell of it.
    void OnReputationChanged();

    int ReturnLv() const { return level; }
    BanquetBtn& GetSeat(BanquetType type) const { return m_BanquetBtns[static_cast<std::size_t>(type)]; }

    // False from the start of a life or a turn until its popups are over: news of a level then waits its turn.
    bool tag_allowShowLvUpHintAtOnce = false;
    BanquetSkill m_BanquetSkill;

private:
    void OnUpdate() override;
    void UpdateEntertain();
    void RiseOneLevel();
    // A guest of that grade; null if there is none.
    BanquetData* RollNewData(int grade);
    void SetUpLvHint(const BanquetData* leaving, const BanquetData* arriving) const;

    std::vector<BanquetData> listAll;  // fixed after Init, as the seats point into it
    int maxReputation = 0;
    int level = 0;

    ui::Text text_level{this, "text_level"};
    ui::Text text_MaxReputation{this, "text_MaxReputation"};
    ui::Text textMoney{this, "textMoney"};
    ui::List<BanquetBtn> m_BanquetBtns{this, "m_BanquetBtns"};
    BanquetSelectTap m_BanquetSelectTap{this, "m_BanquetSelectTap", m_BanquetSkill};
    CloseButton btnClose{this};
};
