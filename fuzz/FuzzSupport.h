#pragma once

// What every fuzz target shares: the two regional settings the program is checked under, and a
// failed property, which stops the run like a crash so that libFuzzer keeps the input.

#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace tav::fuzz {

inline const QLocale& english() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

inline const QLocale& german() {
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

[[noreturn]] inline void fail(const char* property, const QString& details) {
    std::fprintf(stderr, "\nProperty broken: %s\n  %s\n", property,
                 details.toUtf8().left(2000).constData());
    std::abort();
}

inline void require(bool holds, const char* property, const QString& details) {
    if (!holds)
        fail(property, details);
}

}  // namespace tav::fuzz
