#include "QtMessages.h"

#include <QFile>
#include <QtGlobal>

#include <cstdio>

namespace tav::qtMessages {

namespace {

constexpr char kRuntimeFolder[] = "XDG_RUNTIME_DIR";

// A fatal message ends the program: that one is told.
void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg)
        std::fputs(qPrintable(text + u'\n'), stderr);
}

}  // namespace

void keepOffStandardError() {
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qInstallMessageHandler(dropMessage);
}

StartupRuntimeFolder::StartupRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty(kRuntimeFolder))
        return;
    // Made readable by the owner only, as a runtime folder must be.
    m_folder = std::make_unique<QTemporaryDir>();
    if (m_folder->isValid())
        qputenv(kRuntimeFolder, QFile::encodeName(m_folder->path()));
    else
        m_folder.reset();
}

StartupRuntimeFolder::~StartupRuntimeFolder() {
    if (m_folder)
        qunsetenv(kRuntimeFolder);
}

}  // namespace tav::qtMessages
