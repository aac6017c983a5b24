// Builds the product database file from its SQL text source: tav-makedb SOURCE.sql OUTPUT.db
// Statements end with ";" at the end of a line; lines starting with "--" are comments.

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>

namespace {

// Works line by line, so a semicolon ends a statement only as the last visible character of a
// line: "a; b;" on one line stays one statement. Blank and "--" lines are dropped even in the
// middle of a statement.
QStringList statementsOf(const QString& source) {
    QStringList statements;
    QString current;
    for (const QString& line : source.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QStringLiteral("--")))
            continue;
        current += line + u'\n';
        if (trimmed.endsWith(u';')) {
            statements.append(current.trimmed());
            current.clear();
        }
    }
    // A last statement without its closing semicolon is still returned.
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

int fail(const QString& text) {
    std::fprintf(stderr, "tav-makedb: %s\n", qPrintable(text));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: tav-makedb SOURCE.sql OUTPUT.db"));

    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(args[1]));
    const QStringList statements = statementsOf(QTextStream(&source).readAll());

    const QString output = args[2];
    // The build goes into a side file, so a failing statement leaves an existing output untouched.
    const QString partial = output + QStringLiteral(".partial");
    // Tables left by an interrupted run would clash with the CREATE statements.
    QFile::remove(partial);
    {
        // The enclosing block destroys db and query before removeDatabase(), which needs the
        // connection to be out of use.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("makedb"));
        db.setDatabaseName(partial);
        if (!db.open())
            return fail(db.lastError().text());
        // One transaction spares SQLite a disk sync per statement.
        db.transaction();
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            if (!query.exec(statement))
                return fail(QStringLiteral("%1\n  in: %2")
                                .arg(query.lastError().text(), statement.left(200)));
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("makedb"));
    // QFile::rename() refuses to overwrite, so the old output has to go first.
    QFile::remove(output);
    if (!QFile::rename(partial, output))
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
