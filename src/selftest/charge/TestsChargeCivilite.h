#pragma once
// The load tests of the civilities: creation of short random names (at most 10 civilities,
// whatever the window's count, as a base holds only a few), their renaming, and their deletion,
// all through the civility service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationCivilites : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationCivilites(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("civilite")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationCivilites"); }
    // The window's count, at most 10.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationCivilitesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationCivilitesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("civilite")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationCivilitesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionCivilitesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionCivilitesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("civilite")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionCivilitesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
