#pragma once
// The load test of the teacher-status thresholds: each pass writes random values into the seven
// thresholds of the open base through their service. It is not a run over articles: it keeps no
// verdict or timing (its counter stays ready, so it runs again at every pass) and shows no
// message boxes of its own.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeModificationParamStatutProfesseur : public TTestDeChargeModification
{
public:
    TTestDeChargeModificationParamStatutProfesseur(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModification(ATesteur, AGestionnaire, QStringLiteral("parametres statut professeur")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationParamStatutProfesseur"); }
    // eRETDC_Init does nothing; eRETDC_Exec writes the thresholds. True in both cases.
    bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) override;
};

} // namespace orv
