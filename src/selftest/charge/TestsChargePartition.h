#pragma once
// The load tests of the partitions: creation on a class made for the purpose, their renaming, copy to a second class
// and renaming over both classes (the second class deleted after), and their deletion with their
// class, through the partition service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationPartitions : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationPartitions(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("partition")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationPartitions"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationPartitionsCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationPartitionsCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("partition")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationPartitionsCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionPartitionsCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionPartitionsCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("partition")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionPartitionsCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
