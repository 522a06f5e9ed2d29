#pragma once

#include <map>
#include <vector>

#include "foundation/tables/AbstractEntity.h"
#include "foundation/tables/GameDataTableParser.h"
#include "foundation/tables/TableLoader.h"

// The loader T of a table of U records. T names its file and builds a row; `ID` is filled in from the column "ID".
//
//     class LandCostDBModel : public AbstractDBModel<LandCostDBModel, LandCost> {
//     public:
//         static constexpr auto FileName = "Industry/LandCost.data";
//         static LandCost MakeEntity(const GameDataTableParser& row) { return {.cost = row.Double("cost")}; }
//     };
//
// Rows never move, so pointers to them stay good.
template <class T, class U>
class AbstractDBModel : public TableLoader<T> {
public:
    // Every row in file order.
    std::vector<U>& GetList() { return m_lst; }

    // Null when there is no such row; the later one when two share the id.
    U* Get(int id) {
        const auto found = m_dic.find(id);
        return found == m_dic.end() ? nullptr : &m_lst[found->second];
    }

protected:
    // Guards the one-time part of a loader's own `Init`.
    bool tag_init = false;

private:
    friend TableLoader<T>;

    void Load() {
        ReadTable("AutoCreate", T::FileName, [this](const GameDataTableParser& parser) {
            U& row = m_lst.emplace_back(static_cast<T*>(this)->MakeEntity(parser));
            if (parser.GetFieldValue("ID")) row.ID = parser.Int("ID");
            m_dic[row.ID] = m_lst.size() - 1;
        });
    }

    std::vector<U> m_lst;
    std::map<int, std::size_t> m_dic;
};
