#pragma once

#include <string>

#include "foundation/sound/SoundCtrl.h"
#include "foundation/tables/AbstractDBModel.h"

// A row of the sound table.
struct Sound : AbstractEntity {
    std::string SoundName;  // a member of `SoundType`, and the name of its clip
};

class SoundDBModel : public AbstractDBModel<SoundDBModel, Sound> {
public:
    static constexpr auto FileName = "Sound.data";
    static Sound MakeEntity(const GameDataTableParser& row) { return {.SoundName = row.Text("SoundName")}; }

    static void Init() { SoundCtrl::Init(); }
    static std::string GetSoundPath(const std::string& soundName) { return "Sound/" + soundName; }
};
