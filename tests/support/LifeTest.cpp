/*
 * Takes the game from the menu into a running life and plays its years by direct calls. Dialogs
 * are hidden, not answered.
 */
#include "support/LifeTest.h"

#include "foundation/startup/SceneLoadingCtrl.h"

void LifeTest::StartLife() {
    // Set beforehand so that the wait below cannot end on a Game value left by an earlier life.
    GameDataController::sceneType = SceneType::Loading;
    SceneLoadingCtrl::Instance().LoadScene(SceneType::Game);
    WaitUntil(
        [] { return GameDataController::sceneType == SceneType::Game && !SceneLoadingCtrl::Instance().IsActive(); });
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
        // Running the queue can open the next popup, so another pass follows until one finds
        // nothing to hide.
        if (dismissed.size() > before) Hints().ShowHintText();
    } while (dismissed.size() > before);
    return dismissed;
}
