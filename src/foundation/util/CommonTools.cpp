/*
 * Builds short display texts and draws random names. NumToChinese takes its unit words from the
 * language texts instead of spelling them here. The name functions call FillNameLists before they
 * pick, because the lists belong to GameDataController and are shared.
 */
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
    // The sign is taken off here and put back in front at the end, so the groups are split from a
    // positive number: 123,456,789 gives 1, then 2345, then 6789.
    double rest = std::abs(whole);
    const double yi = std::floor(rest / kYi);
    rest -= yi * kYi;
    const double wan = std::floor(rest / kWan);
    rest -= wan * kWan;

    // A group of fewer than four digits after a higher unit is led by 零, as it is read: 119萬零8 is 1,190,008, where
    // "119萬8" would read as 1,198,000.
    std::string text;
    const auto append = [&text](double part, std::string_view unitKey) {
        if (!text.empty() && part < 1000) text += Util::ToLanguageText("tx_code_unitZero");
        text += ToText(part);
        if (!unitKey.empty()) text += Util::ToLanguageText(unitKey);
    };
    // Groups of zero are left out: 100,050,000 gives 1 and 5 with their units, 零 between them, and
    // no last group. The text.empty() test keeps 0 itself from giving an empty text.
    if (yi != 0) append(yi, "tx_code_unitE");
    if (wan != 0) append(wan, "tx_code_unitW");
    if (rest != 0 || text.empty()) append(rest, {});
    return whole < 0 ? "-" + text : text;
}

std::string CommonTools::ValuePlusOrMinus(double value) {
    // Negative zero also passes the test; abs takes its sign off so that no minus follows the
    // plus.
    return value >= 0 ? "+" + ToText(std::abs(value)) : ToText(value);
}

std::string CommonTools::TranslateTimeFormat(float time) {
    return TimeTool::TranslateTimeFormat(time);
}

std::string CommonTools::GetNetName() {
    GameDataController::FillNameLists();
    // Drawn in a statement of its own, since the order of two calls within one + is not fixed.
    const std::string lastName = Random::Pick(GameDataController::listNetLastName);
    return lastName + Random::Pick(GameDataController::listNetFirstName);
}

std::string CommonTools::GetProviceName() {
    GameDataController::FillNameLists();
    const auto& provinces = GameDataController::listProvinceName;
    // With 10 provinces the pick falls on indexes 7 to 9. A list shorter than three is used whole,
    // which also keeps the unsigned subtraction below from wrapping.
    const std::size_t choices = std::min(provinces.size(), kRivalProvinces);
    return provinces[provinces.size() - choices + Random::Index(choices)];
}

std::string CommonTools::GetBankName() {
    GameDataController::FillNameLists();
    return Random::Pick(GameDataController::listBankName);
}
