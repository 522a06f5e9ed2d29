#pragma once

#include <string>

#include "engine/Ui.h"
#include "life/game_over/GameOverGuide.h"
#include "life/game_over/Settlement.h"
#include "life/menu/Leaflet.h"

// OK and share at the foot of the game-over screen, which has a pair for a life with honours and one for a life
// without.
class GameOverButtons : public ui::Panel {
public:
    GameOverButtons(ui::Node* parent, std::string name, ui::Control::Handler ok, ui::Control::Handler share);

    ui::Button Ok_Button{this, "Ok_Button"};
    ui::Button Share_Button{this, "Share_Button"};
};

// The game-over screen. Opening it settles the life; it then types the epitaph, reports the result, and leads back to
// the main menu. In a ranked life it stays hidden behind the ranked settlement until that shows it.
class GameOverUIController : public ui::Dialog {
public:
    using Dialog::Dialog;

    // The steps of the first life's guide.
    enum class GuideStep { Epitaph, Award, Leave };

    void SetGameoverMsg();
    void ShowOverGuid(GuideStep step);

    // Around the screenshot of a share, which shows the details button but neither OK nor share.
    void BeforeShare();
    void AfterShare();

    // Clears what the life left in the state that outlasts its scene.
    static void ResetData();
    void LoadMainScene();

private:
    void CommonGameover();
    void Settle();
    void AwardTalentPoints();
    void SetACMDetail();
    void ShowACMDetail();
    GameOverButtons& ShownButtons();

    Routine TypeTextLine();
    void OnDoubleTap();
    void ShowAllRecord();
    void SendMsgToServer();
    void GameOverShare();

    ui::Text base_text{this, "base_text"};
    ui::DoubleTapArea skipArea{this, "skipArea", [this] { OnDoubleTap(); }};
    // Where the epitaph's scroll stands: 0 at its top, where it is typed; 1 at its end, where a double tap sends it.
    ui::Gauge content{this, "content"};

    ui::Node money_Obj{this, "money_Obj", ui::hidden};
    ui::Text maxMoney_text{&money_Obj, "maxMoney_text"};
    ui::Text finalMoney_text{&money_Obj, "finalMoney_text"};
    ui::ListBase tfACMContent{&money_Obj, "tfACMContent"};  // the life's honours

    ui::Node Button_Obj{this, "Button_Obj", ui::hidden};
    GameOverButtons objBtns_ACM{&Button_Obj, "objBtns_ACM", [this] { LoadMainScene(); }, [this] { GameOverShare(); }};
    GameOverButtons objBtns_NoACM{&Button_Obj, "objBtns_NoACM", [this] { LoadMainScene(); },
                                  [this] { GameOverShare(); }};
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
