#pragma once
// The two printing options meant for support and development, one process-wide record, and the
// wrapper that binds them to the option file "Options OV Impression.xml":
// - "TraceCadre": every report made afterwards outlines each print block (TRapportOV copies it
//   when it is made, so a change applies from the next report);
// - "ReinitialisationParametres": the print catalogue drops the settings saved for a dialog each
//   time the dialog asks for them, so that every dialog opens with its defaults.
//
//   InitialiserOptionsImpressionOV(TCmdLine::Present(QStringLiteral("TestsAutomatiques")));
//   if (OptionsImpressionOV().TraceCadre) ...
//
// Threads: the user-interface thread only.

#include "runtime/options/OptionsWrapper.h"

#include <QString>

namespace orv {

struct TypeOptionsImpressionOV
{
    bool TraceCadre = false;
    bool ReinitialisationParametres = false;

    bool operator==(const TypeOptionsImpressionOV&) const = default;
};

// The process-wide record.
TypeOptionsImpressionOV& OptionsImpressionOV();

class TOptionsWrapperImpressionOV : public TOptionsWrapper
{
public:
    TOptionsWrapperImpressionOV();
    QString ClassName() const override { return QStringLiteral("TOptionsWrapperImpressionOV"); }

protected:
    void BindOptions(TypeModeLiaison AMode) override;
};

// Start-up: both options off, then the option file's values, except in a run of automatic
// tests, which always prints with both off (a developer's file left beside the program must not
// change what the tests read back).
void InitialiserOptionsImpressionOV(bool ATestsAutomatiques);

} // namespace orv
