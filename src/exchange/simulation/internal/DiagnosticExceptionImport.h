#pragma once
// What the import preview shows for an error of a field or of a line's validation: where (the
// field's column or the whole line), the status, the message. One function so that every
// preview view and every code that raises the errors of a kind reads them the same way.

#include "exchange/champs/ExceptionsImportStatut.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <QString>

#include <functional>

namespace orv {

struct TDiagnosticImport
{
    // The whole line rather than the field's column.
    bool SurLaLigne = true;
    TypeSolutionErreurImportation Solution = TypeSolutionErreurImportation::SEI_PasDeSolution;
    QString Message;
};

struct TContexteDiagnosticImport
{
    // The label of the field concerned (of the mandatory field left empty).
    QString LibelleChamp;
    // The clock and the date format of the example a wrong date is given (today's date); lent.
    const std::function<TDateTime()>* Horloge = nullptr;
    const TFormatSettings* Reglages = nullptr;
};

TDiagnosticImport DiagnostiquerExceptionImport(const EExceptionImportExport& AExcept,
                                               const TContexteDiagnosticImport& AContexte);

} // namespace orv
