#include "QuietQt.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace quendral {
namespace {

void CriticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void KeepQtQuiet()
{
    if (qEnvironmentVariableIntValue("QUENDRAL_QT_MESSAGES") == 1)
        return;
    qInstallMessageHandler(CriticalOnly);
}

} // namespace quendral
