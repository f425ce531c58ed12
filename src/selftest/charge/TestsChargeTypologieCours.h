#pragma once
// The load tests of the course types: creation of random names (at most 10), their change of
// name, duration and colour, and their deletion, through the course-type service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationTypologieCours : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationTypologieCours(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("typologiecours")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationTypologieCours"); }
    // The window's count, at most 10.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationTypologieCoursCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationTypologieCoursCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("typologiecours")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationTypologieCoursCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionTypologieCoursCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionTypologieCoursCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("typologiecours")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionTypologieCoursCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
