/*
 * Looks up text and picture keys in the shared language tables. The current language picks the
 * pack for GetText alone; the other lookups do not depend on it. ChangeLanguagePack sets that
 * language and tells the listeners.
 */
#include "foundation/text/MultiLanguageCtrl.h"

#include "engine/Log.h"
#include "foundation/text/LanguageTables.h"

namespace {
std::string LookUp(const LanguagePack& pack, std::string_view key, std::string_view complaint) {
    const auto found = pack.find(key);
    if (found != pack.end()) return found->second;
    Log::Warning(std::string(complaint).append(key));
    return {};
}
}  // namespace

std::string MultiLanguageCtrl::GetText(std::string_view key) const {
    const LanguageTextDic& texts = LanguageTextDic::Instance();
    return LookUp(Sys_Language == PlatLanguage::zh_TW ? texts.TW_content : texts.CN_content, key, "不存在文本键值：");
}

std::array<std::string, 2> MultiLanguageCtrl::GetTextInBothScripts(std::string_view key) const {
    const LanguageTextDic& texts = LanguageTextDic::Instance();
    // An unknown key is logged twice here, once for each pack.
    return {LookUp(texts.CN_content, key, "不存在文本键值："), LookUp(texts.TW_content, key, "不存在文本键值：")};
}

std::string MultiLanguageCtrl::GetImg(std::string_view key) const {
    return LookUp(LanguageImgDic::Instance().CN_img_Path, key, "不存在图片键值：");
}

bool MultiLanguageCtrl::HasText(std::string_view key) const {
    // One pack is enough to ask, as each row fills both the Simplified and the Traditional one.
    return LanguageTextDic::Instance().CN_content.contains(key);
}

void MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage m_Language) {
    // Set before the event is raised, or listeners that look up texts during the call would get
    // the old language.
    Sys_Language = m_Language;
    replace_Handler();
}
