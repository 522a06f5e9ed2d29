/*
 * Draws a property type, stores it with its translated name, and looks up names and emblems by
 * type. Both rolls end in `TakeDraw`, where harmony mode overrides the result.
 */
#include "family/spouses/PropertyBase.h"

#include <array>
#include <random>

#include "engine/Random.h"
#include "family/dating/DateCtrl.h"
#include "foundation/util/Util.h"

namespace {
constexpr std::array kRolledTypes{PropertyType::Heaven, PropertyType::Earth, PropertyType::Man};

// By `PropertyType`.
constexpr std::array kNameKeys{"", "tx_code_heaven", "tx_code_earth", "tx_code_man", "tx_ui_fereHe"};
// Entries must follow the order of the enum, whose value is the index.
constexpr std::array kPictureKeys{"", "fere_property_heaven", "fere_property_earth", "fere_property_man",
                                  "fere_property_harmony"};
}  // namespace

void PropertyBase::RollType() {
    TakeDraw(static_cast<unsigned>(Random::Index(kRolledTypes.size())));
}

// The same seed gives the same draw, so the type can be reproduced.
void PropertyBase::RollType(int randomSeed) {
    TakeDraw(static_cast<unsigned>(std::mt19937(static_cast<unsigned>(randomSeed))()));
}

// The remainder picks the type: a draw of 5 leaves 2, which is Man. Without a `DateCtrl`, harmony
// counts as off.
void PropertyBase::TakeDraw(unsigned draw) {
    const bool harmony = DateCtrl::instance && DateCtrl::instance->tag_harmoney;
    SetPropertyType(harmony ? PropertyType::Harmoney : kRolledTypes[draw % kRolledTypes.size()]);
}

void PropertyBase::SetPropertyType(PropertyType pType) {
    type = pType;
    name = GetPropertyName(pType);
}

std::string PropertyBase::GetPropertyName(PropertyType propertyType) {
    if (propertyType == PropertyType::None) return {};
    return Util::ToLanguageText(kNameKeys.at(static_cast<std::size_t>(propertyType)));
}

std::string PropertyBase::GetPropertyPicture(PropertyType propertyType) {
    if (propertyType == PropertyType::None) return {};
    return Util::ToLanguageImg(kPictureKeys.at(static_cast<std::size_t>(propertyType)));
}
