#pragma once
// The load tests of the teachers: creation with a random code and names, the change of every field of their
// identity, quotas and limits (with a published class as preferred diploma, added then removed),
// and their deletion, through the teacher service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationProfesseurs : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationProfesseurs(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("professeur")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationProfesseurs"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationProfesseursCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationProfesseursCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("professeur")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationProfesseursCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionProfesseursCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionProfesseursCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("professeur")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionProfesseursCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
