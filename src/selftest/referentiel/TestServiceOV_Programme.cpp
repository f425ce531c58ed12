/*
 * Exercises programmes through their service and checks the result in the programme table, or in
 * the programme-resource relation table for associated services. SetUp prepares numbers that the
 * creation test uses, while the other tests build their own programme so that its relations start
 * from a known state. Operations on a table of numbers have their result ignored: the test looks
 * at the base instead.
 */
#include "selftest/referentiel/TestServiceOV_Programme.h"

#include "business/programmes/ServicesProgrammes.h"
#include "domain/cursus/Programme.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProgrammeRessource.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceProgramme::SetUp()
{
    // The base class is set up first, before its creation helpers are called.
    TTestServiceReferentiel::SetUp();
    FNumeroRessource1 = CreerRessource();
    FNumeroRessource2 = CreerRessource();
    FNumeroMatiere1 = CreerMatiere();
    FNumeroMatiere2 = CreerMatiere();
}

void TTestServiceProgramme::TesterCreer()
{
    // Shared by both creations. The second call repeats the resource as well as the name, so the
    // pair is the same as in the first.
    const QString nom = Mot(40);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceProgramme(BaseXiOV()->ListeProxies())->Creer(FNumeroRessource1, nom, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiProgramme()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceProgramme(BaseXiOV()->ListeProxies())->Creer(FNumeroRessource1, nom, n);
    });
}

void TTestServiceProgramme::TesterModifierNom()
{
    Garde(M::GardeModification, [&] {
        const uint32_t programme = CreerProgramme();
        const QString nom = Mot(40);
        DonnerServiceProgramme(BaseXiOV()->ListeProxies())->ModifierNom(programme, nom);
        Verifier(Relu(BaseXiOV()->XiProgramme(), programme, M::ModificationImpossible).Nom == nom, M::ModificationImpossible);
    });
}

void TTestServiceProgramme::TesterModifierDeploiement()
{
    Garde(M::GardeModification, [&] {
        const uint32_t programme = CreerProgramme();
        // Setting false and then true proves a real change whatever the state at creation. A
        // programme created deployed goes true, false, true; one created not deployed is left as
        // it was by the first call and changed by the second.
        DonnerServiceProgramme(BaseXiOV()->ListeProxies())->ModifierDeploiement(programme, false);
        Verifier(!Relu(BaseXiOV()->XiProgramme(), programme, M::ModificationImpossible).EstDeploye, M::ModificationImpossible);
        DonnerServiceProgramme(BaseXiOV()->ListeProxies())->ModifierDeploiement(programme, true);
        Verifier(Relu(BaseXiOV()->XiProgramme(), programme, M::ModificationImpossible).EstDeploye, M::ModificationImpossible);
    });
}

void TTestServiceProgramme::TesterSupprimerTableau()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t programme = CreerProgramme();
        (void)DonnerServiceProgramme(BaseXiOV()->ListeProxies())->SupprimerTableau({programme}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // With the option to continue on errors, a failed deletion may not reach the test as an
        // exception, so the programme is looked up again.
        Verifier(!BaseXiOV()->XiProgramme()->Existe(programme), M::SuppressionImpossible);
    });
}

void TTestServiceProgramme::TesterAssocierUnService()
{
    Garde(M::GardeAssociation, [&] {
        const uint32_t programme = CreerProgramme();
        const uint32_t m1 = CreerMatiere();
        const uint32_t m2 = CreerMatiere();
        const uint32_t classe = CreerClasse();
        const uint32_t professeur = CreerProfesseur();
        // The programme is new, so the relations found for it below come from this association.
        DonnerServiceProgramme(BaseXiOV()->ListeProxies())->AssocierUnService(programme, {classe}, {professeur}, m1);
        Verifier(!BaseXiOV()->XiRelationProgrammeRessource()->NumerosArticlesDeProgrammeNumero(programme).empty(),
                 M::AssociationImpossible);
        // A second service, of another subject, is accepted.
        bool refuse = false;
        try {
            // Class and teacher are those of the first service; the subject is what differs.
            DonnerServiceProgramme(BaseXiOV()->ListeProxies())->AssocierUnService(programme, {classe}, {professeur}, m2);
        } catch (const ETestFailure&) {
            // A test failure goes on unchanged, with its own message. This handler must stay ahead
            // of the general one, which would otherwise turn it into a refused service.
            throw;
        } catch (...) {
            // The check's own line says that the second service was refused.
            refuse = true;
        }
        // Placed after the try block so that the failure it may raise is not caught by the
        // handlers above.
        Verifier(!refuse, M::DeuxServicesImpossible);
    });
}

void TTestServiceProgramme::TesterEnleverLeServiceAssocie()
{
    Garde(M::GardeEnlever, [&] {
        const uint32_t programme = CreerProgramme();
        const uint32_t classe = CreerClasse();
        const uint32_t professeur = CreerProfesseur();
        // Gives the programme something to lose: without this association the relation list would
        // be empty from the start and the check below would prove nothing.
        DonnerServiceProgramme(BaseXiOV()->ListeProxies())->AssocierUnService(programme, {classe}, {professeur}, CreerMatiere());
        DonnerServiceProgramme(BaseXiOV()->ListeProxies())->EnleverLeServiceAssocie(programme);
        // The removal is given the programme's number alone, and no relation of that programme may
        // remain, whether for the class or for the teacher.
        Verifier(BaseXiOV()->XiRelationProgrammeRessource()->NumerosArticlesDeProgrammeNumero(programme).empty(),
                 M::AssociationImpossible);
    });
}

} // namespace orv
