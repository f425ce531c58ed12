#pragma once
// The load tests of the sub-families: creation in a family made for the purpose (at most 100), their renaming, and
// their deletion with that family, through the sub-family and family services of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationSousFamilles : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationSousFamilles(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("sous famille")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationSousFamilles"); }
    // The window's count, at most 100.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationSousFamillesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationSousFamillesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("sous famille")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationSousFamillesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionSousFamillesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionSousFamillesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("sous famille")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionSousFamillesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
