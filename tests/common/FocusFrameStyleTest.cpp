// The focus frame of the application's style: drawn on the control that has the focus, in the
// colours its screen cannot hide, and on no other.

#include "FocusFrameStyle.h"

#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tav {
namespace {

using test::str;

struct FramedControl {
    const char* name;
    std::function<QAbstractButton*(QWidget* parent)> make;
};

void PrintTo(const FramedControl& c, std::ostream* os) {
    *os << c.name;
}

class FocusFrame : public ::testing::TestWithParam<FramedControl> {
protected:
    // The control drawn with and without the focus, on a window of the main menu's blue.
    void SetUp() override {
        m_window.setPalette(QPalette(QColor(40, 70, 120)));
        auto* layout = new QVBoxLayout(&m_window);
        m_control = GetParam().make(&m_window);
        m_other = new QPushButton(str("Other"), &m_window);
        layout->addWidget(m_control);
        layout->addWidget(m_other);
        m_control->setStyle(&m_style);
        m_window.show();
        m_window.activateWindow();
        QApplication::processEvents();
    }

    QImage drawn(QWidget* focused) {
        focused->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return m_control->grab().toImage();
    }

    ui::FocusFrameStyle m_style;
    QWidget m_window;
    QAbstractButton* m_control = nullptr;
    QPushButton* m_other = nullptr;
};

TEST_P(FocusFrame, IsDrawnOnTheFocusedControlOnly) {
    const QImage withFocus = drawn(m_control);
    ASSERT_TRUE(m_control->hasFocus());
    const QImage withoutFocus = drawn(m_other);
    ASSERT_FALSE(m_control->hasFocus());
    EXPECT_NE(withFocus, withoutFocus) << "the focus shows";
    EXPECT_EQ(drawn(m_control), withFocus) << "the same frame each time";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusFrame,
    ::testing::Values(
        FramedControl{"push_button",
                      [](QWidget* parent) { return new QPushButton(str("&SELECT"), parent); }},
        FramedControl{"check_box",
                      [](QWidget* parent) { return new QCheckBox(str("Heater Klixon"), parent); }},
        FramedControl{
            "option_button",
            [](QWidget* parent) { return new QRadioButton(str("AIR DEFROST"), parent); }}),
    test::CaseName());

// The push button's frame lies inside its edge, in the highlight colour.
TEST(FocusFrameOfAButton, IsInTheHighlightColourInsideTheEdge) {
    ui::FocusFrameStyle style;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(str("Evaporator"), &window);
    button->setMinimumSize(160, 60);
    layout->addWidget(button);
    button->setStyle(&style);
    window.show();
    window.activateWindow();
    button->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(button->hasFocus());
    const QImage image = button->grab().toImage();
    const QColor highlight = button->palette().color(QPalette::Highlight);
    // 3 pixels in from the left edge, half way down: on the 2-pixel frame.
    EXPECT_EQ(image.pixelColor(4, image.height() / 2).rgb(), highlight.rgb());
    EXPECT_EQ(image.pixelColor(image.width() / 2, 4).rgb(), highlight.rgb());
}

}  // namespace
}  // namespace tav
