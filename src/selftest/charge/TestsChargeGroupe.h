#pragma once
// The load tests of the groups: creation (each checked to be a group), the adding and removing of a class made for
// the purpose as a component (the class deleted after), and their deletion, through the group
// service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationGroupes : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationGroupes(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("groupe")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationGroupes"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationGroupesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationGroupesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("groupe")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationGroupesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionGroupesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionGroupesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("groupe")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionGroupesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
