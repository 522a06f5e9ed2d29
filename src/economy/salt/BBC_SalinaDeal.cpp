/*
 * Puts the question of a salt deal to the player and runs the caller's action once he agrees. Both
 * ways of asking build a sentence and hand it, with the button that means yes, to one shared
 * method, which opens the dialog. The refusal tip only fills in its text and opens.
 */
#include "economy/salt/BBC_SalinaDeal.h"

#include "economy/salt/BBC_Salina.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {

// The deal's sums are written in full, so that the player sees to the tael what he pays or gets.
std::string Sum(double taels) {
    return ToText(taels, "0,0");
}

}  // namespace

void BBC_SalinaDeal::AskToBuy(const BBC_Salina& t_Salina, std::function<void()> buy) {
    const std::string& field = t_Salina.GetData().name;
    const std::string price = Sum(t_Salina.GetBuyPrice());
    std::string question;
    // The ban tag changes the question only for a field that was bought before.
    if (!t_Salina.WasEverBought()) {
        question = Util::ToLanguageText("tx_code_FirstbuyMine", field, price);
    } else if (GameCtrl::instance->dramaCtrl->tag_s3_banSealSalina) {
        // A price factor of 1.5 is told as 150.
        const std::string percent = Sum(100 * t_Salina.GetPriceFactor());
        question = Util::ToLanguageText("tx_code_hasbuyMine_drama_s3", field, percent, price);
    } else {
        question = Util::ToLanguageText("tx_code_hasbuyMine", field, price);
    }
    Ask(std::move(question), buyButton, std::move(buy));
}

void BBC_SalinaDeal::AskToSell(const BBC_Salina& t_Salina, std::function<void()> sell) {
    const SalinaData& field = t_Salina.GetData();
    Ask(Util::ToLanguageText("tx_code_saleMine", Sum(static_cast<double>(field.coalMine_value)), field.name),
        saleButton, std::move(sell));
}

void BBC_SalinaDeal::Ask(std::string question, ui::Button& answer, std::function<void()> deal) {
    HintText.SetText(std::move(question));
    // Compared by address: `answer` must be one of the two members, or neither button would show.
    buyButton.SetActive(&answer == &buyButton);
    saleButton.SetActive(&answer == &saleButton);
    answer.SetHandler([this, deal = std::move(deal)] {
        // Hidden before the deal runs, so that this step cannot hide what the deal itself brings
        // up.
        SetActive(false);
        deal();
        SoundCtrl::Play(SoundType::Click);
    });
    SetActive(true);
}

void BBC_SalinaTip::Init(std::string_view reasonKey) {
    HintText.SetText(Util::ToLanguageText(reasonKey));
    SetActive(true);
}
