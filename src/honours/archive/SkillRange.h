#pragma once

#include <string>

#include "engine/Format.h"

// The values of one skill parameter at its several levels, written "10/15/20".
class SkillRange {
public:
    void Add(const std::string& value) { joined += (joined.empty() ? "" : "/") + value; }

    // Puts them in place of every "{index}" of a description.
    void FillInto(std::string& description, int index) const {
        const std::string placeholder = "{" + ToText(index) + "}";
        for (auto at = description.find(placeholder); at != std::string::npos;
             at = description.find(placeholder, at + joined.size())) {
            description.replace(at, placeholder.size(), joined);
        }
    }

private:
    std::string joined;
};
