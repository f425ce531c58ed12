#pragma once
// The load test of what every kind of resource shares: over the teachers, TDs, options, groups,
// classes and rooms the other load tests created, the copy and links of a part, the subjects
// taught, names, codes, limits, sizes, calendars, publication, identifiers and modified weeks,
// one by one and as one-resource arrays, through the resource service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeModificationRessourcesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationRessourcesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("ressource")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationRessourcesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

} // namespace orv
