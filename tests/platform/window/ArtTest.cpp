#include "platform/window/Art.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <filesystem>
#include <fstream>

#include "support/Folders.h"

namespace {

TEST(Art, AHiddenPictureLeavesItsPixelsToTheCacheWhichForgetsThemAtAChangeOfScene) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    int argc = 1;
    char name[] = "platform_tests";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    const TemporaryFolder content;
    std::filesystem::create_directory(content.Path() + "/Art");
    std::ofstream(content.Path() + "/Art/square.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 3"><rect width="4" height="3" fill="#b5402f"/></svg>)";
    platform::Art::SetContentFolder(QString::fromStdString(content.Path()));

    QQuickWindow window;
    window.resize(100, 100);
    window.show();
    platform::Art art(window.contentItem());
    art.setProperty("path", "Art/square");
    art.setSize({40, 30});
    constexpr qsizetype kPixels = 40 * 30 * 4;

    ASSERT_FALSE(window.grabWindow().isNull());  // polished and painted
    EXPECT_EQ(platform::Art::SparePictureBytes(), 0);

    art.setVisible(false);
    window.grabWindow();  // its paint node lets go too
    EXPECT_EQ(platform::Art::SparePictureBytes(), kPixels);

    art.setVisible(true);  // back from the cache
    window.grabWindow();
    EXPECT_EQ(platform::Art::SparePictureBytes(), 0);

    art.setVisible(false);
    window.grabWindow();
    platform::Art::ForgetUnshownPictures();
    EXPECT_EQ(platform::Art::SparePictureBytes(), 0);
}

}  // namespace
