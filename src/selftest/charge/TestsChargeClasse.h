#pragma once
// The load tests of the classes: creation with a random code, name and size (each checked to be a class), the
// switching of their links by students and of the other classes' links, and their deletion,
// through the class service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationClasses : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationClasses(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("classe")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationClasses"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationClassesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationClassesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("classe")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationClassesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionClassesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionClassesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("classe")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionClassesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
