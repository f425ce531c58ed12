/*
 * Declares three tests that plug into the standard creation, change and deletion tests, which
 * receive the same "cursus" word from each constructor. The derived classes add no data of their
 * own; they supply only the steps that touch the curriculum table.
 */
#pragma once
// The load tests of the curricula: creation with a random label and code, their change, and their deletion, through
// the curriculum service of the open base.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationCursus : public TTestDeChargeCreationStd
{
public:
    TTestDeChargeCreationCursus(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("cursus")) {}
    // The change and deletion tests quote this string in GetInformations, so it must be altered in
    // all three places together.
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationCursus"); }

protected:
    // AIdent receives an identity, not the article number the service returns.
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationCursusCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationCursusCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("cursus")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationCursusCrees"); }

protected:
    // Takes a list of creation tests, where the deletion test below takes a single name.
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    // Leaves AResumeContenu as it was received.
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionCursusCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionCursusCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("cursus")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionCursusCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
