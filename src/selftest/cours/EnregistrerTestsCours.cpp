/*
 * Offers the absence suite to the provider of test runs and reports the absence operations that no
 * test covers. Registration and report each obtain their own suite from
 * TTestServiceAbsenceEleve::Suite(), so neither depends on the other having been called first. The
 * report only reads method names and runs no test.
 */
#include "selftest/cours/EnregistrerTestsCours.h"

#include "data/acces/ServicesAbsences.h"
#include "selftest/cours/TestServiceOV_AbsenceEleve.h"
#include "selftest/services/FournisseurSuitesTests.h"

#include <set>

namespace orv {

namespace {

// Every published method of ATest and of the suites under it.
void MethodesDe(const TTest& ATest, std::set<QString>& AMethodes)
{
    // A node is either a leaf, whose name is taken, or a suite, which is only walked through, to
    // whatever depth its children nest.
    if (!ATest.EstSuite()) {
        AMethodes.insert(ATest.GetName());
        return;
    }
    for (const TTest* t : ATest.Tests())
        MethodesDe(*t, AMethodes);
}

} // namespace

const TDescripteurServiceTeste& DescripteurServiceAbsenceEleve()
{
    static const TDescripteurServiceTeste d{
        IServiceAbsenceEleve::IID,
        QStringLiteral("IServiceAbsenceEleve"),
        {QStringLiteral("AjouterPeriode"), QStringLiteral("SupprimerPeriode"), QStringLiteral("ModifierReglement"),
         QStringLiteral("ModifierReglementTableau"), QStringLiteral("ModifierLettreTypeEleve"),
         QStringLiteral("ModifierLettreTypeEleveTableau"), QStringLiteral("ModifierLettreTypeResponsable"),
         QStringLiteral("ModifierLettreTypeResponsableTableau"), QStringLiteral("ModifierSMSTypeEleve"),
         QStringLiteral("ModifierSMSTypeEleveTableau"), QStringLiteral("ModifierSMSTypeResponsable"),
         QStringLiteral("ModifierSMSTypeResponsableTableau"), QStringLiteral("ModifierCompteurLettresEnvoyees"),
         QStringLiteral("ModifierCompteurSMSEnvoyes"), QStringLiteral("Supprimer"), QStringLiteral("SupprimerTableau")}};
    return d;
}

void EnregistrerTestsCours(TFournisseurSuitesTests& AFournisseur)
{
    // The provider receives a function, not a built suite: each call makes a new one and passes
    // its ownership to the caller as a plain TTest.
    AFournisseur.AjouterSuite([] { return Possede<TTest>(TTestServiceAbsenceEleve::Suite()); });
}

QStringList TestsManquantsCours()
{
    std::set<QString> methodes;
    MethodesDe(*TTestServiceAbsenceEleve::Suite(), methodes);
    return TestsManquants(DescripteurServiceAbsenceEleve(), methodes);
}

} // namespace orv
