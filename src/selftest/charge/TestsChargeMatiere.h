#pragma once
// The load tests of the subjects: creation with a random code and label, the change of every field of the subject
// (one by one and as a one-subject array), and their deletion, through the subject service of the
// open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationMatieres : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationMatieres(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("matiere")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationMatieres"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationMatieresCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationMatieresCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("matiere")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationMatieresCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionMatieresCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionMatieresCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("matière")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionMatieresCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
