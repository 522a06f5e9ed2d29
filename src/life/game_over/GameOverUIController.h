#pragma once

#include <string>

#include "engine/Ui.h"
#include "life/game_over/GameOverGuide.h"
#include "life/game_over/Settlement.h"
#include "life/menu/Leaflet.h"

// The game-over screen. Opening it settles the life; it then types the epitaph, reports the result, and leads back to
// the main menu. In a ranked life it stays hidden behind the ranked settlement until that shows it.
class GameOverUIController : public ui::Dialog {
public:
    using Dialog::Dialog;

    // The steps of the first life's guide.
    enum class GuideStep { Epitaph, Award, Leave };

    void SetGameoverMsg();
    void ShowOverGuid(GuideStep step);

    // Around the screenshot of a share.
    void BeforeShare() { Button_Obj.SetActive(false); }
    void AfterShare() { Button_Obj.SetActive(true); }

    // Clears what the life left in the state that outlasts its scene.
    static void ResetData();
    void LoadMainScene();

private:
    void CommonGameover();
    void Settle();
    void AwardTalentPoints();
    void SetACMDetail();

    Routine TypeTextLine();
    void ShowAllRecord();
    void SendMsgToServer();
    void GameOverShare();

    ui::Text base_text{this, "base_text"};
    ui::DoubleTapArea skipArea{this, "skipArea", [this] { ShowAllRecord(); }};

    ui::Node money_Obj{this, "money_Obj", ui::hidden};
    ui::Text maxMoney_text{&money_Obj, "maxMoney_text"};
    ui::Text finalMoney_text{&money_Obj, "finalMoney_text"};
    ui::ListBase tfACMContent{&money_Obj, "tfACMContent"};  // the life's honours

    ui::Node Button_Obj{this, "Button_Obj", ui::hidden};
    ui::Button Ok_Button{&Button_Obj, "Ok_Button", [this] { LoadMainScene(); }};
    ui::Button Share_Button{&Button_Obj, "Share_Button", [this] { GameOverShare(); }};
    ui::Button btnDetail{&Button_Obj, "btnDetail", [this] { detial_Obj.Open(); }};
    ui::Button objBackToQualifying{&Button_Obj, "objBackToQualifying", ui::hidden, [this] { SetActive(false); }};

    Leaflet detial_Obj{this, "detial_Obj", ui::View{"LifeRecords"}};
    ui::Text record_UI{&detial_Obj, "record_UI"};
    GameOverGuide guide{this, "guide"};

    Settlement::Outcome outcome;
    std::string evaluation_str;  // the whole epitaph
    RoutineHandle typing;
    bool tag_ShowAllRecordFinished = false;
};
