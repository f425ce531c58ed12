/*
 * Declares a creation, a modification and a deletion test that fill in the hooks of the three
 * standard load tests. The last two depend on the first, whose class name they give as the source
 * of the records to work on.
 */
#pragma once
// The load tests of the weightings of the open base: creation of random values, their change,
// and their deletion, through the weighting service.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeStd.h"

namespace orv {

class TTestDeChargeCreationPonderation : public TTestDeChargeCreationStd
{
public:
    // The label passed to the base class is the same in the three constructors of this file.
    TTestDeChargeCreationPonderation(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeCreationStd(ATesteur, AGestionnaire, QStringLiteral("ponderation")) {}
    // The modification and deletion tests repeat this string in GetInformations, so a change here
    // must be made there too.
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeCreationPonderation"); }

protected:
    // Both parameters are outputs: the identifier of the new weighting and a text that describes
    // it.
    void RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu) override;
};

class TTestDeChargeModificationPonderationsCrees : public TTestDeChargeModificationStd
{
public:
    TTestDeChargeModificationPonderationsCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeModificationStd(ATesteur, AGestionnaire, QStringLiteral("ponderation")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeModificationPonderationsCrees"); }

protected:
    // Both parameters are outputs too: the table concerned and a list of creation class names,
    // here with one entry.
    void GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation) override;
    void RunExecElementaire(uint32_t ANumero, QString& AResumeContenu) override;
};

class TTestDeChargeSuppressionPonderationsCrees : public TTestDeChargeSuppressionStd
{
public:
    TTestDeChargeSuppressionPonderationsCrees(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
        : TTestDeChargeSuppressionStd(ATesteur, AGestionnaire, QStringLiteral("ponderation")) {}
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeSuppressionPonderationsCrees"); }

protected:
    void GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation) override;
    // Takes a single number and returns nothing, so a failure can reach the caller only as an
    // exception.
    void Supprimer(uint32_t ANumero) override;
};

} // namespace orv
