#pragma once

#include "CondenserCalculation.h"
#include "CondenserInputs.h"
#include "DataSheet.h"
#include "EvaporatorCalculation.h"
#include "EvaporatorInputs.h"
#include "HandOver.h"
#include "Messages.h"
#include "ProductDatabase.h"
#include "ReportFromSheet.h"
#include "ReportPrintStep.h"
#include "SelectionList.h"
#include "SelectionPath.h"
#include "SelectionQuery.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace tav {

// The duty of one selection: what the input screen of either path holds when Calculate runs (a
// command line states it in the screen's place), and whether single-unit mode is on.
struct SelectionDuty {
    std::variant<evaporator::EvaporatorEntry, condenser::CondenserEntry> entry;
    bool singleUnit = false;  // the input screen's modeltest is 1

    SelectionPath path() const;
};

// One selection from the duty to the printed record, step by step, as typed values: Calculate
// (the correction factors and the capacity window), the list of the models in the window, the
// data sheet of the chosen row and the record its print step prints. The screens take the steps
// as the user moves from screen to screen, the command-line tool takes them in one go; both show
// the same values, since they come from here. Text is made from the values by whoever shows them.
class SelectionRun final {
public:
    explicit SelectionRun(SelectionDuty duty);

    const SelectionDuty& duty() const { return m_duty; }
    SelectionPath path() const { return m_duty.path(); }
    // The duty's entry; the other path's is empty.
    evaporator::EvaporatorEntry evaporatorEntry() const;
    condenser::CondenserEntry condenserEntry() const;

    // Calculate, with the input screen's messages in order; says where the selection goes next.
    HandOver calculate(MessageSink& sink, const QLocale& locale = QLocale());
    HandOver handOver() const { return m_handOver; }
    // A run whose Calculate was taken elsewhere takes the values it reached and where it handed
    // over.
    void setCalculated(const evaporator::CalculationResult& result);
    void setCalculated(const condenser::CondenserResult& result);
    // The values Calculate reached on the duty's path.
    const evaporator::CalculationResult& evaporatorResult() const { return m_evaporator; }
    const condenser::CondenserResult& condenserResult() const { return m_condenser; }

    // The selection query of the calculated window; none when no window could be formed. With a
    // listed model, the query of the list's rows of that model alone (outside single-unit mode).
    std::optional<SelectionQuery> listQuery(
        const std::optional<QString>& listedModel = std::nullopt) const;
    // Runs the list's query (an empty list when there is none); the first row becomes current.
    // With a listed model the list holds that model's rows of the list alone, as the whole list
    // orders them. Throws ProductDbError when the query fails.
    void loadList(const ProductDatabase& database,
                  const std::optional<QString>& listedModel = std::nullopt);
    bool hasList() const { return m_list != nullptr; }
    // The list as loaded; empty before loadList.
    const SelectionList& list() const;
    std::shared_ptr<const SelectionList> sharedList() const { return m_list; }
    void setCurrentRow(int row);
    // The message of the list's load: "No unit in the range." for an empty list, else the
    // first row's missing drain tray; none otherwise.
    std::optional<QString> listMessage() const;

    // Opens the data sheet of the current row (the named model in single-unit mode); the
    // message why none opens, empty when it opened. fromList: the sheet opens by SELECT on a
    // shown list (not in single-unit mode). Throws ProductDbError.
    QString openSheet(const ProductDatabase& database, bool fromList,
                      const QLocale& locale = QLocale());
    // The sheet as opened, with what it read and the model's rows; none before it opened.
    const std::optional<sheet::DataSheet>& sheet() const { return m_sheet; }
    const sheet::SheetInputs& openedSheetInputs() const { return m_sheetInputs; }
    const QueryResult& sheetRows() const { return m_sheetRows; }

    // The printed record and its page with the project details; picture: the picture the
    // printed sheet shows. Throws DiscountError for a discount that is no number
    // from 0 to 100.
    PreparedReport prepareReport(const QString& picture, const ProjectDetails& project,
                                 const QDateTime& now, const QString& programFolder,
                                 const QLocale& locale = QLocale()) const;

private:
    // What the data sheet reads: the duty, the calculated values and the list's current row.
    sheet::SheetInputs sheetInputs(bool fromList) const;
    // The drain-tray surcharge term of the list's query; empty when it has none.
    QString drainTrayTerm() const;

    SelectionDuty m_duty;
    HandOver m_handOver = HandOver::None;
    evaporator::CalculationResult m_evaporator;
    condenser::CondenserResult m_condenser;
    std::optional<SelectionQuery> m_query;
    std::shared_ptr<SelectionList> m_list;
    std::optional<sheet::DataSheet> m_sheet;
    sheet::SheetInputs m_sheetInputs;
    QueryResult m_sheetRows;
};

// The run an input screen publishes: shared by the list and the data sheet that take its later
// steps. Empty before the screen's first Calculate.
using SharedSelectionRun = std::shared_ptr<SelectionRun>;

}  // namespace tav

Q_DECLARE_METATYPE(tav::SharedSelectionRun)
