/*
 * Tests how the making of views and queued calls are spread over frames. Two kinds of work are
 * used: QML views, which an incubator builds piece by piece, and named methods queued on objects,
 * which append a letter to a shared string so that the order can be read back. StartFrame opens a
 * new allowance, and the tests use it up by busy waiting, so they depend on real elapsed time.
 * Pacing keeps its state across calls, which is why the tests end with nothing left waiting.
 */
#include "platform/window/Pacing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <functional>
#include <string>

namespace pacing = platform::pacing;

namespace {

// Stands in for a view or a picture that waits: it notes its name when it is made, and may take its time.
class Maker : public QObject {
    Q_OBJECT

public:
    Maker(std::string& made, char name, int milliseconds = 0) : made_(made), name_(name), milliseconds_(milliseconds) {}

    std::function<void()> then;

    Q_INVOKABLE void make();

private:
    std::string& made_;
    char name_;
    int milliseconds_;
};

// Spins until the clock has moved on, so that the time is surely used up within the current frame.
void Spend(int milliseconds) {
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < milliseconds) {
    }
}

void Maker::make() {
    Spend(milliseconds_);
    made_ += name_;
    if (then) then();
}

// A view of thirty parts, each of which takes a millisecond to make.
QByteArray LargeView() {
    QByteArray parts;
    for (int part = 0; part < 30; ++part) {
        if (!parts.isEmpty()) parts += ",";
        parts +=
            "QtObject { property int made: { const start = Date.now(); while (Date.now() - start < 1); return 1 } }";
    }
    return "import QtQml\nQtObject { property list<QtObject> parts: [" + parts + "] }";
}

// The engine needs an application, which is kept for the other tests.
bool MakeApplication() {
    // Static, because QCoreApplication keeps a reference to the count and the pointer to the
    // arguments for as long as it lives.
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    return true;
}

class LargeViews : public ::testing::Test {
protected:
    LargeViews() {
        // The engine's incubation must be taken over before Begin creates a view, or the view
        // would not be made under the frame's allowance.
        pacing::TakeOverIncubation(engine_);
        component_.setData(LargeView(), QUrl());
    }

    void Begin(QQmlIncubator& view) { component_.create(view); }

private:
    // Declared before the engine, as members are initialised in order of declaration and the
    // application has to exist first.
    bool made_ = MakeApplication();
    QQmlEngine engine_;
    QQmlComponent component_{&engine_};
};

}  // namespace

TEST_F(LargeViews, AreMadeASliceAFrameAndWhatWaitsComesAfterThem) {
    std::string made;
    Maker after(made, 'a');
    QQmlIncubator view(QQmlIncubator::Asynchronous);
    pacing::StartFrame();
    Begin(view);
    EXPECT_FALSE(pacing::MayBegin());  // one view at a time
    pacing::Later(&after, "make");

    int frames = 0;
    // The rest of the opening frame is spent before the first check. The limit of 30 makes a view
    // that never gets ready fail the test rather than hang it.
    for (pacing::SpendTheRest(); !view.isReady() && frames < 30; ++frames) {
        EXPECT_EQ(made, "");
        EXPECT_TRUE(pacing::Waiting());
        pacing::StartFrame();
    }
    EXPECT_TRUE(view.isReady());
    EXPECT_GE(frames, 2);
    // Thirty parts of at least a millisecond each: 2 frames or more show that the work was split,
    // and 15 or fewer that a frame makes two parts or more on average.
    EXPECT_LE(frames, 15);
    pacing::StartFrame();
    EXPECT_EQ(made, "a");
    EXPECT_FALSE(pacing::Waiting());
    // The finished object belongs to whoever started the incubator.
    delete view.object();
}

TEST_F(LargeViews, AreMadeWholeWhenUnhurried) {
    QQmlIncubator view(QQmlIncubator::Asynchronous);
    Begin(view);
    EXPECT_TRUE(pacing::Waiting());
    {
        const pacing::Unhurried unhurried;
        EXPECT_TRUE(view.isReady());
    }
    EXPECT_FALSE(pacing::Waiting());
    delete view.object();
}

TEST(Pacing, WhatDoesNotFitIntoAFrameIsMadeInTheNextInOrder) {
    std::string made;
    Maker quick(made, 'a'), slow(made, 'b', 9), last(made, 'c');
    pacing::StartFrame();
    EXPECT_TRUE(pacing::MayMake());
    {
        const pacing::Spending spending;  // a sync that takes the whole allowance
        Spend(9);
        EXPECT_FALSE(pacing::MayMake());
    }
    auto* gone = new Maker(made, 'x');
    for (QObject* maker : std::initializer_list<QObject*>{&quick, gone, &slow, &last}) pacing::Later(maker, "make");
    // A queued call must not outlive its object: no 'x' may turn up in the string.
    delete gone;
    EXPECT_TRUE(pacing::Waiting());

    pacing::StartFrame();
    // 'a' takes no time and 'b' is begun, but its 9 ms use up the frame, so 'c' is left for the
    // next one.
    EXPECT_EQ(made, "ab");
    EXPECT_TRUE(pacing::Waiting());
    pacing::StartFrame();
    EXPECT_EQ(made, "abc");
    EXPECT_FALSE(pacing::Waiting());
}

TEST(Pacing, UnhurriedMakesAllThatWaitsAndWhatThatAsksFor) {
    std::string made;
    Maker first(made, 'a'), asked(made, 'b');
    // Runs inside the first call, so the second is queued while the queue is already being worked
    // off.
    first.then = [&] { pacing::Later(&asked, "make"); };
    pacing::StartFrame();
    pacing::Later(&first, "make");
    {
        const pacing::Unhurried unhurried;
        EXPECT_EQ(made, "ab");
        EXPECT_FALSE(pacing::Waiting());
        const pacing::Spending spending;
        Spend(9);
        EXPECT_TRUE(pacing::MayMake());
    }
    EXPECT_FALSE(pacing::MayMake());  // what it spent still counts against the frame
}

#include "PacingTest.moc"
