#pragma once
// The load tests of the students: creation with random names, the change of every field of their record and an
// insertion into a class drawn among the base's (withdrawn at once), and their deletion, through
// the student service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationEleves : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationEleves(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("Eleve")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationEleves"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationElevesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationElevesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("eleve")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationElevesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionElevesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionElevesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("eleve")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionElevesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
