// The whole desktop program walked with the keyboard alone, as a user without a mouse (or with a
// screen reader) works: from the main menu along each path to a printed PDF and back, through
// the project window (items added, moved, exported as a quotation, saved, opened again), the
// catalogue, the About box and out through EXIT. Only keys are sent, to the control that has the
// focus; every modal window is answered by keys from inside it.

#include "KeyboardDriver.h"

#include "Screen.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTableView>

#include <gtest/gtest.h>

namespace tav {
namespace {

using test::str;

class KeyboardWalk : public test::KeyboardProgram {
protected:
    static Screen* screen(const char* name) { return registry().screen(str(name)); }

    template <class T>
    static T* control(const char* screenName, const char* name) {
        return screen(screenName)->control<T>(str(name));
    }

    // The data sheet's Print Details (Alt+P), answered in the preview: Print (Ctrl+P) opens the
    // printing question, which Esc cancels; Export PDF (Ctrl+E) writes the file; Esc closes the
    // preview.
    void printToPdf(const QString& pdf) {
        whenModalOpens([this, pdf](QWidget* preview) {
            EXPECT_EQ(preview->windowTitle(), str("TAV PRINT PREVIEW"));
            whenModalOpens([](QWidget* printing) {
                EXPECT_TRUE(qobject_cast<QPrintDialog*>(printing) ||
                            qobject_cast<QFileDialog*>(printing))
                    << printing->metaObject()->className();
                press(Qt::Key_Escape);
            });
            pressCtrl(Qt::Key_P);
            answerFileDialogWith(pdf);
            pressCtrl(Qt::Key_E);
            press(Qt::Key_Escape);
        });
        QWidget* typingIn = focused();
        pressAlt(Qt::Key_P);
        EXPECT_TRUE(isShown("Form5"));
        EXPECT_EQ(focused(), typingIn) << "the keyboard is back where it was";
        expectPdf(pdf);
    }

    static void expectPdf(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_TRUE(file.read(5).startsWith("%PDF-")) << path.toStdString();
    }

    static int currentRow(const char* screenName, const char* grid) {
        return control<QTableView>(screenName, grid)->currentIndex().row();
    }

