// Loaded into a Qt program with LD_PRELOAD by the benchmark. TAV_BENCH_PROBE selects what it does:
//
//   shown      ends the program as soon as its first window has been shown and painted;
//              the benchmark times the process from its start to its end.
//   calculate  on the desktop program: when the main menu is shown it opens the unit-cooler
//              screen; when that is shown it clicks Calculate and prints the milliseconds from
//              the click until the selection list is shown and painted, wall-clock and CPU time
//              of the process, then ends the program.
//
// It ends the program with _exit, so that no teardown is timed.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <unistd.h>
#include <cstdio>
#include <ctime>

namespace {

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

QString widgetNameOf(QWindow* window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget->objectName();
    }
    return {};
}

QWidget* screen(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

void clickLater(const QString& screenName, const QString& buttonName, QElapsedTimer* timer,
                double* cpuStart) {
    QTimer::singleShot(0, [=] {
        QWidget* owner = screen(screenName);
        auto* button = owner ? owner->findChild<QAbstractButton*>(buttonName) : nullptr;
        if (!button) {
            std::fprintf(stderr, "probe: no %s on %s\n", qPrintable(buttonName),
                         qPrintable(screenName));
            _exit(90);
        }
        if (timer) {
            timer->start();
            *cpuStart = cpuMilliseconds();
        }
        button->click();
    });
}

void endLater(const char* line) {
    const QByteArray text(line);
    QTimer::singleShot(0, [text] {
        std::fputs(text.constData(), stdout);
        std::fflush(stdout);
        _exit(0);
    });
}

class Probe final : public QObject {
public:
    explicit Probe(QByteArray mode) : m_mode(std::move(mode)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        if (m_mode == "shown") {
            if (!m_done)
                endLater("shown\n");
            m_done = true;
            return false;
        }
        const QString name = widgetNameOf(window);
        if (name == QLatin1String("Form1") && m_step == 0) {
            m_step = 1;
            clickLater(QStringLiteral("Form1"), QStringLiteral("CmdEvaporator"), nullptr, nullptr);
        } else if (name == QLatin1String("Form2") && m_step == 1) {
            m_step = 2;
            clickLater(QStringLiteral("Form2"), QStringLiteral("Command3"), &m_timer, &m_cpuStart);
        } else if (name == QLatin1String("Form6") && m_step == 2) {
            m_step = 3;
            const QByteArray line = QByteArray::number(m_timer.nsecsElapsed() / 1e6, 'f', 2) + ' ' +
                                    QByteArray::number(cpuMilliseconds() - m_cpuStart, 'f', 2) +
                                    '\n';
            endLater(line.constData());
        }
        return false;
    }

private:
    QByteArray m_mode;
    bool m_done = false;
    int m_step = 0;
    QElapsedTimer m_timer;
    double m_cpuStart = 0;
};

void installProbe() {
    const QByteArray mode = qgetenv("TAV_BENCH_PROBE");
    if (mode.isEmpty())
        return;
    QCoreApplication::instance()->installEventFilter(new Probe(mode));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
