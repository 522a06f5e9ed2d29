#include "platform/window/GameWindow.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QThreadPool>

#include "engine/Runtime.h"
#include "platform/window/Art.h"
#include "platform/window/Pacing.h"

namespace platform {

void GameWindow::ChooseRenderer() {
    // Flat pictures and text need no graphics card, and so no driver can keep the game from starting.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

GameWindow::GameWindow(engine::Runtime& runtime, Language language) : bridge_(runtime, std::move(language)) {
    // The software renderer shares out large fills among the threads of the common pool. For a window this small,
    // waking a thread for every core costs more processor time than the fills; two helpers are enough.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    const QString content = QString::fromStdString(runtime.Platform().contentFolder);
    Art::SetContentFolder(content);
    QGuiApplication::setFont(QFont("LXGW WenKai"));

    qmlRegisterSingletonInstance("Ledger.Engine", 1, 0, "Stage", &bridge_);
    qmlRegisterUncreatableType<Part>("Ledger.Engine", 1, 0, "Part", "parts come from the game");
    qmlRegisterType<Art>("Ledger.Engine", 1, 0, "Art");

    pacing::TakeOverIncubation(*view_.engine());
    view_.setResizeMode(QQuickView::SizeRootObjectToView);
    view_.setSource(QUrl::fromLocalFile(content + "/qml/Ledger/StageView.qml"));
}

std::string GameWindow::Capture() {
    const pacing::Unhurried unhurried;  // the whole panel, with every picture
    Sync();
    QBuffer png;
    view_.grabWindow().convertToFormat(QImage::Format_RGB888).save(&png, "PNG");
    return png.data().toStdString();
}

}  // namespace platform
