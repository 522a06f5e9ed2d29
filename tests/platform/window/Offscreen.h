#pragma once

#include <QGuiApplication>
#include <QQuickWindow>

// The application for windows off the screen, drawn with the software renderer as the game draws. It lives no longer
// than its test, so that it has let go of its fonts when the process ends.
class OffscreenApplication {
public:
    OffscreenApplication() : application_(Prepared(), argv_) {}

private:
    static int& Prepared() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        static int argc = 1;
        return argc;
    }

    static inline char name_[] = "platform_tests";
    static inline char* argv_[] = {name_, nullptr};
    QGuiApplication application_;
};
