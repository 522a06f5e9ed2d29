#pragma once

#include "seasons/DramaSeasonBase.h"

// A child has twenty years to lose two hundred billion. The less is left, the better.
class DramaSeason_S3 : public DramaSeasonBase {
public:
    DramaSeason_S3(ui::Node* parent, std::string name) : DramaSeasonBase(parent, std::move(name), Drama_Season::S3) {}

    static constexpr double mulGood = 100;              // on the prices of goods
    static constexpr int exBuyRoom = 300;               // free rooms for dumping a stack at a low price
    static constexpr double mulSealSalina = 1.2;        // on a salt field's buy-back price, once for each closure
    static constexpr int exBankBrokeReputation = 6000;  // for each break-up of the bank

    void BeforeGameInit() override;
    void AfterGameInit() override;
};
