#pragma once

#include "foundation/tables/GameDataTableParser.h"
#include "foundation/tables/TableLoader.h"

// The loader T of a table of named values. T supplies `Folder`, `FileName` and `MakeDic(key, row)`, which files one
// row. A row whose "keyName" is empty or holds "//" is a comment.
template <class T>
class AbstractDic : public TableLoader<T> {
public:
    static constexpr auto Folder = "AutoLanguage";

private:
    friend TableLoader<T>;

    void Load() {
        ReadTable(T::Folder, T::FileName, [this](const GameDataTableParser& parser) {
            const std::string key = parser.Text("keyName");
            if (!key.empty() && key.find("//") == std::string::npos) static_cast<T*>(this)->MakeDic(key, parser);
        });
    }
};

// The same for the configuration folder.
template <class T>
class AbstractConfig : public AbstractDic<T> {
public:
    static constexpr auto Folder = "AutoConfig";
};
