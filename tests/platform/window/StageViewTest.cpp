#include <QAnimationDriver>
#include <QCoreApplication>
#include <QImage>

#include "Offscreen.h"
#include "engine/Panel.h"
#include "engine/Widgets.h"
#include "platform/window/GameWindow.h"
#include "support/EngineTest.h"

namespace {

// The views' animations, on a clock of the test's own.
class AnimationClock : public QAnimationDriver {
public:
    qint64 elapsed() const override { return milliseconds_; }
    void Step(qint64 milliseconds) {
        milliseconds_ += milliseconds;
        advance();
    }

private:
    qint64 milliseconds_ = 0;
};

// A popup of the game's, as it stands in the game's own window.
class Popup : public ui::Dialog {
public:
    Popup(ui::Node* parent, std::string name) : Dialog(parent, std::move(name), ui::View{"TextBox"}) {}

    ui::Text text{this, "text"};
    ui::Button btnClose{this, "btnClose", [] {}};
};

class StageViewTest : public EngineTest {
protected:
    static constexpr QPoint kCorner{4, 4};

    StageViewTest() {
        clock_.install();
        window_.View().resize(540, 960);
        window_.View().show();
    }
    ~StageViewTest() override { clock_.uninstall(); }

    // A frame of the game and of the window; the animations stand still.
    void Frame() {
        Frames();
        window_.Sync();
        QCoreApplication::processEvents();  // where animations are started
        window_.View().grabWindow();
    }
    // Frames until whatever came or went has done so, its animations too.
    void Settle() {
        for (int frame = 0; frame < 30; ++frame) {
            Frame();
            clock_.Step(20);
        }
    }
    // Frames until the popup has come in, while its animations stand still.
    void ComeIn() {
        for (int frame = 0; frame < 100 && !CameIn(); ++frame) Frame();
        ASSERT_TRUE(CameIn());
    }
    bool CameIn() {
        const QQuickItem* slot = window_.GetBridge().PartOf(popup)->DrawnItem();
        return slot && slot->property("arrived").toBool();
    }

    // A pixel in a corner that the popup's scrim darkens, as the window draws it and in a picture of the window.
    QRgb Drawn() { return window_.View().grabWindow().pixel(kCorner); }
    QRgb Pictured() { return QImage::fromData(QByteArray::fromStdString(window_.Capture())).pixel(kCorner); }

    Popup& popup = Spawn<Popup>("popup");

private:
    OffscreenApplication application_;
    AnimationClock clock_;
    platform::GameWindow window_{
        runtime,
        {[](const std::string& key) { return key; }, [](const std::string& /*key*/) { return std::string(); }}};
};

TEST_F(StageViewTest, ANewPopupIsThereAtOnceAndAPictureShowsOneThatComesBackAsItStandsOnceItHasFadedIn) {
    popup.SetActive(true);
    ComeIn();
    const QRgb open = Drawn();
    popup.SetActive(false);
    Settle();
    const QRgb closed = Drawn();
    ASSERT_NE(open, closed);

    popup.SetActive(true);
    ComeIn();
    ASSERT_EQ(Drawn(), closed);  // its fade has begun, and no animation has stepped since
    EXPECT_EQ(Pictured(), open);
    EXPECT_EQ(Drawn(), open);  // the fade ended for the picture
}

}  // namespace
