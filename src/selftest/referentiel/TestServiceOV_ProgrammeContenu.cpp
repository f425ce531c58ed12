/*
 * Tests the contents of a programme through their service, reading the content table after each
 * change. The creation test works on a programme made in SetUp; the others ask the helper for a
 * content with programme number 0 and follow it by the number returned. The order test is the one
 * that needs two contents of the same programme.
 */
#include "selftest/referentiel/TestServiceOV_ProgrammeContenu.h"

#include "business/programmes/ServicesProgrammes.h"
#include "domain/cursus/Programme.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceProgrammeContenu::SetUp()
{
    // Must come before the two creations below, which rely on helpers inherited from the base
    // class.
    TTestServiceReferentiel::SetUp();
    FNumeroProgramme1 = CreerProgramme();
    FNumeroProgramme2 = CreerProgramme();
}

void TTestServiceProgrammeContenu::TesterCreer()
{
    // The duplicate below repeats this name within the same programme, so both parts of the
    // creation call are equal.
    const QString nom = Mot(20);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceProgrammeContenu(BaseXiOV()->ListeProxies())->Creer(FNumeroProgramme1, nom, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiProgrammeContenu()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceProgrammeContenu(BaseXiOV()->ListeProxies())->Creer(FNumeroProgramme1, nom, n);
    });
}

void TTestServiceProgrammeContenu::TesterModifierNom()
{
    Garde(M::GardeModification, [&] {
        const uint32_t contenu = CreerProgrammeContenu(0);
        const QString nom = Mot(20);
        DonnerServiceProgrammeContenu(BaseXiOV()->ListeProxies())->ModifierNom(contenu, nom);
        Verifier(Relu(BaseXiOV()->XiProgrammeContenu(), contenu, M::ModificationImpossible).Nom == nom, M::ModificationImpossible);
    });
}

void TTestServiceProgrammeContenu::TesterModifierDescription()
{
    Garde(M::GardeModification, [&] {
        const uint32_t contenu = CreerProgrammeContenu(0);
        const QString description = Mot(80);
        DonnerServiceProgrammeContenu(BaseXiOV()->ListeProxies())->ModifierDescription(contenu, description);
        Verifier(Relu(BaseXiOV()->XiProgrammeContenu(), contenu, M::ModificationImpossible).Description == description,
                 M::ModificationImpossible);
    });
}

void TTestServiceProgrammeContenu::TesterModifierNoOrdre()
{
    Garde(M::GardeModification, [&] {
        const uint32_t c1 = CreerProgrammeContenu(0);
        // The content was created with 0 as its programme, so the real number is read from the
        // stored record. It is then passed on to put c2 beside c1.
        const uint32_t programme = Relu(BaseXiOV()->XiProgrammeContenu(), c1, M::ModificationImpossible).NoProgramme;
        const uint32_t c2 = CreerProgrammeContenu(programme);
        // Read before the change, because the exchange can give c2 another order. If c1 has order
        // 1 and c2 order 2, ordre is 2 and c1 must read 2 afterwards; reading c2 later could give
        // 1.
        const int32_t ordre = Relu(BaseXiOV()->XiProgrammeContenu(), c2, M::ModificationImpossible).NoOrdre;
        DonnerServiceProgrammeContenu(BaseXiOV()->ListeProxies())->ModifierNoOrdre(c1, ordre, true);
        Verifier(Relu(BaseXiOV()->XiProgrammeContenu(), c1, M::ModificationImpossible).NoOrdre == ordre, M::ModificationImpossible);
    });
}

void TTestServiceProgrammeContenu::TesterModifierNbSeance()
{
    Garde(M::GardeModification, [&] {
        const uint32_t contenu = CreerProgrammeContenu(0);
        // Zero is an accepted number of sessions: the call must not refuse it, and it must be
        // stored as it is.
        DonnerServiceProgrammeContenu(BaseXiOV()->ListeProxies())->ModifierNbSeance(contenu, 0);
        Verifier(Relu(BaseXiOV()->XiProgrammeContenu(), contenu, M::ModificationImpossible).NbSeance == 0, M::ModificationImpossible);
    });
}

void TTestServiceProgrammeContenu::TesterSupprimerTableau()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t contenu = CreerProgrammeContenu(0);
        (void)DonnerServiceProgrammeContenu(BaseXiOV()->ListeProxies())
            ->SupprimerTableau({contenu}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // The table deletion is told to continue on errors and its result is dropped, so this
        // lookup is what decides whether the content is gone.
        Verifier(!BaseXiOV()->XiProgrammeContenu()->Existe(contenu), M::SuppressionImpossible);
    });
}

} // namespace orv
