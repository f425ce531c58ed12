#pragma once
// The load tests of the subject incompatibilities: creation between two subjects not yet related (at most 100 draws),
// and their deletion, through the incompatibility service of the open base; they have no
// modification test.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationIncompatibiliteMatieres : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationIncompatibiliteMatieres(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("incompatibilité matière")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationIncompatibiliteMatieres"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionIncompatibiliteMatieresCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionIncompatibiliteMatieresCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("incompatibilité matière")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionIncompatibiliteMatieresCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
