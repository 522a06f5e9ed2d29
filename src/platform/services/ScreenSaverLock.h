/*
 * Asks the desktop over the session bus to hold its screen saver back, and keeps the cookie from
 * the reply, which the later release has to name.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <optional>

namespace platform {

// Keeps the desktop's screen saver away, on desktops that offer this. The desktop lets go when the program ends.
class ScreenSaverLock {
public:
    void Hold(bool hold) {
        // Repeating the current state sends nothing, so at most one cookie is held.
        if (hold == cookie_.has_value() || !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
        if (hold) {
            // A failed call gives 0, which is stored as well, so a desktop without the service is
            // not asked again at each Hold(true).
            cookie_ = QDBusReply<uint>(Call("Inhibit", {QGuiApplication::applicationName(), "playing"})).value();
        } else {
            Call("UnInhibit", {*std::exchange(cookie_, std::nullopt)});
        }
    }

private:
    static QDBusMessage Call(const QString& method, const QVariantList& arguments) {
        constexpr int kPatienceMilliseconds = 200;
        const QString service = "org.freedesktop.ScreenSaver";
        QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
        call.setArguments(arguments);
        // Blocks the calling thread, for 200 ms at most.
        return QDBusConnection::sessionBus().call(call, QDBus::Block, kPatienceMilliseconds);
    }

    std::optional<uint> cookie_;
};

}  // namespace platform
