#pragma once

#include "Screen.h"

namespace tav::test {

// A screen stood in for by one with its caption and the two flags every screen of the flow may
// publish (the path flag F2 and modeltest), both 0 at start, and nothing else.
class StandInScreen final : public Screen {
    Q_OBJECT
    Q_PROPERTY(int F2 MEMBER m_f2)
    Q_PROPERTY(int modeltest MEMBER m_modeltest)

public:
    explicit StandInScreen(const QString& name);

private:
    int m_f2 = 0;
    int m_modeltest = 0;
};

}  // namespace tav::test
