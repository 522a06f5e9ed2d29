/*
 * Splits the harbours into an open and a closed list, and moves them from closed to open by saved
 * name or by random draw.
 */
#include "port/map/HookPortCtrl.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/util/EnumNames.h"

// With an extraCount of 5 and three valid saved names, two more are drawn. Saved harbours open
// even beyond extraCount, and AddPort then adds none. Home harbours are struck from `saved`, so
// they use up none of the count.
void HookPortCtrl::Init(std::vector<std::string>& saved, int extraCount) {
    openPort_list.clear();
    closePort_list.clear();
    for (const HookPort& port : HookPortDBModel::Instance().GetList()) {
        (port.alwaysOpen ? openPort_list : closePort_list).push_back(port.Name());
        if (port.alwaysOpen) std::erase(saved, EnumName(port.Name()));
    }
    for (const std::string& name : saved) {
        const PortName port = ParseEnum<PortName>(name).value_or(PortName::None);
        if (port == PortName::None) {
            // An unknown name stays in `saved` but is not counted.
            Log::Warning("港口数据无记录值：" + name);
        } else if (!IsOpen(port)) {
            Open(port);
            --extraCount;
        }
    }
    AddPort(saved, extraCount);
}

void HookPortCtrl::AddPort(std::vector<std::string>& saved, int count) {
    for (; count > 0 && !closePort_list.empty(); --count) {
        // Taken by value, since Open erases it from the list it was drawn from.
        const PortName port = Random::Pick(closePort_list);
        Open(port);
        saved.emplace_back(EnumName(port));
    }
}

// The caller makes sure that the port is not open yet, or it would be listed twice.
void HookPortCtrl::Open(PortName port) {
    std::erase(closePort_list, port);
    openPort_list.push_back(port);
}

bool HookPortCtrl::IsOpen(PortName port) const {
    return std::find(openPort_list.begin(), openPort_list.end(), port) != openPort_list.end();
}

std::vector<const HookLine*> HookPortCtrl::OpenLinesAt(PortName port) const {
    std::vector<const HookLine*> lines;
    for (const HookLine& line : HookLineDBModel::Instance().GetList()) {
        if ((line.start_Port == port || line.end_Port == port) && IsOpen(line)) lines.push_back(&line);
    }
    return lines;
}
