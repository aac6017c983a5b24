#pragma once

#include "Currency.h"
#include "DataSheet.h"
#include "ProductDatabase.h"
#include "ReportFromSheet.h"
#include "ReportPrintStep.h"
#include "Screen.h"
#include "SelectionRun.h"

#include <memory>
#include <optional>

namespace Ui {
class Form5;
}

namespace tav {

// The data sheet "TAV Selection Data" of the model chosen on the list, or named on the input
// screen in single-unit mode. Its load step takes the sheet step of the selection run that the
// active input screen published and the list moved to its row: the model's row queried and the
// sheet laid out (the sheet function of the data sheet library); nothing is recalculated while
// it is open. It holds the project details and price options the printed
// sheet reads.
//
// Published values: AirFactor (Currency, the air temperature drop of the unit-cooler path) and
// BackTo (QString: the screen that Back and closing the sheet return to in place of the list,
// set by the project window when it opens an item's sheet). The sheet as shown is reachable as
// sheet() for the print step.
//
// "Add to Project" hands the sheet to the project window FrmProject by name ("addDataSheet").
class Form5 final : public Screen {
    Q_OBJECT
    Q_PROPERTY(tav::Currency AirFactor READ AirFactor)
    Q_PROPERTY(QString BackTo READ BackTo WRITE setBackTo)

public:
    explicit Form5(QWidget* parent = nullptr);
    ~Form5() override;

    void load() override;
    void unload() override;

    Currency AirFactor() const { return m_sheet.AirFactor; }
    QString BackTo() const { return m_backTo; }
    void setBackTo(const QString& screenName) { m_backTo = screenName; }
    const sheet::DataSheet& sheet() const { return m_sheet; }
    // The report of the last print, held until the sheet unloads.
    const std::optional<PreparedReport>& report() const { return m_report; }

    // Print Details: builds the report record, adapts the page and shows the modal preview.
    void printDetails();

    // The page Print Details would print now, from the input screens, the list and the project
    // details as they stand. Throws DiscountError for a discount that is not a number.
    PreparedReport reportAsPrinted(const QDateTime& now) const;
    // The project details as typed on the sheet, in the language the sheet prints in: the one
    // setProjectDetails was given, else the program's.
    ProjectDetails projectDetails() const;
    // Puts a project's texts, discount and own price into the sheet's boxes, as typed; the sheet
    // prints in the details' language until it unloads.
    void setProjectDetails(const ProjectDetails& details);

    // A sheet that could not be built is never shown: the user is taken back to the input screen.
    void setVisible(bool visible) override;

private:
    void showSheet();
    void showPicture(const sheet::SheetInputs& inputs);
    void abandon(const QString& message);
    void returnToInputScreen();
    void back();
    void filterDiscount();
    void addToProject();
    void returnTo(const QString& screenName);

    std::unique_ptr<Ui::Form5> m_ui;
    std::unique_ptr<ProductDatabase> m_cnData;
    SharedSelectionRun m_run;  // the active input screen's, taken at load
    sheet::DataSheet m_sheet;
    QString m_picture;  // the picture name of the sheet's model, for the printed sheet
    bool m_abandoned = false;
    std::optional<PreparedReport> m_report;
    QString m_backTo;
    std::optional<Language> m_documentLanguage;  // given with a project's details
};

}  // namespace tav
