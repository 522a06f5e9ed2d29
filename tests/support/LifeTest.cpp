#include "support/LifeTest.h"

#include "app/Game.h"
#include "economy/market/GoodsData.h"

LifeTest::LifeTest() {
    StartGame(runtime);
    Frames(2);
    Profile().name = "沈万三";
    Profile().tag_FirstTimeIn = false;
    Profile().allRound = 1;
    GoodsDataDBModel::Instance().Init();
}

void LifeTest::StartLife() {
    GameDataController::sceneType = SceneType::Loading;
    Scenes::Load("Game");
    Frames(2);
    Game().Init();
    WaitUntil([] { return GameDataController::sceneType == SceneType::Game; });
    Hints().tag_marryFirst = false;
    DismissPopups();
}

void LifeTest::NextYear(int years) {
    for (int year = 0; year < years; ++year) Game().OnClickNextYear();
}

std::vector<std::string> LifeTest::DismissPopups() {
    std::vector<std::string> dismissed;
    std::size_t before = 0;
    do {
        before = dismissed.size();
        for (ui::Sheet* sheet : runtime.Sheets().Showing()) {
            if (sheet->GetLayer() != ui::Sheet::Layer::Dialogs) continue;
            dismissed.push_back(sheet->Path());
            sheet->SetActive(false);
        }
        if (dismissed.size() > before) Hints().ShowHintText();
    } while (dismissed.size() > before);
    return dismissed;
}
