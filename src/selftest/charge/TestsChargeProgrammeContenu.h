#pragma once
// The load tests of the programme contents: creation in a programme drawn among the base's, the change of name,
// description and session count, and their deletion, through the programme content service of the
// open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationProgrammeContenu : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationProgrammeContenu(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("ProgrammeContenu")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationProgrammeContenu"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationProgrammeContenuCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationProgrammeContenuCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("ProgrammeContenu")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationProgrammeContenuCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionProgrammeContenuCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionProgrammeContenuCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("ProgrammeContenu")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionProgrammeContenuCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
