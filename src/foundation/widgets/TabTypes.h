#pragma once

// What the tabs of a group are told apart by. Within one group every tab has a type of its own.

// clang-format off
enum class TabType_Normal {
    None, CareRoll, Diamond, Talent, Summary, HeirloomTreasure,
    Payment_Recreation, Payment_House, Payment_Car, Payment_Hospital,
    ScienceTree_Talent, ScienceTree_Influence, ScienceTree_Market, ScienceTree_Heirloom,
    Store_CardRoll, Store_Diamond, Store_Talent, Store_Heirloom,
    Top_National, Top_Last, Top_Local, ItemShop_bg, ItemShop_seal, ItemShop_title, FriendsList, TopList,
    Martket, Company, Entertain, Family, Fere, House, Child, Heirloom, Club, TimePerson,
    Lottery, Equip, UpStar, N, R, SR, SSR,
    salina_01, salina_02, salina_03, salina_04, salina_05,
    HeirloomAll, HookPort, Bank, Army, Ticket, UnlockFere
};

enum class TabType_Normal_RedPoint {
    None, Fere, House, Child, Heirloom, HeirloomAll, HeirloomLottery, HeirloomEquip, HeirloomUpStar
};
// clang-format on

enum class TabType_OutLine { None, CareRoll, Diamond, Talent, HeirloomTreasure };
