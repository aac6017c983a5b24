#pragma once

#include "DataSheet.h"
#include "Language.h"
#include "ReportRecord.h"

#include <QString>

// The print step's inputs gathered from the data sheet as the sheet function built it: the
// screen and the command-line tool hand the same values to the report.
namespace tav {

// The "Project details" of the data sheet.
struct ProjectDetails {
    QString txtpro;  // project
    QString txtcus;  // customer
    QString txtExtra;
    QString txtDiscount = QStringLiteral("0");
    bool OptNotShowPrice = false;  // "Key in Your Own Price"
    QString TxtPrice;
    Language language = Language::English;  // the language the page is printed in
};

// inputs: what the sheet read from the input screen and the list when it opened; shown: the
// sheet's controls; rsSheet: the model's rows; pic: the list's picture name.
ReportInputs reportInputs(const sheet::SheetInputs& inputs, const sheet::DataSheet& shown,
                          const QueryResult& rsSheet, const QString& pic,
                          const ProjectDetails& project);

}  // namespace tav
