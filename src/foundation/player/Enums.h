#pragma once

// The small enumerations that most areas share. `Sex` and `Time_Day` are saved by value.

enum class Sex { None, Male, Female };

// Monday to Sunday.
enum class Time_Day { None, D1, D2, D3, D4, D5, D6, D7 };

// The scenarios. S5 to S7 are reserved.
enum class Drama_Season { None, S1, S2, S3, S4, S5, S6, S7 };

// The four callings, of children and of businesses.
enum class ChildPropertyType { None, Scholar, Farmer, Artisan, Merchant };

enum class SceneType { None, Main, Game, Loading };

// `Boom` is a breakdown.
enum class MoodState { None, Boom, Down, Normal, High };
