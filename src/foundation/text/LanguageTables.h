#pragma once

#include <map>
#include <string>

#include "foundation/tables/AbstractDic.h"
#include "foundation/util/Util.h"

using LanguagePack = std::map<std::string, std::string, std::less<>>;

// Every text of the game by key, in Simplified and in Traditional Chinese.
struct LanguageTextDic : AbstractDic<LanguageTextDic> {
    static constexpr auto FileName = "LanguageTextDic.data";

    void MakeDic(const std::string& key, const GameDataTableParser& row) {
        CN_content[key] = Util::ToUnescape(row.Text("CN_content"));
        TW_content[key] = Util::ToUnescape(row.Text("TW_content"));
    }

    LanguagePack CN_content;
    LanguagePack TW_content;
};

// The resource path of every picture by key. All languages show the pictures of the Simplified column.
struct LanguageImgDic : AbstractDic<LanguageImgDic> {
    static constexpr auto FileName = "LanguageImgDic.data";

    void MakeDic(const std::string& key, const GameDataTableParser& row) { CN_img_Path[key] = row.Text("CN_img_Path"); }

    LanguagePack CN_img_Path;
};
