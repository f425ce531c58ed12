#pragma once
// The load tests of the countries: creation of random names, nationalities and codes (at most 30), their change, and their deletion, through the country service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationPays : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationPays(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("pays")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationPays"); }
    // The window's count, at most 30.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationPaysCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationPaysCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("pays")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationPaysCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionPaysCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionPaysCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("pays")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionPaysCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
