/*
 * Turns table rows into StoreData and files them by id range in the tables from which the talent,
 * diamond and ticket pages are built. Spouse rows are found another way, by their storeType in
 * StoreUnlockFere::AddCard.
 */
#include "shop/store/StoreData.h"

#include <utility>

#include "foundation/player/GameDataController.h"

StoreData StoreDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.storeType = row.Text("storeType"),
            .type = row.Enum<StoreType>("storeType"),
            .cost = row.Double("cost"),
            .getValue = row.Double("getValue"),
            .exGetValue = row.Double("exGetValue"),
            .corner = row.Text("corner"),
            .icon = row.Text("icon"),
            .fereID = row.Int("fereID"),
            .index = row.Int("index"),
            .explain = row.Text("explain")};
}

void StoreDataDBModel::Init() {
    if (std::exchange(tag_init, true)) return;
    for (StoreData& row : GetList()) {
        // Both bounds are exclusive: 1001 is a talent offer, while 2000 goes into no table. The
        // tables hold pointers into the list, so its rows have to stay in place.
        if (row.ID > 1000 && row.ID < 2000) GameDataController::dicStoreData_talent.emplace(row.ID, &row);
        if (row.ID > 2000 && row.ID < 3000) GameDataController::dicStoreData_Diamond.emplace(row.ID, &row);
        if (row.ID > 3000 && row.ID < 4000) GameDataController::dicStoreData_Ticket.emplace(row.ID, &row);
    }
}
