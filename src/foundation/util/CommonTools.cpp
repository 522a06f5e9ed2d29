#include "foundation/util/CommonTools.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "foundation/player/GameDataController.h"
#include "foundation/util/TimeTool.h"
#include "foundation/util/Util.h"

namespace {
constexpr double kWan = 1e4;
constexpr double kYi = 1e8;
constexpr std::size_t kRivalProvinces = 3;  // rivals come from the last entries of the list only
}  // namespace

std::string CommonTools::NumToChinese(double p_num) {
    const double whole = std::floor(p_num);
    double rest = std::abs(whole);
    const double yi = std::floor(rest / kYi);
    rest -= yi * kYi;
    const double wan = std::floor(rest / kWan);
    rest -= wan * kWan;

    std::string text;
    if (yi != 0) text += ToText(yi) + Util::ToLanguageText("tx_code_unitE");
    if (wan != 0) text += ToText(wan) + Util::ToLanguageText("tx_code_unitW");
    if (rest != 0 || text.empty()) text += ToText(rest);
    return whole < 0 ? "-" + text : text;
}

std::string CommonTools::ValuePlusOrMinus(double value) {
    return value >= 0 ? "+" + ToText(std::abs(value)) : ToText(value);
}

std::string CommonTools::TranslateTimeFormat(float time) {
    return TimeTool::TranslateTimeFormat(time);
}

std::string CommonTools::GetNetName() {
    GameDataController::FillNameLists();
    const std::string lastName = Random::Pick(GameDataController::listNetLastName);
    return lastName + Random::Pick(GameDataController::listNetFirstName);
}

std::string CommonTools::GetProviceName() {
    GameDataController::FillNameLists();
    const auto& provinces = GameDataController::listProvinceName;
    const std::size_t choices = std::min(provinces.size(), kRivalProvinces);
    return provinces[provinces.size() - choices + Random::Index(choices)];
}

std::string CommonTools::GetBankName() {
    GameDataController::FillNameLists();
    return Random::Pick(GameDataController::listBankName);
}
