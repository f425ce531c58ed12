/*
 * Runs the family service and checks its effect in two tables, the families and the relations that
 * tie a sub-family to a subject. The membership tests start from Fixture, which makes a family,
 * its sub-family and a subject, and usually from Ajouter, which ties the last two and gives the
 * relation's number. After the service call they look that number up, then delete the family. The
 * tests on kinds and names need no relation and work on bare families.
 */
#include "selftest/referentiel/TestServiceOV_Famille.h"

#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

// The one kind used for the fixture, the relations and the lookups; they must agree, since a
// relation is searched for by kind as well as by its members.
constexpr auto MatieresFamille = TypeGenreFamilles::GF_Matieres;

} // namespace

// The family is made before the sub-family because the latter is created under its number. Nothing
// ties the subject to the sub-family yet: that is left to the test.
TTestServiceFamille::TFixture TTestServiceFamille::Fixture()
{
    TFixture f;
    f.Famille = CreerFamille(MatieresFamille);
    f.SousFamille = CreerSousFamille(f.Famille, MatieresFamille);
    f.Matiere = CreerMatiere();
    return f;
}

// The service gives the new relation's number through its last argument. It starts at 0, which the
// callers' existence checks then receive if nothing was written.
uint32_t TTestServiceFamille::Ajouter(const TFixture& AFixture)
{
    uint32_t relation = 0;
    DonnerServiceFamille(BaseXiOV()->ListeProxies())->AjouterSousFamilleAElement(AFixture.SousFamille, MatieresFamille, AFixture.Matiere, relation);
    return relation;
}

void TTestServiceFamille::TesterCreer()
{
    // The name is drawn once, outside the lambdas, so that both creations use the same one.
    const QString nom = Mot(30);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceFamille(BaseXiOV()->ListeProxies())->Creer(TypeGenresFamilles{MatieresFamille}, nom, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiFamille()->Existe(n); });
    // Same name and same kind as the creation above, which must come first: without it this call
    // would be an ordinary creation and there would be nothing to refuse.
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->Creer(TypeGenresFamilles{MatieresFamille}, nom, n);
    });
}

void TTestServiceFamille::TesterAjouterSousFamilleAElement()
{
    Garde(M::GardeAjout, [&] {
        const TFixture f = Fixture();
        const uint32_t relation = Ajouter(f);
        Verifier(BaseXiOV()->XiFamille()->Existe(f.Famille), M::FamilleNonAjoutee);
        Verifier(BaseXiOV()->XiRelationFamille()->Existe(relation), M::Relation1NonAjoutee);
        // Deleting the family also removes the relation, as TesterSupprimer checks, so it needs no
        // separate clean-up here.
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->Supprimer(f.Famille);
    });
}

