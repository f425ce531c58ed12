#pragma once
// The load tests of the public holidays: creation of one to three days in the base's year (at
// most 5), and their deletion, through the holiday service of the open base; they have no
// modification test. The holiday service joins a new holiday with every one it touches, so a
// created holiday is drawn apart from the base's: its deletion would otherwise take a real
// holiday with it.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationJoursFeries : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationJoursFeries(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("jour férié")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationJoursFeries"); }
    // The window's count, at most 5.
    int32_t GetNbreEntitesACreer() override;

protected:
    // No identity when no period apart from the holidays was found or the service created none.
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionJoursFeriesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionJoursFeriesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("jour férié")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionJoursFeriesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
