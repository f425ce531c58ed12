/*
 * Checks weightings through their service: a value can be held once, and a weighting that courses
 * have stopped using can be deleted. The first two tests work on weightings alone. The deletion
 * test also needs courses, and moves them from one weighting to another through the course service
 * before it deletes.
 */
#include "selftest/referentiel/TestServiceOV_Ponderation.h"

#include "business/services/ServiceCours.h"
#include "data/acces/ServicesOV.h"
#include "domain/matieres/Ponderation.h"
#include "platform/rtl/Random.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

// Builds the set of weeks from 1 to NombreSemainesAnnee, both given as the bounds of one interval.
// The deletion test uses it to create its courses and to set their weightings.
TypeDomaine ToutesSemainesPonderation()
{
    TypeDomaine d;
    d.AjouterIntervalle(1, TypeDomaine::NombreSemainesAnnee);
    return d;
}

} // namespace

void TTestServicePonderation::TesterCreer()
{
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServicePonderation(BaseXiOV()->ListeProxies())->Creer(74859, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiPonderation()->Existe(n); });
    // Sends the same value as the creation above, which must have succeeded first for this one to
    // be a duplicate.
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServicePonderation(BaseXiOV()->ListeProxies())->Creer(74859, n);
    });
}

void TTestServicePonderation::TesterModifierValeur()
{
    Garde(M::GardeModification, [&] {
        const uint32_t w1 = CreerPonderation();
        const uint32_t w2 = CreerPonderation();
        uint32_t valeur = 0;
        // A value no weighting holds, so that the change is one.
        do
            valeur = 36001 + Random(48999);
        // Differing from w1 makes the change visible when it is read back; differing from w2 keeps
        // the change of w1 from being a duplicate. If w2 held 40000 and 40000 were drawn, the loop
        // would draw again.
        while (valeur == Relu(BaseXiOV()->XiPonderation(), w1, M::ModificationImpossible).Valeur
               || valeur == Relu(BaseXiOV()->XiPonderation(), w2, M::ModificationImpossible).Valeur);
        DonnerServicePonderation(BaseXiOV()->ListeProxies())->ModifierValeur(w1, valeur);
        Verifier(Relu(BaseXiOV()->XiPonderation(), w1, M::ModificationImpossible).Valeur == valeur, M::ModificationImpossible);
        DoitRefuser(M::ProblemeUnicite, [&] { DonnerServicePonderation(BaseXiOV()->ListeProxies())->ModifierValeur(w2, valeur); });
    });
}

void TTestServicePonderation::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        // One set of weeks serves for creating the courses, giving them the weighting and
        // replacing it. With a narrower set in the replacement, some weeks could keep the old
        // weighting and the last deletion would no longer test an unused one.
        const TypeDomaine semaines = ToutesSemainesPonderation();
        const uint32_t ponderation = CreerPonderation();
        const uint32_t c1 = CreerCours(semaines);
        const uint32_t c2 = CreerCours(semaines);
        // Sets the first weighting of one course over these weeks. The numbers returned in dest
        // and the result are dropped, since the test judges by the later deletion.
        const auto premiere = [&](uint32_t ACours, uint32_t APonderation) {
            TTableauNumeros dest;
            (void)DonnerServiceCours(BaseXiOV()->ListeProxies())
                ->ModifierPonderationTableau({ACours}, APonderation, semaines, dest, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        };
        // Same as premiere for the second weighting, which has its own service call.
        const auto seconde = [&](uint32_t ACours, uint32_t APonderation) {
            TTableauNumeros dest;
            (void)DonnerServiceCours(BaseXiOV()->ListeProxies())
                ->ModifierPonderationT2Tableau({ACours}, APonderation, semaines, dest, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        };
        premiere(c1, ponderation);
        seconde(c2, ponderation);
        // Used as first and second weighting: whatever this does, the test goes on.
        try {
            DonnerServicePonderation(BaseXiOV()->ListeProxies())->Supprimer(ponderation);
        } catch (...) {
            // A refusal is allowed: the deletion below tells whether this one went through.
        }
        // New weightings take the place of the old one in the role it had in each course: first
        // for c1, second for c2. Both replacements must come before the last deletion.
        premiere(c1, CreerPonderation());
        seconde(c2, CreerPonderation());
        // No course uses it any more: it goes (had the first call deleted it in use, this one fails).
        DonnerServicePonderation(BaseXiOV()->ListeProxies())->Supprimer(ponderation);
        Verifier(!BaseXiOV()->XiPonderation()->Existe(ponderation), M::PonderationNonSupprimee);
    });
}

} // namespace orv
