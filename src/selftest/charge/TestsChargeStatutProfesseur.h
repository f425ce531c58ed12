#pragma once
// The load tests of the teacher statuses: creation with random quotas (at most 10 statuses, whatever the window's
// count), the change of their name, weeks, default mark and T1 limits, and their deletion, through
// the status service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationStatutsProfesseurs : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationStatutsProfesseurs(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("statuts professeur")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationStatutsProfesseurs"); }
    // The window's count, at most 10.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationStatutsProfesseursCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationStatutsProfesseursCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("statuts professeur")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationStatutsProfesseursCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionStatutsProfesseursCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionStatutsProfesseursCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("statuts professeur")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionStatutsProfesseursCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
