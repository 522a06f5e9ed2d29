#include "platform/window/Pacing.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <algorithm>
#include <deque>
#include <utility>

namespace platform::pacing {
namespace {

// What a frame may spend on bringing the parts up to date and on making views and pictures. The rules and the
// painting come on top.
constexpr qint64 kAllowanceNanoseconds = 8'000'000;

struct Errand {
    QPointer<QObject> object;
    const char* method;
};

// Makes views a slice at a time, so that one large view is spread over frames as a panel's parts are.
class Incubation : public QQmlIncubationController {
public:
    bool Busy() const { return incubatingObjectCount() > 0; }
};

Incubation incubation;
std::deque<Errand> waiting;
qint64 spent = 0;
int depth = 0;
bool finishing = false;
bool running = false;
QElapsedTimer span;

qint64 Spent() {
    return spent + (depth > 0 ? span.nsecsElapsed() : 0);
}

void Run(const Errand& errand) {
    const bool wasRunning = std::exchange(running, true);
    if (errand.object) QMetaObject::invokeMethod(errand.object, errand.method);
    running = wasRunning;
}

// Goes on with the views that are being made, then with what waits, in order, while the allowance lasts. A view is
// only begun once the one before it is whole.
void MakeWhatWaits() {
    const Spending spending;
    while (MayMake()) {
        if (incubation.Busy()) {
            const qint64 left = finishing ? kAllowanceNanoseconds : kAllowanceNanoseconds - Spent();
            incubation.incubateFor(static_cast<int>(std::max<qint64>(1, left / 1'000'000)));
        } else if (!waiting.empty()) {
            const Errand errand = waiting.front();
            waiting.pop_front();
            Run(errand);
        } else {
            return;
        }
    }
}

}  // namespace

Spending::Spending() : outermost_(depth++ == 0) {
    if (outermost_) span.start();
}

Spending::~Spending() {
    --depth;
    if (outermost_) spent += span.nsecsElapsed();
}

void TakeOverIncubation(QQmlEngine& engine) {
    engine.setIncubationController(&incubation);
}

void StartFrame() {
    spent = 0;
    MakeWhatWaits();  // it starts with nothing spent, so the first errand always runs
}

void SpendTheRest() {
    MakeWhatWaits();
}

bool MayBegin() {
    return MayMake() && !incubation.Busy();
}

bool MayMake() {
    return finishing || Spent() < kAllowanceNanoseconds;
}

void Later(QObject* object, const char* method) {
    waiting.push_back({object, method});
}

bool Waiting() {
    return incubation.Busy() ||
           std::ranges::any_of(waiting, [](const Errand& errand) { return !errand.object.isNull(); });
}

bool Making() {
    return running || Waiting();
}

bool AllAtOnce() {
    return finishing;
}

Unhurried::Unhurried() : wasUnhurried_(std::exchange(finishing, true)) {
    MakeWhatWaits();
}

Unhurried::~Unhurried() {
    finishing = wasUnhurried_;
}

}  // namespace platform::pacing
