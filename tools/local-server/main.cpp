#include <pthread.h>
#include <sys/stat.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <csignal>
#include <iostream>

#include "LocalServer.h"

namespace {

// How long an ending server may take to answer the writes that wait, on a slow disk too.
constexpr std::chrono::seconds kMostToFinish{5};

std::uint16_t Number(const QCommandLineParser& parser, const QString& option) {
    bool valid = false;
    const std::uint16_t number = parser.value(option).toUShort(&valid);
    if (!valid) throw std::invalid_argument("--" + option.toStdString() + " takes a number");
    return number;
}

server::Settings ReadSettings(const QCoreApplication& application) {
    server::Settings settings;
    const QString home = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the online services of Ledger of Years, on 127.0.0.1.");
    parser.addHelpOption();
    parser.addOptions({
        {"data", "Where accounts and rank lists are kept.", "DIR", home},
        {"game-port", "The game server's port; 0 takes a free one.", "PORT", QString::number(settings.gamePort)},
        {"web-port", "The web services' port; 0 takes a free one.", "PORT", QString::number(settings.webPort)},
        {"season", "The current season of ranked play.", "N", QString::number(settings.season)},
        {"latest-version", "The version to announce.", "A.B.C", QString::fromStdString(settings.latestVersion)},
    });
    // For tests: a disk slower than theirs.
    QCommandLineOption commitDelay("commit-delay", "Makes each commit take so much longer.", "MS", "0");
    commitDelay.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(commitDelay);
    parser.process(application);

    // Every cloud copy and the passwords' hashes are in there: the folder and all that the server writes in it are
    // its owner's alone.
    ::umask(S_IRWXG | S_IRWXO);
    const QDir folder(parser.value("data"));
    folder.mkpath(".");
    ::chmod(folder.path().toLocal8Bit().constData(), S_IRWXU);
    settings.databasePath = folder.filePath("server.sqlite").toStdString();
    settings.gamePort = Number(parser, "game-port");
    settings.webPort = Number(parser, "web-port");
    settings.season = Number(parser, "season");
    settings.latestVersion = parser.value("latest-version").toStdString();
    settings.commitDelay = std::chrono::milliseconds(Number(parser, "commit-delay"));
    return settings;
}

}  // namespace

int main(int argc, char** argv) try {
    // Taken by this thread alone, where it waits for them below: every thread that the server starts inherits the
    // mask, so that none is ended by them.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("ledger-of-years-server");
    server::LocalServer local(ReadSettings(application));
    std::cout << "listening game=" << local.GamePort() << " web=" << local.WebPort() << std::endl;

    // Asked to end, as ./play does at its end, it answers what waits for the disk first; then the database is closed,
    // which folds its log in.
    int signal = 0;
    sigwait(&ending, &signal);
    local.Finish(kMostToFinish);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "local-server: " << error.what() << '\n';
    return 1;
}
