#pragma once
// The load tests of the admission modes: creation of random labels (at most 20), their relabelling, and their deletion, through the admission-mode service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationModalitesAdmission : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationModalitesAdmission(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("modalité admission")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationModalitesAdmission"); }
    // The window's count, at most 20.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationModalitesAdmissionCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationModalitesAdmissionCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("modalité admission")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationModalitesAdmissionCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionModalitesAdmissionCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionModalitesAdmissionCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("modalité admission")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionModalitesAdmissionCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
