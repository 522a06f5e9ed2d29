#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Singleton.h"

enum class PlatLanguage { zh_CN, zh_TW, ja, th, ko, none };

// Answers text and picture keys in the current language. Features ask through `Util::ToLanguageText`.
class MultiLanguageCtrl : public Singleton<MultiLanguageCtrl> {
public:
    // Both are empty, and logged, for an unknown key.
    std::string GetText(std::string_view key) const;
    std::string GetImg(std::string_view key) const;
    bool HasText(std::string_view key) const;
    // The text in Simplified and in Traditional Chinese, whatever the language: for matching what the player types.
    std::array<std::string, 2> GetTextInBothScripts(std::string_view key) const;

    // Every language but Traditional Chinese shows the Simplified texts.
    void ChangeLanguagePack(PlatLanguage m_Language);

    // Raised after a change of language, so that what is on screen looks its keys up again.
    Event<> replace_Handler;

private:
    PlatLanguage Sys_Language = PlatLanguage::zh_TW;
};
