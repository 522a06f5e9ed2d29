#include "platform/window/Art.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "Offscreen.h"
#include "engine/App.h"
#include "platform/window/Bridge.h"
#include "platform/window/Pacing.h"
#include "support/EngineTest.h"

namespace {

// A picture of 40 × 30 pixels in a window off the screen, drawn with the software renderer as the game draws.
class ArtTest : public EngineTest {
protected:
    static constexpr qsizetype kPixels = 40 * 30 * 4;

    ArtTest() {
        std::filesystem::create_directory(content_.Path() + "/Art");
        std::ofstream(content_.Path() + "/Art/square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 3"><rect width="4" height="3" fill="#b5402f"/></svg>)";
        platform::Art::SetContentFolder(QString::fromStdString(content_.Path()));
        window_.resize(100, 100);
        window_.show();
        art.setProperty("path", "Art/square");
        art.setSize({40, 30});
    }

    // Polishes and paints the window.
    QImage Paint() { return window_.grabWindow(); }

    // A new frame whose allowance for making pictures is spent.
    static void SpendTheFrame() {
        platform::pacing::StartFrame();
        const platform::pacing::Spending spending;
        std::this_thread::sleep_for(std::chrono::milliseconds(9));
    }

    QQuickItem* Root() { return window_.contentItem(); }

    void ShowThenHide() {
        art.setVisible(true);
        Paint();
        art.setVisible(false);
        Paint();  // its paint node lets go too
    }

private:
    OffscreenApplication application_;
    const TemporaryFolder content_;
    QQuickWindow window_;

protected:
    platform::Art art{window_.contentItem()};
};

TEST_F(ArtTest, AHiddenPictureLeavesItsPixelsToTheCacheAndTakesThemBackWhenShown) {
    Paint();
    EXPECT_EQ(platform::Art::SparePictureBytes(), 0);

    art.setVisible(false);
    Paint();
    EXPECT_EQ(platform::Art::SparePictureBytes(), kPixels);

    art.setVisible(true);
    Paint();
    EXPECT_EQ(platform::Art::SparePictureBytes(), 0);
}

TEST_F(ArtTest, AChangeOfSceneLetsGoOfThePicturesThatNoItemShows) {
    runtime.AddScene("First", [](ui::Node& /*scene*/) {});
    runtime.AddScene("Second", [](ui::Node& /*scene*/) {});
    platform::Bridge bridge(runtime, {});
    Scenes::Load("First");
    Frames();
    bridge.Sync();
    bridge.Sync();
    ShowThenHide();
    Frames();
    bridge.Sync();
    EXPECT_EQ(platform::Art::SparePictureBytes(), kPixels);  // kept while the scene lasts

    Scenes::Load("Second");
    Frames(2);
    bridge.Sync();
    bridge.Sync();  // once the views of the first scene are gone
    EXPECT_EQ(platform::Art::SparePictureBytes(), 0);
}

TEST_F(ArtTest, TheAllowanceForHiddenPicturesHoldsAsSoonAsTheirPaintNodesLetGo) {
    constexpr qsizetype kLarge = 1024 * 512 * 4;  // two of them fill the 4 MB
    using Leave = void (*)(platform::Art*);
    const std::pair<const char*, Leave> ways[] = {
        {"hidden", [](platform::Art* item) { item->setVisible(false); }},
        {"gone", [](platform::Art* item) { delete item; }},
        {"drawn anew", [](platform::Art* item) { item->setProperty("mirrored", true); }},
    };
    const platform::pacing::Unhurried unhurried;  // all three in one frame
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        platform::Art::ForgetUnshownPictures();
        std::vector<platform::Art*> large;
        for (int i = 0; i < 3; ++i) {
            auto* item = large.emplace_back(new platform::Art(Root()));
            item->setProperty("path", "Art/square");
            item->setProperty("tint", QString("#%1%1%1").arg(i));  // three pictures, not one
            item->setSize({1024, 512});
        }
        Paint();
        ASSERT_EQ(platform::Art::SparePictureBytes(), 0);

        for (platform::Art* item : large) leave(item);
        Paint();
        EXPECT_EQ(platform::Art::SparePictureBytes(), 2 * kLarge);
    }
}

TEST_F(ArtTest, APictureThatComesBackAfterTheCacheLetGoIsDrawnInAFrameWithNoTimeLeft) {
    const QColor red("#b5402f");
    ShowThenHide();
    platform::Art::ForgetUnshownPictures();
    ASSERT_EQ(platform::Art::SparePictureBytes(), 0);

    SpendTheFrame();
    art.setVisible(true);
    EXPECT_EQ(Paint().pixelColor(20, 15), red);

    // Out of sight, as in a sheet that has not come in yet, it waits all the same.
    ShowThenHide();
    platform::Art::ForgetUnshownPictures();
    art.setX(200);
    SpendTheFrame();
    art.setVisible(true);
    Paint();
    EXPECT_TRUE(platform::pacing::Waiting());

    // A picture shown for the first time waits for a later frame, as a panel's first opening is spread over frames.
    platform::Art fresh(Root());
    fresh.setProperty("path", "Art/square");
    fresh.setProperty("tint", "#ffffff");  // a picture of its own, drawn as red
    fresh.setSize({40, 30});
    fresh.setX(50);
    SpendTheFrame();
    EXPECT_NE(Paint().pixelColor(70, 15), red);
    platform::pacing::StartFrame();
    EXPECT_EQ(Paint().pixelColor(70, 15), red);
}

}  // namespace