    static bool isEnabled(const char* screenName, const char* button) {
        return control<QAbstractButton>(screenName, button)->isEnabled();
    }
};

TEST_F(KeyboardWalk, ReachesAPrintedPdfOnEachPathAndEveryScreenAndBack) {
    start();
    ASSERT_TRUE(isShown("Form1"));

    // Unit cooler: Calculate, the second row of the list, its sheet printed, then back out.
    pressAlt(Qt::Key_E);
    ASSERT_TRUE(isShown("Form2"));
    pressAlt(Qt::Key_C);
    ASSERT_TRUE(isShown("Form6"));
    press(Qt::Key_Down);
    EXPECT_EQ(currentRow("Form6", "DataGrid1"), 1);
    const QString model = registry().value(str("Form6"), str("PDF")).toString();
    press(Qt::Key_Return);
    ASSERT_TRUE(isShown("Form5"));
    EXPECT_EQ(control<QLabel>("Form5", "Label1")->text(), model);
    tabTo("txtpro");
    typeOver(str("Keyboard walk"));
    printToPdf(scratchFile(str("evaporator.pdf")));
    press(Qt::Key_Escape);  // Back
    ASSERT_TRUE(isShown("Form6"));
    EXPECT_FALSE(isShown("Form5"));
    press(Qt::Key_Escape);  // BACK
    ASSERT_TRUE(isShown("Form2"));
    EXPECT_FALSE(isShown("Form6"));
    pressCtrl(Qt::Key_W);  // the window closed: the main menu again
    ASSERT_TRUE(isShown("Form1"));

    // Condenser: the first row's sheet printed, then into a new project.
    pressAlt(Qt::Key_O);
    ASSERT_TRUE(isShown("Form3"));
    pressAlt(Qt::Key_C);
    ASSERT_TRUE(isShown("Form6"));
    press(Qt::Key_Return);
    ASSERT_TRUE(isShown("Form5"));
    printToPdf(scratchFile(str("condenser.pdf")));
    pressAlt(Qt::Key_A);  // Add to Project
    ASSERT_TRUE(isShown("FrmProject"));

    // The project window: the item's sheet opened and added again, the second item moved up,
    // the quotation exported and printed from its preview, the project saved.
    pressAlt(Qt::Key_O);  // Open Data Sheet
    ASSERT_TRUE(isShown("Form5"));
    EXPECT_FALSE(isShown("FrmProject"));
    pressAlt(Qt::Key_A);
    ASSERT_TRUE(isShown("FrmProject"));
    EXPECT_EQ(currentRow("FrmProject", "GridItems"), 1);
    EXPECT_TRUE(isEnabled("FrmProject", "CmdMoveUp"));
    EXPECT_FALSE(isEnabled("FrmProject", "CmdMoveDown"));
    pressAlt(Qt::Key_U);  // Move Up
    EXPECT_EQ(currentRow("FrmProject", "GridItems"), 0);
    EXPECT_FALSE(isEnabled("FrmProject", "CmdMoveUp"));
    EXPECT_TRUE(isEnabled("FrmProject", "CmdMoveDown"));
    const QString quotation = scratchFile(str("quotation.pdf"));
    answerFileDialogWith(quotation);
    pressAlt(Qt::Key_E);  // Export PDF...
    expectPdf(quotation);
    const QString printed = scratchFile(str("quotation-printed.pdf"));
    whenModalOpens([this, printed](QWidget* preview) {
        EXPECT_TRUE(preview->windowTitle().startsWith(str("Quotation")))
            << preview->windowTitle().toStdString();
        answerFileDialogWith(printed);
        pressCtrl(Qt::Key_E);
        press(Qt::Key_Escape);
    });
    pressAlt(Qt::Key_P);  // Print Quotation...: its preview
    expectPdf(printed);
    ASSERT_TRUE(isShown("FrmProject"));
    const QString projectFile = scratchFile(str("walk.tavproj"));
    answerFileDialogWith(projectFile);
    pressCtrl(Qt::Key_S);
    EXPECT_TRUE(QFileInfo(projectFile).isFile());
    EXPECT_EQ(screen("FrmProject")->windowTitle(), str("walk.tavproj - TAV Project"));

    // An item's sheet and back to the project; then the project closed.
    pressAlt(Qt::Key_O);
    ASSERT_TRUE(isShown("Form5"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(isShown("FrmProject"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(isShown("Form1"));
    EXPECT_FALSE(registry().isLoaded(str("FrmProject")));

    // From the main menu's File menu: the saved project opened again, changed, and its changes
    // discarded after the question was first cancelled.
    answerFileDialogWith(projectFile);
    pressAlt(Qt::Key_F);
    press(Qt::Key_O);  // Open Project...
    ASSERT_TRUE(isShown("FrmProject"));
    EXPECT_EQ(control<QTableView>("FrmProject", "GridItems")->model()->rowCount(), 2);
    pressAlt(Qt::Key_J);  // the Project text
    typeOver(str("Changed by keys"));
    whenModalOpens([](QWidget* question) {
        EXPECT_NE(qobject_cast<QMessageBox*>(question), nullptr);
        press(Qt::Key_Escape);  // Cancel
    });
    press(Qt::Key_Escape);
    ASSERT_TRUE(isShown("FrmProject"));
    whenModalOpens([](QWidget*) { pressAlt(Qt::Key_D); });  // Discard
    pressCtrl(Qt::Key_W);
    ASSERT_TRUE(isShown("Form1"));
    EXPECT_FALSE(registry().isLoaded(str("FrmProject")));

    // A new project from the menu, closed again.
    pressAlt(Qt::Key_F);
    press(Qt::Key_N);
    ASSERT_TRUE(isShown("FrmProject"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(isShown("Form1"));

    // The catalogue opens a document and closes; the About box closes on Esc.
    pressAlt(Qt::Key_T);
    ASSERT_TRUE(isShown("Form4"));
    pressAlt(Qt::Key_O);  // OVERVIEW
    pressCtrl(Qt::Key_W);
    ASSERT_TRUE(isShown("Form1"));
    pressAlt(Qt::Key_A);
    ASSERT_TRUE(isShown("frmAbout"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(registry().isLoaded(str("frmAbout")));

    // EXIT.
    ASSERT_TRUE(isShown("Form1"));
    pressAlt(Qt::Key_X);
    EXPECT_FALSE(screen("Form1")->isVisible());
}

}  // namespace
}  // namespace tav
