#pragma once
// The load tests of the course groupings: creation of random names (at most 50) and their deletion, through the
// grouping service of the open base; they have no modification test.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationRegroupementCours : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationRegroupementCours(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("regroupementcours")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationRegroupementCours"); }
    // The window's count, at most 50.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionRegroupementCoursCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionRegroupementCoursCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("regroupementcours")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionRegroupementCoursCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
