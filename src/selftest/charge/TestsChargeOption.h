#pragma once
// The load tests of the options: creation in a partition drawn among the base's (each checked to be an option, so a
// base without partitions fails every iteration), no modification of their own, and their
// deletion, through the option service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationOptions : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationOptions(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("option")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationOptions"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationOptionsCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationOptionsCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("option")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationOptionsCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionOptionsCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionOptionsCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("option")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionOptionsCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
