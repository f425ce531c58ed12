/*
 * Checks the course type service: names must stay unique, limit values of duration and colour must
 * come back unchanged from the table, and a type in use must resist deletion. Each test makes its
 * own course types, so none depends on what another left behind. Refusals go through DoitRefuser
 * or DoublonRefuse, which turn a call that returns normally into a failure.
 */
#include "selftest/referentiel/TestServiceOV_TypologieCours.h"

#include "data/acces/ServicesOV.h"
#include "domain/cursus/GenreApport.h"
#include "domain/matieres/TypologieCours.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"

#include <limits>

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceTypologieCours::TesterCreer()
{
    const QString nom = Mot(13);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceTypologieCours(BaseXiOV()->ListeProxies())->Creer(nom, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiTypologieCours()->Existe(n); });
    // The name was drawn before the first creation and is reused here, so this call asks for a
    // name the table already holds.
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceTypologieCours(BaseXiOV()->ListeProxies())->Creer(nom, n);
    });
}

void TTestServiceTypologieCours::TesterModifierNom()
{
    Garde(M::GardeModification, [&] {
        const uint32_t t1 = CreerTypologieCours();
        const uint32_t t2 = CreerTypologieCours();
        const QString nom = Mot(13);
        DonnerServiceTypologieCours(BaseXiOV()->ListeProxies())->ModifierNom(t1, nom);
        Verifier(Relu(BaseXiOV()->XiTypologieCours(), t1, M::ModificationImpossible).Nom == nom, M::ModificationImpossible);
        // Asked only after the name has been read back on the first type: the refusal then
        // concerns a value known to be in the table.
        DoitRefuser(M::ProblemeUnicite, [&] { DonnerServiceTypologieCours(BaseXiOV()->ListeProxies())->ModifierNom(t2, nom); });
    });
}

void TTestServiceTypologieCours::TesterModifierDuree()
{
    Garde(M::GardeModification, [&] {
        const uint32_t typologie = CreerTypologieCours();
        // Zero is the value under test: the service must store it as a duration like any other.
        DonnerServiceTypologieCours(BaseXiOV()->ListeProxies())->ModifierDuree(typologie, 0);
        Verifier(Relu(BaseXiOV()->XiTypologieCours(), typologie, M::ModificationImpossible).Duree == 0, M::ModificationImpossible);
    });
}

void TTestServiceTypologieCours::TesterModifierCouleur()
{
    Garde(M::GardeModification, [&] {
        // The colour value with only the highest of its 32 bits set.
        constexpr int32_t couleur = std::numeric_limits<int32_t>::min();
        const uint32_t typologie = CreerTypologieCours();
        DonnerServiceTypologieCours(BaseXiOV()->ListeProxies())->ModifierCouleur(typologie, couleur);
        // The cast compares bit patterns as signed numbers: a colour held unsigned as 2147483648
        // (0x80000000) becomes -2147483648, which is the value sent.
        Verifier(int32_t(Relu(BaseXiOV()->XiTypologieCours(), typologie, M::ModificationImpossible).Couleur) == couleur,
                 M::ModificationImpossible);
    });
}

void TTestServiceTypologieCours::TesterSupprimer()
{
    // The cursus contribution is created before any deletion is asked, because it is what puts the
    // course type in use.
    Garde(M::GardeSuppression, [&] {
        const uint32_t typologie = CreerTypologieCours();
        (void)CreerApportCursus(typologie, 0);
        try {
            DonnerServiceTypologieCours(BaseXiOV()->ListeProxies())->Supprimer(typologie);
        } catch (...) {
            // The refusal is expected; DoitRefuser below checks it again.
        }
        DoitRefuser(M::TypologieUtiliseeNonSupprimable,
                    [&] { DonnerServiceTypologieCours(BaseXiOV()->ListeProxies())->Supprimer(typologie); });
    });
}

} // namespace orv
