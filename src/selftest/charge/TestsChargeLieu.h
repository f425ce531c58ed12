#pragma once
// The load tests of the places: creation of random labels in a drawn country (at most 10), their relabelling and change of country, and their deletion, through the place service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationlieux : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationlieux(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("lieu")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationlieux"); }
    // The window's count, at most 10.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationlieuxCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationlieuxCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("lieu")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationlieuxCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionlieuxCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionlieuxCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("Lieu")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionlieuxCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
