/*
 * Turns a sound's name into its enumerator, or nothing when none matches.
 */
#include "foundation/sound/SoundType.h"

#include "foundation/util/EnumNames.h"

std::optional<SoundType> ParseSoundType(std::string_view name) {
    return ParseEnum<SoundType>(name);
}
