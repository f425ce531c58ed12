#pragma once
// What the program asks of its self-test floor (src/selftest/, above the program): the
// developer options window, the serialisation identity check, the comparison of two bases, the runs of the service
// tests, the load-test window and the solver regression tests on XML test bases. selftest/programme answers it;
// the program's main registers it among the start-up's extensions. Without it, the developer
// commands that need it say that they are not available.
//
//   if (IPtr<IOutilsTestsProgramme> outils = DonnerExtension<IOutilsTestsProgramme>())
//       outils->VerifierIdentiteSerialiserDeserialiser(*net);
//
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <vector>

namespace orv {

class TNetBase;
class TOptionsWrapper;
struct TBilanTests;

struct IOutilsTestsProgramme : virtual IInterface
{
    ORV_INTERFACE("{13F4D0F4-9A02-410C-92AA-8D7BDCB2B490}")
    // "Options dynamiques", modeless, over these wrappers (the window owns them from now on).
    virtual void OuvrirOptionsDynamiques(std::vector<Possede<TOptionsWrapper>> AWrappers) = 0;
    // The identity check of that loaded base, its report opened once written.
    virtual void VerifierIdentiteSerialiserDeserialiser(TNetBase& ANetBase) = 0;
    // The dialog "Comparaison de 2 bases", modal; the user's open base, if any, is left alone.
    virtual void OuvrirComparaisonBases() = 0;
    // The service tests. The configuration of a command-line run ("UnitTests"): a new base for
    // each test, every check on.
    virtual void InitialiserTestsLigneDeCommande() = 0;
    // The configuration of an unattended run: transactions over one empty base kept in memory.
    virtual void InitialiserTestsSansUtilisateur() = 0;
    // The configuration dialog, then the suite in the runner window.
    virtual void LancerTestsServicesGraphiques() = 0;
    // The calculation tests in the runner window, with the configuration of the service tests
    // in force.
    virtual void LancerTestsCalcul() = 0;
    // The tests of the open base's parameter blocks, after the configuration dialog, on a copy of
    // the base (the user's base reopened after, unchanged): the runner, or the XML report of
    // "-OutputPathTestXML".
    virtual void LancerTestsParametres() = 0;
    // The tests of the users-base services in the runner window, on a copy of the users file
    // (the live users base untouched).
    virtual void LancerTestsServicesBaseUtilisateurs() = 0;
    // The suite run into that XML report.
    virtual TBilanTests LancerTestsServicesXML(const QString& AFichier) = 0;
    // The load-test window "Tests de charge", modeless and single: made with the edition's tests
    // on first use, shown again afterwards.
    virtual void OuvrirTestsCharge() = 0;
    // The window "Duplication/XML" of the solver regression tests, modeless and single, in the
    // state base open (the loaded base's menu) or base closed (the start menu's).
    virtual void OuvrirTestsCalculateur(bool ABaseOuverte) = 0;
};

} // namespace orv
