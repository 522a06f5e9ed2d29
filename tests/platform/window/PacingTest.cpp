#include "platform/window/Pacing.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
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

}  // namespace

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
    delete gone;
    EXPECT_TRUE(pacing::Waiting());

    pacing::StartFrame();
    EXPECT_EQ(made, "ab");
    EXPECT_TRUE(pacing::Waiting());
    pacing::StartFrame();
    EXPECT_EQ(made, "abc");
    EXPECT_FALSE(pacing::Waiting());
}

TEST(Pacing, UnhurriedMakesAllThatWaitsAndWhatThatAsksFor) {
    std::string made;
    Maker first(made, 'a'), asked(made, 'b');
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
