/*
 * Counts cores from the scheduler's affinity mask on Linux, through Qt elsewhere.
 */
#include "Cores.h"

#include <QThread>

#include <algorithm>

#if defined(Q_OS_LINUX)
#include <sched.h>
#endif

namespace tav {

int usableCores() {
#if defined(Q_OS_LINUX)
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0)
        return std::max(1, CPU_COUNT(&cores));
#endif
    // Linux also gets here when the call fails, as when the kernel's mask outgrows cpu_set_t.
    return std::max(1, QThread::idealThreadCount());
}

}  // namespace tav
