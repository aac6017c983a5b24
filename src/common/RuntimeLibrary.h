#pragma once

#include <QLibrary>

namespace tav {

// A function of a library loaded at run time, taken into a pointer of the function's own type;
// false (the pointer null) when the library has no function of that name.
template <class Function>
bool resolveFunction(QLibrary& library, Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(library.resolve(name));
    return function != nullptr;
}

}  // namespace tav
