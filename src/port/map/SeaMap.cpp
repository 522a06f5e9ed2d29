/*
 * Draws the port's chart from the state that HookCtrl holds. Each update publishes the open routes
 * and the fleet as flat runs of numbers, rebuilt from scratch. Payments take another path: the
 * tripPaid event puts them in needSpawn, and the ShowIncomes routine, which runs from OnShown to
 * OnHidden, lets them out one by one.
 */
#include "port/map/SeaMap.h"

#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/MoneyFormat.h"
#include "foundation/util/Util.h"
#include "port/state/HookCtrl.h"

namespace {

constexpr float kSecondsBetweenLabels = 0.2F;
constexpr std::size_t kMostWaitingLabels = 4;

}  // namespace

SeaMapTown::SeaMapTown(ui::Node* parent, std::string name, const HookPort& port)
    : Panel(parent, std::move(name)), portName(port.Name()) {
    place.SetValues({port.town.x, port.town.y});
    portImg.SetSprite(Util::ToLanguageImg(port.picture));
    title.SetText(Util::ToLanguageText(port.title));
}

void HookGetIncome::Init(SeaPoint position, double income) {
    place.SetValues({position.x, position.y});
    income_text.SetText("+" + MoneyFormat::Default(income));
    m_Animator.Play("HookIncomeItem");
}

SeaMap::SeaMap(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    // Subscribed once for the panel, not at each showing, so payments also arrive while the map is
    // hidden; SpawnIncome drops those.
    HookCtrl::Instance().tripPaid.Subscribe(*this, [this](SeaPoint at, double income) { SpawnIncome(at, income); });
}

void SeaMap::OnShown() {
    // The harbours are fixed, so their rows are made at the first showing and kept.
    if (towns.Empty()) {
        for (const HookPort& port : HookPortDBModel::Instance().GetList()) towns.Add(port);
    }
    StartRoutine(ShowIncomes());
    OnUpdate();
}

void SeaMap::OnHidden() {
    StopAllRoutines();
    // Without this, sums from before the hiding would rise at the next showing.
    needSpawn.clear();
    for (HookGetIncome* label : labels.Rows()) label->m_Animator.Stop();
}

void SeaMap::OnUpdate() {
    const HookCtrl& ctrl = HookCtrl::Instance();
    ShowPorts();
    boosted.SetActive(ctrl.IsBoosted());
    std::vector<double> sails;
    for (const HookShip& ship : ctrl.m_shipCtrl.Ships()) {
        const SeaPoint at = ship.Position();
        sails.insert(sails.end(),
                     {at.x, at.y, ship.Heading(), static_cast<double>(ship.real_count), ship.IsRunning() ? 1.0 : 0.0});
    }
    fleet.SetValues(std::move(sails));
}

void SeaMap::ShowPorts() {
    const HookPortCtrl& ports = HookCtrl::Instance().m_portCtrl;
    for (SeaMapTown* town : towns.Rows()) town->isOpen.SetActive(ports.IsOpen(town->portName));
    std::vector<double> curves;
    for (const HookLine& line : HookLineDBModel::Instance().GetList()) {
        // A closed route adds nothing; an open one adds eight numbers.
        if (!ports.IsOpen(line)) continue;
        for (const SeaPoint& point : line.curve) curves.insert(curves.end(), {point.x, point.y});
    }
    routes.SetValues(std::move(curves));
}

void SeaMap::SpawnIncome(SeaPoint position, double income) {
    if (!IsVisible()) return;
    SoundCtrl::Play(SoundType::HookGetIncome);
    needSpawn.push_back({position, income});
    // The oldest sum gives way to a fifth, so the labels never lag more than about 0.8 s behind
    // the trips.
    if (needSpawn.size() > kMostWaitingLabels) needSpawn.pop_front();
}

Routine SeaMap::ShowIncomes() {
    while (true) {
        // The wait comes before the test, so that an empty queue cannot keep the loop turning
        // without a pause.
        co_await Seconds(kSecondsBetweenLabels);
        if (needSpawn.empty()) continue;
        const std::vector<HookGetIncome*> pool = labels.Rows();
        // A label is added only when all are still playing. At 1.4 s a label and 0.2 s between
        // them, about seven are enough.
        const auto idle = std::find_if(pool.begin(), pool.end(), [](auto* it) { return !it->m_Animator.IsPlaying(); });
        (idle == pool.end() ? labels.Add() : **idle).Init(needSpawn.front().pos, needSpawn.front().income);
        needSpawn.pop_front();
    }
}
