#pragma once

#include "economy/house/HouseCtrl.h"
#include "family/dating/DateCtrl.h"
#include "family/home/FereCtrl.h"
#include "support/LifeTest.h"

// A life in which any spouse can be met, courted or married at once.
class FamilyTest : public LifeTest {
protected:
    static DateCtrl& Dating() { return *DateCtrl::instance; }

    // That spouse of this life, let into the pool if it is locked.
    static DateCtrl::Fere Candidate(int id) {
        DateCtrl::Fere& fere = Dating().dicFere[id];
        if (!fere) fere = FerePersonDataDBModel::CopyOf(id, Sex::Female);
        return fere;
    }

    static void MoveIntoMansion() {
        const HouseData& mansion = *HouseDataDBModel::Instance().Get(1010);
        Life().money += mansion.GetDiscountPrice();
        Game().houseCtrl->Upgrade(mansion, false);
    }

    DateCtrl::Fere Wed(int id, PropertyType type = PropertyType::Heaven) {
        const DateCtrl::Fere fere = Candidate(id);
        fere->property.SetPropertyType(type);
        Dating().MarryWithoutCourtship(fere);
        Game().fereCtrl->UpdateUI();
        Hints().ShowHintText();
        DismissPopups();
        return fere;
    }

    // Opens the detail of that spouse, met and at that favour.
    DateCtrl::Fere Court(int id, int favour = FerePersonBase::kProposalFavour) {
        const DateCtrl::Fere fere = Candidate(id);
        fere->curGoodFeeling = favour;
        Dating().CreateFereItem(fere);
        Dating().Show();
        Tap("listDateItem/0/btn");
        return fere;
    }

    // The spouses' step of a turn, without the rest of it.
    static void SpousesYear(int years = 1) {
        for (int year = 0; year < years; ++year) {
            Hints().FereHintList.clear();
            Game().ExtraAppointmentEventForEveryYear();
        }
    }
};
