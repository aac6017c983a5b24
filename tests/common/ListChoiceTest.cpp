// Why a value handed to an input screen could not be entered, in the program's language.

#include "ListChoice.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using tav::test::str;

TEST(NotOffered, NamesTheOptionAndTheValueInTheProgramLanguage) {
    EXPECT_EQ(tav::ui::notOffered(str("refrigerant"), str("R22")),
              str("the refrigerant \"R22\" is not offered on the input screen"));
    const tav::test::ScopedProgramLanguage german(tav::Language::German);
    EXPECT_EQ(tav::ui::notOffered(str("Kältemittel"), str("R22")),
              str("Kältemittel \"R22\" wird in der Eingabemaske nicht angeboten"));
}

}  // namespace
