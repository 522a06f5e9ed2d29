#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/Names.h"

// One row of a rank list. Its texts come from other players: show them through ui::Literal.
struct NationalItemMsg {
    int No = 0;  // the place, from 1
    std::string province;
    double money = 0;  // in the ranked lists
    int age = 0;
    std::string name;
    double value = 0;  // in the scenario lists
};

// The body of every rank-list reply.
struct RankingListNationalData {
    static constexpr int kNotListed = -1;
    // The server's lists hold no more; rows past these are dropped, so that a broken server cannot flood the window.
    static constexpr std::size_t kMaxRows = 100;
    // Names and provinces are kept as the server keeps them (OnlineNames::Clean), so that a broken server's long name
    // takes no more of a row than the longest that a player can have.
    static constexpr std::size_t kMaxNameCharacters = OnlineNames::kMaxCharacters;

    // None when the body is malformed. Missing fields keep their defaults.
    static std::optional<RankingListNationalData> Read(const std::string& funcbody);
    bool IsOk() const { return err == "ok"; }

    std::string err;
    int userNo = 0;                         // the player's place, or kNotListed
    std::vector<NationalItemMsg> ranklist;  // best first, at most kMaxRows
};
