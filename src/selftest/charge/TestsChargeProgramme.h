#pragma once
// The load tests of the programmes: creation for a teacher drawn among the base's, the change of name and deployment
// with a service associated then removed, and their deletion, through the programme service of the
// open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationProgramme : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationProgramme(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("Programme")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationProgramme"); }

protected:
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationProgrammeCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationProgrammeCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("Programme")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationProgrammeCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionProgrammeCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionProgrammeCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("Programme")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionProgrammeCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
