// tav-catalogue: checks, builds, compares and exports the product database.
//
//   tav-catalogue check [--evaporators E.csv] [--condensers C.csv] [--pictures DIR] [FILE.db]
//   tav-catalogue build --evaporators E.csv --condensers C.csv -o FILE.db
//   tav-catalogue diff OLD.db NEW.db [--json]
//   tav-catalogue export FILE.db DIR
//   tav-catalogue help [COMMAND]

#include "CatalogueTool.h"

#include <QCoreApplication>
#include <QFile>

#include <clocale>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("TAV"));
    QCoreApplication::setApplicationName(QStringLiteral("TAV"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAV_VERSION));
    QFile out;
    QFile err;
    // On the descriptors, not the C streams: a write that fails (a full disk under standard
    // output) fails at once, not later in a buffer that nobody checks.
    if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !err.open(fileno(stderr), QIODevice::WriteOnly | QIODevice::Unbuffered))
        return tav::catalogue::kFileError;
    return tav::catalogue::runCatalogueTool(QCoreApplication::arguments(), out, err);
}
