#pragma once
// The load tests of the rooms: creation (each checked to be a room), a change of site and count, four rooms made as
// the room's group and changed together before being deleted, and their deletion, through the
// room service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationSalles : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationSalles(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("salle")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationSalles"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationSallesCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationSallesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("salle")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationSallesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionSallesCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionSallesCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("salle")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionSallesCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
