#include "QtStart.h"

#include "TerminalText.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace fwqt {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;
// The platform names given that are not plain ASCII (see asGiven).
std::vector<QByteArray> givenPlatformNames;

// Where the cause is cut: Qt's messages about the platform plugins (a plugin name, a display, the
// plugin folder) stay whole, and a DISPLAY or QT_QPA_PLATFORM of any length gives a short line.
constexpr std::size_t causeCharacters = 200;

// Qt's lines in one: runs of white space, line breaks included, become one blank.
QString oneLine(const QString& text) {
    return text.simplified();
}

// The cause Qt gave: its first message about the platform plugins, else the fatal message's
// first sentence.
QString cause(const QString& fatal) {
    for (const HeldMessage& m : heldMessages)
        if (m.category.startsWith("qt.qpa") && m.type != QtDebugMsg && m.type != QtInfoMsg) {
            const QString text = oneLine(m.text);
            if (!text.isEmpty()) return text;
        }
    const QString text = oneLine(fatal);
    const qsizetype end = text.indexOf(QLatin1Char('.'));
    return end < 0 ? text : text.left(end);
}

// Notes the names QT_QPA_PLATFORM and a -platform argument give: lists of names joined by ";",
// each name followed by arguments after ":".
void notePlatformNames(int argc, char** argv) {
    QList<QByteArray> lists{qgetenv("QT_QPA_PLATFORM")};
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            lists.push_back(argv[i + 1]);
    givenPlatformNames.clear();
    for (QByteArray list : lists)
        for (const QByteArray& name : list.replace(':', ';').split(';'))
            if (std::any_of(name.begin(), name.end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                givenPlatformNames.push_back(name);
}

// Qt reads a platform name as Latin-1 and quotes it lower-cased in its messages, so a name given
// in UTF-8 would come out garbled. `text` in UTF-8, with each such quoted name as it was given.
std::string asGiven(const QString& text) {
    std::string out = text.toStdString();
    for (const QByteArray& name : givenPlatformNames) {
        const std::string misread =
            oneLine(QLatin1Char('"') + QString::fromLatin1(name).toLower() + QLatin1Char('"'))
                .toStdString();
        const std::string given = '"' + name.toStdString() + '"';
        for (std::size_t at = out.find(misread); at != std::string::npos;
             at = out.find(misread, at + given.size()))
            out.replace(at, misread.size(), given);
    }
    return out;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> lock(heldMutex);
    if (type == QtFatalMsg) {
        // Qt aborts once this returns; nothing of the half-built application is worth unwinding.
        // The cause echoes the environment: cut, and nothing that steers a terminal left raw.
        const std::string line = "Cannot open a window: no window system is available (" +
                                 fw::echoText(asGiven(cause(text)), causeCharacters) + ")\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back(
        {type, QByteArray(context.category ? context.category : "default"), text});
}

void logAgain(const HeldMessage& m) {
    const QMessageLogger logger(nullptr, 0, nullptr, m.category.constData());
    switch (m.type) {
    case QtDebugMsg:
        logger.debug().noquote() << m.text;
        break;
    case QtInfoMsg:
        logger.info().noquote() << m.text;
        break;
    case QtWarningMsg:
        logger.warning().noquote() << m.text;
        break;
    default:
        logger.critical().noquote() << m.text;
        break;
    }
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    notePlatformNames(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> lock(heldMutex);
        held.swap(heldMessages);
    }
    for (const HeldMessage& m : held)
        logAgain(m);
    return app;
}

} // namespace fwqt
