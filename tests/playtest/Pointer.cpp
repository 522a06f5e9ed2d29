#include "Pointer.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <filesystem>

#include "Stopwatch.h"
#include "app/Game.h"
#include "engine/Time.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Pacing.h"

namespace {

class GameClockDriver : public QAnimationDriver {
public:
    qint64 elapsed() const override { return Milliseconds() - started_; }

private:
    static qint64 Milliseconds() { return static_cast<qint64>(Time::RealTime() * 1000); }

    void start() override {
        started_ = Milliseconds();
        QAnimationDriver::start();
    }

    qint64 started_ = 0;
};

void Polish(QQuickItem& item) {
    if (!item.isVisible()) return;
    item.ensurePolished();
    for (QQuickItem* child : item.childItems()) Polish(*child);
    item.ensurePolished();
}

}  // namespace

struct Pointer::Window : platform::GameWindow {
    using GameWindow::GameWindow;

    // The middle of what draws the control, once it is in sight. What waits is made first, as a player waits for a
    // sheet to come in before using it.
    QPointF Aim(ui::Control& control) {
        if (platform::pacing::Waiting()) Finish();
        QQuickItem* item = DrawnItem(control);
        if (!item) throw std::runtime_error("no view draws " + control.Path());
        platform::Bridge::reveal(item);
        return item->mapToScene(item->boundingRect().center());
    }

    void Send(QEvent::Type type, QPointF at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QGuiApplication::sendEvent(&View(), &event);
    }

    void Stroke(QPointF from, QPointF to) {
        Send(QEvent::MouseButtonPress, from);
        if (to != from) Send(QEvent::MouseMove, to);
        Send(QEvent::MouseButtonRelease, to);
    }

    template <typename Gesture>
    void Deliver(ui::Control& control, Gesture gesture) {
        const std::string path = control.Path();
        receiver = nullptr;
        const QPointF at = Aim(control);
        const Stopwatch stopwatch;
        gesture(at);
        inputSeconds += stopwatch.Seconds();
        if (receiver != &control) throw std::runtime_error(path + " is covered or off screen in the view");
    }

    // What draws the node, made at once if it is still waiting for a later frame, as a player would wait for it.
    QQuickItem* DrawnItem(ui::Node& node) {
        platform::Part* part = GetBridge().PartOf(node);
        if (!part->DrawnItem()) Finish();
        return part->DrawnItem();
    }

    // Makes what waits for later frames, and counts the time as the next frame's, as input is counted.
    void Finish() {
        const Stopwatch stopwatch;
        while (platform::pacing::Waiting()) {
            const platform::pacing::Unhurried unhurried;
            Advance();
            Polish(*View().contentItem());
        }
        inputSeconds += stopwatch.Seconds();
    }

    void Advance() {
        Sync();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The animations step first, so that a frame paints once, as the game's does, not once before and once after.
        if (driver.isRunning()) driver.advance();
        QCoreApplication::processEvents();
    }

    GameClockDriver driver;
    double inputSeconds = 0;
    const ui::Control* receiver = nullptr;
};

Pointer::Pointer(engine::Runtime& runtime, int height)
    : window_(std::make_unique<Window>(runtime, platform::Language{GameText, GamePicture})) {
    window_->driver.install();
    QObject::connect(&window_->GetBridge(), &platform::Bridge::inputArrived, &window_->View(),
                     [this](ui::Control* control, bool accepted) { window_->receiver = accepted ? control : nullptr; });
    window_->View().resize(540, height);
    window_->View().show();
}

Pointer::~Pointer() {
    window_->driver.uninstall();
}

void Pointer::Draw() {
    window_->Advance();
    Polish(*window_->View().contentItem());
}

void Pointer::Paint() {
    window_->Advance();
    QEvent request(QEvent::UpdateRequest);
    QGuiApplication::sendEvent(&window_->View(), &request);
}

double Pointer::TakeInputSeconds() {
    return std::exchange(window_->inputSeconds, 0);
}

bool Pointer::IsDrawn(ui::Node& node) {
    return window_->DrawnItem(node) != nullptr;
}

platform::Bridge& Pointer::GetBridge() {
    return window_->GetBridge();
}

std::string Pointer::Capture() {
    return window_->Capture();
}

void Pointer::Save(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    window_->Finish();
    const platform::pacing::Unhurried unhurried;
    window_->Sync();  // as a picture of the window is taken: a sheet that is fading in or out stands as it will
    if (!window_->View().grabWindow().save(QString::fromStdString(file)))
        throw std::runtime_error("cannot write " + file);
}

void Pointer::Drag(ui::Control& control, double deltaX, double deltaY) {
    Draw();
    window_->Deliver(control, [&](QPointF at) { window_->Stroke(at, at + QPointF(deltaX, deltaY)); });
}

void Pointer::Type(ui::InputField& field, const std::string& text) {
    Draw();
    if (text == field.GetText()) return;
    window_->Deliver(field, [&](QPointF at) {
        window_->Stroke(at, at);
        QQuickItem* focused = window_->View().activeFocusItem();
        if (!focused) return;
        // As an input method does it: the new text in the place of all that is selected.
        QMetaObject::invokeMethod(focused, "selectAll");
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromStdString(text));
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, {});
        QGuiApplication::sendEvent(focused, text.empty() ? static_cast<QEvent*>(&erase) : &commit);
    });
}
