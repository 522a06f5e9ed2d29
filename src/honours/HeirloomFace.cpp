/*
 * Copies what is shown of a kind of heirloom, with the picture and skill text already looked up
 * for the current language. The copy can then fill a display panel or write out its skill with the
 * values of the stars.
 */
#include "honours/HeirloomFace.h"

#include "foundation/player/Global.h"
#include "foundation/util/Util.h"
#include "heirlooms/collection/HeirloomData.h"
#include "honours/archive/SkillRange.h"

namespace {

// Stars count from 0 here, so a placeholder gets at most five values.
constexpr int kHighestStar = 4;

}  // namespace

HeirloomFace HeirloomFace::Of(const HeirloomData& kind) {
    return {kind.ID,
            kind.GetName(),
            Util::ToLanguageImg(kind.iconName),
            kind.quality,
            kind.starLimit,
            Util::ToLanguageText(kind.skillDescribe),
            kind.skillParamsCount,
            kind.skillParams};
}

std::string HeirloomFace::GetSpecialWord() const {
    std::vector<StringToStruct> listSkillParams;
    Global::SetSkillParamsList(listSkillParams, skillParams);
    std::string word = skillDescribe;
    for (int index = 0; index < skillParamsCount; ++index) {
        SkillRange range;
        for (int star = 0; star <= kHighestStar; ++star) {
            const StringToStruct* param = Global::GetParam(listSkillParams, index, star);
            // The value at star 0 is taken even when it is zero, but a zero or missing value at a
            // higher star ends the range. Values of 10, 15, 0 give "10/15".
            if (!param || (star > 0 && Util::ToDouble(param->value) == 0)) break;
            range.Add(param->value);
        }
        range.FillInto(word, index);
    }
    return word;
}

void HeirloomDisplay::Show(const HeirloomFace& heirloom) {
    Img_Head.SetSprite(heirloom.picture);
    Img_Rank.SetValue(static_cast<int>(heirloom.quality));
    Text_Name.SetText(heirloom.name);
    starSlots.SetValue(heirloom.starLimit + 1);
    SetActive(true);
}
