#pragma once
// The load tests of the TD groups: creation in a partition drawn among the base's (each checked to be a TD, so a base
// without partitions fails every iteration), the switching of their out-of-teaching flag, and
// their deletion, through the TD service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationTDs : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationTDs(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("TD")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationTDs"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationTDsCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationTDsCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("TD")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationTDsCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionTDsCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionTDsCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("TD")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionTDsCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
