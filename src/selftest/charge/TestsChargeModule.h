#pragma once
// The load tests of the modules: creation with a random label (every other one with a code too), the change of label
// and code, and their deletion, through the module service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationModules : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationModules(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("module")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationModules"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationModulesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationModulesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("module")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationModulesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionModulesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionModulesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("module")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionModulesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