void TTestServiceFamille::TesterAffecterSousFamillesElements()
{
    Garde(M::GardeAjout, [&] {
        const TFixture f = Fixture();
        DonnerServiceFamille(BaseXiOV()->ListeProxies())
            ->AffecterSousFamillesElements(MatieresFamille, {f.Matiere}, {f.SousFamille}, {}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // This way of adding gives no relation number back, so the relation is found from its
        // subject, family, kind and sub-family.
        const uint32_t relation = BaseXiOV()->XiRelationFamille()->NumeroArticleDElementFamilleGenreEtSousFamille(
            f.Matiere, f.Famille, MatieresFamille, f.SousFamille);
        // The test against 0 comes first and short-circuits, so Existe is only asked about a
        // number that the lookup really found.
        Verifier(relation != 0 && BaseXiOV()->XiRelationFamille()->Existe(relation), M::RelationNonAjoutee);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->Supprimer(f.Famille);
    });
}

void TTestServiceFamille::TesterAjouterGenre()
{
    Garde(M::GardeModification, [&] {
        const uint32_t famille = CreerFamille(MatieresFamille);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->AjouterGenre(famille, TypeGenreFamilles::GF_Cours);
        // Only the presence of the added kind is checked; whether the first kind is still there is
        // not part of this test.
        Verifier(Relu(BaseXiOV()->XiFamille(), famille, M::ModificationImpossible).Genres.Contient(TypeGenreFamilles::GF_Cours),
                 M::ModificationImpossible);
    });
}

void TTestServiceFamille::TesterModifierGenres()
{
    Garde(M::GardeModification, [&] {
        const uint32_t famille = CreerFamille(MatieresFamille);
        // The first set holds the kinds to add and the second those to remove. Starting from a
        // family of subjects, adding GF_Cours and removing GF_Matieres must leave GF_Cours present
        // and GF_Matieres absent.
        DonnerServiceFamille(BaseXiOV()->ListeProxies())
            ->ModifierGenres(famille, TypeGenresFamilles{TypeGenreFamilles::GF_Cours}, TypeGenresFamilles{MatieresFamille},
                             TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // One reading serves both conditions, so they are judged on the same state of the record.
        const TypeGenresFamilles genres = Relu(BaseXiOV()->XiFamille(), famille, M::ModificationImpossible).Genres;
        Verifier(genres.Contient(TypeGenreFamilles::GF_Cours) && !genres.Contient(MatieresFamille), M::ModificationImpossible);
    });
}

void TTestServiceFamille::TesterSupprimerTableauRelationsFamille()
{
    Garde(M::GardeAjout, [&] {
        const TFixture f = Fixture();
        const uint32_t relation = Ajouter(f);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->SupprimerTableauRelationsFamille({relation}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // The family must outlive its relation: removing a membership must not delete the family
        // it pointed to.
        Verifier(BaseXiOV()->XiFamille()->Existe(f.Famille), M::FamilleNonAjoutee);
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(relation), M::NoCreeNonSupprimee);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->Supprimer(f.Famille);
    });
}

void TTestServiceFamille::TesterEnleverSousFamilleAElement()
{
    Garde(M::GardeAjout, [&] {
        const TFixture f = Fixture();
        const uint32_t relation = Ajouter(f);
        // Here the relation is designated by its sub-family, kind and subject; the number kept
        // from Ajouter serves only to check that this very relation has gone.
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->EnleverSousFamilleAElement(f.SousFamille, MatieresFamille, f.Matiere);
        Verifier(BaseXiOV()->XiFamille()->Existe(f.Famille), M::FamilleNonAjoutee);
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(relation), M::NoCreeNonSupprimee);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->Supprimer(f.Famille);
    });
}

void TTestServiceFamille::TesterEnleverSousFamillesAElementDuGenre()
{
    Garde(M::GardeAjout, [&] {
        const TFixture f = Fixture();
        const uint32_t relation = Ajouter(f);
        // Another kind of family: the subject's membership stays, whether or not the call raises.
        try {
            (void)DonnerServiceFamille(BaseXiOV()->ListeProxies())
                ->EnleverSousFamillesAElementDuGenre(TypeGenreFamilles::GF_Modules, f.Matiere, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        } catch (...) {
            // A refusal is allowed: the check below reads the base.
        }
        // This check must stand between the two removals. Made after the second, it could not tell
        // a relation wrongly removed for GF_Modules from one rightly removed for GF_Matieres.
        Verifier(BaseXiOV()->XiRelationFamille()->Existe(relation), M::NoCreeNonPresente);
        // This call is outside the try: for the right kind an exception is not tolerated and
        // leaves the test body.
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->EnleverSousFamillesAElementDuGenre(MatieresFamille, f.Matiere, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(relation), M::NoCreeNonSupprimee);
        Verifier(BaseXiOV()->XiFamille()->Existe(f.Famille), M::FamilleNonAjoutee);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->Supprimer(f.Famille);
    });
}

void TTestServiceFamille::TesterEnleverGenre()
{
    Garde(M::GardeModification, [&] {
        const uint32_t famille = CreerFamille(MatieresFamille);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->EnleverGenre(famille, MatieresFamille);
        // The family is read back after losing the kind it was created with, so the record itself
        // has to survive the removal.
        Verifier(!Relu(BaseXiOV()->XiFamille(), famille, M::ModificationImpossible).Genres.Contient(MatieresFamille),
                 M::ModificationImpossible);
    });
}

void TTestServiceFamille::TesterModifierNom()
{
    Garde(M::GardeModification, [&] {
        const uint32_t f1 = CreerFamille(MatieresFamille);
        const uint32_t f2 = CreerFamille(MatieresFamille);
        const QString nom = Mot(30);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->ModifierNom(f1, nom);
        Verifier(Relu(BaseXiOV()->XiFamille(), f1, M::ModificationImpossible).Nom == nom, M::ModificationImpossible);
        // The name has to be held by f1 before f2 asks for it. The order matters: on a free name
        // the second call would have no reason to be refused.
        DoitRefuser(M::ProblemeUnicite, [&] { DonnerServiceFamille(BaseXiOV()->ListeProxies())->ModifierNom(f2, nom); });
    });
}

void TTestServiceFamille::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const TFixture f = Fixture();
        const uint32_t relation = Ajouter(f);
        DonnerServiceFamille(BaseXiOV()->ListeProxies())->Supprimer(f.Famille);
        Verifier(!BaseXiOV()->XiFamille()->Existe(f.Famille), M::FamilleNonSupprimee);
        // The relation is not named in the deletion, so its absence shows that the service removed
        // it along with the family.
        Verifier(!BaseXiOV()->XiRelationFamille()->Existe(relation), M::Relation1NonSupprimee);
    });
}

} // namespace orv
