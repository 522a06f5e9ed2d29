#include "platform/window/Pacing.h"

#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform::pacing {
namespace {

// What a frame may spend on bringing the parts up to date and on making views and pictures. The rules and the
// painting come on top.
constexpr qint64 kAllowanceNanoseconds = 8'000'000;

struct Errand {
    QPointer<QObject> object;
    const char* method;
};

std::vector<Errand> waiting;
qint64 spent = 0;
int depth = 0;
bool finishing = false;
bool running = false;
QElapsedTimer span;

qint64 Spent() {
    return spent + (depth > 0 ? span.nsecsElapsed() : 0);
}

void Run(std::vector<Errand> errands) {
    const bool wasRunning = std::exchange(running, true);
    for (const Errand& errand : errands) {
        if (errand.object) QMetaObject::invokeMethod(errand.object, errand.method);
    }
    running = wasRunning;
}

}  // namespace

Spending::Spending() : outermost_(depth++ == 0) {
    if (outermost_) span.start();
}

Spending::~Spending() {
    --depth;
    if (outermost_) spent += span.nsecsElapsed();
}

void StartFrame() {
    spent = 0;
    if (waiting.empty()) return;
    const Spending spending;  // it starts with nothing spent, so the first errand always runs
    std::vector<Errand> errands = std::exchange(waiting, {});
    for (auto errand = errands.begin(); errand != errands.end(); ++errand) {
        if (!MayMake()) {
            waiting.insert(waiting.begin(), errand, errands.end());
            return;
        }
        Run({*errand});
    }
}

bool MayMake() {
    return finishing || Spent() < kAllowanceNanoseconds;
}

void Later(QObject* object, const char* method) {
    waiting.push_back({object, method});
}

bool Waiting() {
    return std::ranges::any_of(waiting, [](const Errand& errand) { return !errand.object.isNull(); });
}

bool Making() {
    return running || Waiting();
}

bool AllAtOnce() {
    return finishing;
}

Unhurried::Unhurried() : wasUnhurried_(std::exchange(finishing, true)) {
    while (!waiting.empty()) Run(std::exchange(waiting, {}));
}

Unhurried::~Unhurried() {
    finishing = wasUnhurried_;
}

}  // namespace platform::pacing
