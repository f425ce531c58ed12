#pragma once
// The load tests of the sites: creation of random names (at most 20), their change of name and
// colour with a travel time and the site-wide settings (both given their values back after), and
// their deletion, through the site service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationSite : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationSite(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("site")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationSite"); }
    // The window's count, at most 20.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationSitesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationSitesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("site")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationSitesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionSitesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionSitesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("site")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionSitesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
