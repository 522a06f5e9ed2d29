/*
 * Builds the harbours and routes from their tables and evaluates the routes' cubic Bézier curves.
 * A route takes its end points from the berths of two harbours and its middle ones from its own
 * row, so the harbour table has to hold both ports. PointAt then measures the finished curve for
 * line_distance, while VelocityAt and PaceAt give the direction and pace along it.
 */
#include "port/map/SeaChart.h"

#include <algorithm>
#include <cmath>

#include "engine/Numbers.h"

namespace {

constexpr double kDistancePerChartUnit = 3;
constexpr int kLengthSteps = 4;

double DistanceOf(double x, double y) {
    return std::sqrt(x * x + y * y) * kDistancePerChartUnit;
}

// The weights need not add up to 1: those of PointAt do, while those of VelocityAt add up to 0.
SeaPoint Blend(const std::array<SeaPoint, 4>& points, const std::array<double, 4>& weights) {
    SeaPoint sum;
    for (std::size_t i = 0; i < points.size(); ++i) {
        sum.x += points[i].x * weights[i];
        sum.y += points[i].y * weights[i];
    }
    return sum;
}

SeaPoint ReadPoint(const GameDataTableParser& row, const std::string& name) {
    return {row.Double(name + "X"), row.Double(name + "Y")};
}

}  // namespace

HookPort HookPortDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.title = row.Text("title"),
            .picture = row.Text("picture"),
            .town = ReadPoint(row, "town"),
            .berth = ReadPoint(row, "berth"),
            .alwaysOpen = row.Bool("alwaysOpen")};
}

SeaPoint HookLine::PointAt(double progress) const {
    const double t = std::clamp(progress, 0.0, 1.0);
    const double s = 1 - t;
    // Halfway, the weights are 0.125, 0.375, 0.375 and 0.125; at 0 and 1 only a berth counts.
    return Blend(curve, {s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t});
}

SeaPoint HookLine::VelocityAt(double progress) const {
    const double t = std::clamp(progress, 0.0, 1.0);
    const double s = 1 - t;
    return Blend(curve, {-3 * s * s, 3 * s * (s - 2 * t), 3 * t * (2 * s - t), 3 * t * t});
}

double HookLine::PaceAt(double progress) const {
    const SeaPoint velocity = VelocityAt(progress);
    return DistanceOf(velocity.x, velocity.y);
}

HookLine HookLineDBModel::MakeEntity(const GameDataTableParser& row) {
    const HookPort& start = *HookPortDBModel::Instance().Get(row.Int("start_Port"));
    const HookPort& end = *HookPortDBModel::Instance().Get(row.Int("end_Port"));
    HookLine line{.start_Port = start.Name(),
                  .end_Port = end.Name(),
                  .curve = {start.berth, ReadPoint(row, "out"), ReadPoint(row, "in"), end.berth}};
    double length = 0;
    // Four straight chords stand in for the curve, so a bent route measures slightly short. The
    // sum then loses its fraction: 299.9 becomes 299.
    for (int step = 0; step < kLengthSteps; ++step) {
        const SeaPoint from = line.PointAt(static_cast<double>(step) / kLengthSteps);
        const SeaPoint to = line.PointAt(static_cast<double>(step + 1) / kLengthSteps);
        length += DistanceOf(to.x - from.x, to.y - from.y);
    }
    line.line_distance = TruncateToInt(length);
    return line;
}
