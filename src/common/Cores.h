#pragma once

// The cores this process may run on (its CPU affinity, as `taskset` or a container sets it),
// at least 1: more threads than those only wait for each other. QThread::idealThreadCount()
// counts every core of the machine instead.
namespace tav {

int usableCores();

}  // namespace tav
