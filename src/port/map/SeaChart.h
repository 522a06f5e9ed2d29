#pragma once

#include <array>
#include <string>

#include "foundation/tables/AbstractDBModel.h"
#include "foundation/tables/AbstractEntity.h"

// The fixed geography of the port: its eight harbours and the routes between them.

enum class PortName { None, Port_01, Port_02, Port_03, Port_04, Port_05, Port_06, Port_07, Port_08 };

// A place on the chart, which is 540 by 680 units.
struct SeaPoint {
    double x = 0;
    double y = 0;
};

struct HookPort : AbstractEntity {
    PortName Name() const { return static_cast<PortName>(ID); }

    std::string title;
    std::string picture;
    SeaPoint town;
    SeaPoint berth;
    bool alwaysOpen = false;
};

class HookPortDBModel : public AbstractDBModel<HookPortDBModel, HookPort> {
public:
    static constexpr auto FileName = "Hook/HookPort.data";
    static HookPort MakeEntity(const GameDataTableParser& row);
};

// A route: one cubic curve from berth to berth.
struct HookLine : AbstractEntity {
    // The place and the direction at a progress from 0 to 1.
    SeaPoint PointAt(double progress) const;
    SeaPoint VelocityAt(double progress) const;
    // The sailing distance that a whole unit of progress would cover at the pace of that place.
    double PaceAt(double progress) const;

    PortName start_Port = PortName::None;
    PortName end_Port = PortName::None;
    std::array<SeaPoint, 4> curve;
    int line_distance = 0;
};

class HookLineDBModel : public AbstractDBModel<HookLineDBModel, HookLine> {
public:
    static constexpr auto FileName = "Hook/HookLine.data";
    static HookLine MakeEntity(const GameDataTableParser& row);
};
