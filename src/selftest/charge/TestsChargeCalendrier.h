#pragma once
// The load tests of the calendars: creation on a model drawn among the base's (at most 30), the change of their label,
// period weeks and period labels, and their deletion, through the calendar service of the open
// base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationCalendriers : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationCalendriers(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("calendrier")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationCalendriers"); }
    // The window's count, at most 30.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationCalendriersCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationCalendriersCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("calendrier")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationCalendriersCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionCalendriersCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionCalendriersCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("calendrier")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionCalendriersCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
