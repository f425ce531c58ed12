#pragma once
// The load test of the teacher-status thresholds: each pass writes random values into the seven
// thresholds of the open base through their service, then the base's own values again (the pass
// leaves the base's settings as it found them). It is not a run over articles, but it ends
// with a verdict as every test does: Ok when the service took the seven values, failed with the
// refusal's message (or "??ERR : Exception " and the exception's) otherwise. The message boxes
// shown meanwhile are answered and logged.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeModificationParamStatutProfesseur : public TTestDeChargeModification
{
public:
    TTestDeChargeModificationParamStatutProfesseur(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModification(ATesteur, AGestionnaire, QStringLiteral("parametres statut professeur")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationParamStatutProfesseur"); }
    // eRETDC_Init resets the test; eRETDC_Exec writes the thresholds and gives the verdict. True
    // unless the run failed.
    bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) override;
};

} // namespace orv
