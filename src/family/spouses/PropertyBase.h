#pragma once

#include <string>

enum class PropertyType { None, Heaven, Earth, Man, Harmoney };

// A spouse's property. Heaven, Earth and Man together make a set, which raises the skills of all three.
class PropertyBase {
public:
    // Each draws Heaven, Earth or Man; in harmony mode the result is Harmony whatever was drawn.
    void RollType();
    void RollType(int randomSeed);

    void SetPropertyType(PropertyType pType);
    PropertyType GetPropertyType() const { return type; }
    static std::string GetPropertyName(PropertyType propertyType);
    // The resource path of its emblem; empty for None.
    static std::string GetPropertyPicture(PropertyType propertyType);

    std::string name;

private:
    void TakeDraw(unsigned draw);

    PropertyType type = PropertyType::None;
};
