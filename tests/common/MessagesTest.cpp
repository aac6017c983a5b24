/*
 * Checks that showMessage writes to the sink installed at the time of the call, in order, and that
 * a sink replaced by setMessageSink or by the end of a CollectedMessages scope gets nothing more.
 */
#include "Messages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Messages, GoToTheInstalledSinkInOrderAndNullptrRestoresTheDefaultLog) {
    // Kept so that it can be put back: nullptr installs the default log, which need not be the
    // sink this test found.
    tav::MessageSink* previous = &tav::messages();
    tav::MessageLog installed;
    tav::setMessageSink(&installed);
    tav::showMessage(QStringLiteral("No unit in the range."));
    tav::showMessage(QStringLiteral("Risk of frosting! Defrost Recommended!"));

    tav::setMessageSink(nullptr);
    tav::showMessage(QStringLiteral("elsewhere"));
    EXPECT_NE(&tav::messages(), &installed);
    tav::setMessageSink(previous);

    EXPECT_EQ(installed.texts(),
              QStringList({QStringLiteral("No unit in the range."),
                           QStringLiteral("Risk of frosting! Defrost Recommended!")}));
}

TEST(Messages, CollectedMessagesHandsTheSinkBackWhenItEnds) {
    tav::test::CollectedMessages outer;
    {
        tav::test::CollectedMessages inner;
        tav::showMessage(QStringLiteral("inner"));
        EXPECT_EQ(inner.texts(), QStringList{QStringLiteral("inner")});
    }
    tav::showMessage(QStringLiteral("outer"));
    EXPECT_EQ(outer.texts(), QStringList{QStringLiteral("outer")});
}

}  // namespace
