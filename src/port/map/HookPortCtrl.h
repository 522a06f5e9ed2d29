#pragma once

#include <string>
#include <vector>

#include "port/map/SeaChart.h"

// Which harbours are open, and so which routes can be sailed. The extra ones are remembered by name in `saved`.
class HookPortCtrl {
public:
    // Opens the home harbours, the saved ones, and then others at random up to `extraCount`.
    void Init(std::vector<std::string>& saved, int extraCount);
    // Opens that many more at random, as far as there are any.
    void AddPort(std::vector<std::string>& saved, int count);

    const std::vector<PortName>& OpenPorts() const { return openPort_list; }
    bool IsOpen(PortName port) const;
    bool IsOpen(const HookLine& line) const { return IsOpen(line.start_Port) && IsOpen(line.end_Port); }
    std::vector<const HookLine*> OpenLinesAt(PortName port) const;

private:
    void Open(PortName port);

    std::vector<PortName> openPort_list;
    std::vector<PortName> closePort_list;
};
