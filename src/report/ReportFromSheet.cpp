/*
 * Copies the data sheet's figures, the project details and the input screen's values into the one
 * structure that the report's print step reads. The list values are filled for each path, while
 * the screen values go to either the evaporator or the condenser part, depending on the selection
 * path.
 */
#include "ReportFromSheet.h"

namespace tav {

ReportInputs reportInputs(const sheet::SheetInputs& in, const sheet::DataSheet& shown,
                          const QueryResult& rsSheet, const QString& pic,
                          const ProjectDetails& project) {
    ReportInputs report;
    DataSheetValues& sheet = report.sheet;
    // Assigns just the base part of the sheet values; the fields set below belong to the rest of
    // the structure.
    static_cast<sheet::SheetFigures&>(sheet) = shown.figures();
    sheet.rsSheet = rsSheet;
    sheet.txtcus = project.txtcus;
    sheet.txtpro = project.txtpro;
    sheet.txtExtra = project.txtExtra;
    sheet.txtDiscount = project.txtDiscount;
    sheet.TxtPrice = project.TxtPrice;
    sheet.OptNotShowPrice = project.OptNotShowPrice;
    report.language = project.language;

    report.list.Capacityget = in.Capacityget;
    report.list.pic = pic;
    report.list.Doubletray = in.Doubletray;
    report.list.currentRow = in.gridRow;

    if (in.path == SelectionPath::Evaporator) {
        EvaporatorScreenValues& form2 = report.evaporator;
        // F2 tells the two screens apart: 1 here, 2 for the condenser. On another path both parts
        // keep their defaults.
        form2.F2 = 1;
        form2.singleUnit = in.singleUnitCalc;
        form2.powerSupply = in.fanCurrent;
        form2.power = in.power;
        form2.tdDisplay = in.tdDisplay;
        form2.AirthrowFactor = in.AirthrowFactor;
        form2.defrost = in.defrost;
        form2.drainTray = in.drainTray;
        form2.heaterKlixon = in.heaterKlixon;
    } else if (in.path == SelectionPath::Condenser) {
        CondenserScreenValues& form3 = report.condenser;
        form3.F2 = 2;
        form3.ambient = in.ambient;
        form3.td = in.td;
        form3.condensing = in.condensing;
        form3.fin = in.fin;
    }
    return report;
}

}  // namespace tav
