#include "QtStart.h"

#include "TerminalText.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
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

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> lock(heldMutex);
    if (type == QtFatalMsg) {
        // Qt aborts once this returns; nothing of the half-built application is worth unwinding.
        // The cause echoes the environment: cut, and nothing that steers a terminal left raw.
        const std::string shown = fw::echoText(cause(text).toStdString(), causeCharacters);
        const QByteArray line = ("Cannot open a window: no window system is available (" +
                                 QString::fromStdString(shown) + ")\n")
                                    .toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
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
