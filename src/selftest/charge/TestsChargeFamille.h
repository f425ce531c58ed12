#pragma once
// The load tests of the families: creation of one genre drawn among seven (at most 50), a modification that makes a
// sub-family and an element of the family's genre, assigns and removes it, changes the name and
// genres then deletes the element, and their deletion, through the family service of the open
// base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationFamilles : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationFamilles(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("famille")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationFamilles"); }
    // The window's count, at most 50.
    int32_t GetNbreEntitesACreer() override;

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationFamillesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationFamillesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("famille")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationFamillesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionFamillesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionFamillesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("famille")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionFamillesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
