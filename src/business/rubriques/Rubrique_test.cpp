/*
 * Exercises the rubric lists through their public methods: conversions between kinds, merging,
 * sorted positions, lookups by resource, extraction, and the ownership of editors and occupation
 * grids. Rubrics come from one small builder that gives each a single course, so course counts
 * reveal merges. The lookup tests compare the index kept per resource with a plain walk of the
 * list after each stage of changes. The editor test sets a pointer shared by the whole program and
 * clears it before it ends.
 */
#include "business/rubriques/EditeurDomaineRubriques.h"
#include "business/rubriques/Rubrique.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using R = TypeGenreRubrique;
using G = TypeGenreRessource;

// Both ends are included: the weeks of S(1, 10) and S(11, 15) together equal S(1, 15), which the
// room merge relies on.
TypeDomaine S(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// One course each, so the count after several insertions tells how many rubrics were merged. The
// sort texts stay empty and the rank 0 unless a test sets them, which leaves the label as the
// first key that can differ.
Possede<TRubrique> Rubrique(R AGenre, uint32_t ARessource, const QString& ALibelle, uint32_t ARelation = 0,
                            const TypeDomaine& ASemaines = TypeDomaine())
{
    auto r = FairePossede<TRubrique>(ARessource, AGenre);
    r->LibelleRubrique = ALibelle;
    r->NumeroRelationCours = ARelation;
    r->NombreCoursAssocies = 1;
    r->SetDomaineRubrique(ASemaines);
    r->SetDomaineCoursRubrique(ASemaines);
    return r;
}

TEST(Rubriques, ConversionsEntreGenres)
{
    const std::pair<R, G> cas[] = {
        {R::RubMatiere, G::Professeur}, {R::RubProfesseur, G::Professeur}, {R::RubGroupe, G::Groupe},
        {R::RubClasse, G::Classe},      {R::RubTD, G::TD},                 {R::RubOption, G::Option},
        {R::RubSalle, G::Salle},        {R::RubSalleDemande, G::Salle},
    };
    for (const auto& [rubrique, ressource] : cas)
        EXPECT_EQ(GenreRubriqueVersGenreRessource(rubrique), ressource) << int(rubrique);
    // The round trip starts from resource kinds because that direction gives back its start;
    // RubSalleDemande, for one, would come back as RubSalle.
    for (G g : {G::Professeur, G::Groupe, G::Classe, G::TD, G::Option, G::Salle})
        EXPECT_EQ(GenreRubriqueVersGenreRessource(GenreRessourceVersGenreRubrique(g)), g);
}

TEST(Rubriques, FusionDesSallesEntreCours)
{
    TListeRubriques liste;
    const TypeDomaine fiche = S(1, 20);
    // One room in two course relations: two rubrics while compared within a course.
    liste.InsererElement(Rubrique(R::RubSalle, 7, QStringLiteral("101"), 1, S(1, 10)), fiche, false);
    // Same room and label, but relation 2 against 1: with AMultiCours false that last key keeps
    // them apart.
    liste.InsererElement(Rubrique(R::RubSalle, 7, QStringLiteral("101"), 2, S(11, 15)), fiche, false);
    liste.InsererElement(Rubrique(R::RubSalle, 3, QStringLiteral("Amphi"), 3, S(1, 20)), fiche, false);
    EXPECT_EQ(liste.NombreRubriquesDuGenre(R::RubSalle), 3u);

    // Inserts the rooms again without the relation key, so the two rubrics of room 7 become one
    // and room 3 keeps its own.
    liste.SupprimerDoublons(fiche);
    ASSERT_EQ(liste.NombreRubriquesDuGenre(R::RubSalle), 2u);
    // Fetched only after the merge, since an earlier pointer could belong to the rubric that the
    // merge freed.
    TRubrique* salle = liste.ChercherRubrique(R::RubSalle, 7);
    ASSERT_NE(salle, nullptr);
    // Relations 1 and 2 differ, so the merged rubric keeps neither.
    EXPECT_EQ(salle->NumeroRelationCours, 0u);
    EXPECT_EQ(salle->NombreCoursAssocies, 2);
    EXPECT_EQ(salle->DomaineRubrique(), S(1, 15));
    EXPECT_EQ(salle->DomaineCoursRubrique(), S(1, 15));
    // The sheet's weeks, less those of the rubric merged in last.
    EXPECT_EQ(salle->DomaineIncomplet, UnionDomaines(S(1, 10), S(16, 20)));
    // Sorted by label: "101" before "Amphi".
    EXPECT_EQ(liste.RubriqueNumeroDuGenre(1, R::RubSalle), salle);
    EXPECT_EQ(liste.NumeroDeLaRubriqueDansLeGenre(salle), 1u);
    EXPECT_EQ(liste.ChercherNumeroRubriqueDansGenre(R::RubSalle, 3), 2u);
    EXPECT_EQ(liste.ChercherNumeroRubriqueDansGenre(R::RubSalle, 99), 0u);

    // Equal teachers merge; with duplicates kept, they stay apart in sorted place.
    liste.InsererElement(Rubrique(R::RubProfesseur, 5, QStringLiteral("Durand")), fiche, true);
    liste.InsererElement(Rubrique(R::RubProfesseur, 5, QStringLiteral("Durand")), fiche, true);
    EXPECT_EQ(liste.NombreRubriquesDuGenre(R::RubProfesseur), 1u);
    // The flag affects later insertions only: the Durand merged above stays one rubric, and
    // another Durand and Arnaud bring the count to 3.
    liste.FAvecDoublons = true;
    liste.InsererElement(Rubrique(R::RubProfesseur, 5, QStringLiteral("Durand")), fiche, true);
    liste.InsererElement(Rubrique(R::RubProfesseur, 4, QStringLiteral("Arnaud")), fiche, true);
    EXPECT_EQ(liste.NombreRubriquesDuGenre(R::RubProfesseur), 3u);
    // Arnaud was inserted last, but its label sorts first.
    EXPECT_EQ(liste.RubriqueNumeroDuGenre(1, R::RubProfesseur)->NumeroRessource(), 4u);
}

// The rubric of a resource, found through the count kept per resource, is the first of its kind
// that a walk of the list finds, through insertions, merges, rubrics kept apart, extractions
// and the merge of rooms.
TEST(Rubriques, LaRubriqueDUneRessourceEstLaPremiereDeSonGenre)
{
    TListeRubriques liste;
    const TypeDomaine fiche = S(1, 20);
    // Works out the first position by a plain walk and compares both lookups with it, for
    // resources 1 to 6 among rooms and teachers. Resource 3 is never inserted, so it must give 0
    // and null at each stage.
    const auto verifier = [&liste](const char* AEtape) {
        for (const R genre : {R::RubSalle, R::RubProfesseur})
            for (uint32_t ressource = 1; ressource <= 6; ++ressource) {
                const TRubriqueDynArray rubriques = liste.ListeRubriquesDuGenre(genre);
                uint32_t position = 0;
                for (size_t i = 0; i < rubriques.size() && position == 0; ++i)
                    if (rubriques[i]->NumeroRessource() == ressource)
                        position = uint32_t(i + 1);
                EXPECT_EQ(liste.ChercherNumeroRubriqueDansGenre(genre, ressource), position)
                    << AEtape << " " << int(genre) << " " << ressource;
                EXPECT_EQ(liste.ChercherRubrique(genre, ressource), position == 0 ? nullptr : rubriques[position - 1])
                    << AEtape << " " << int(genre) << " " << ressource;
            }
    };
    verifier("vide");
    liste.InsererElement(Rubrique(R::RubSalle, 4, QStringLiteral("B12"), 1, S(1, 5)), fiche, false);
    liste.InsererElement(Rubrique(R::RubSalle, 2, QStringLiteral("A01"), 2), fiche, false);
    // Room 4 now has two rubrics, so the index drops its direct pointer and lookups must walk the
    // list to find relation 1 first.
    liste.InsererElement(Rubrique(R::RubSalle, 4, QStringLiteral("B12"), 3, S(6, 9)), fiche, false);
    liste.InsererElement(Rubrique(R::RubProfesseur, 5, QStringLiteral("Durand")), fiche, false);
    // Merged, as duplicates are not kept yet: teacher 5 still has a single rubric and its direct
    // pointer.
    liste.InsererElement(Rubrique(R::RubProfesseur, 5, QStringLiteral("Durand")), fiche, false);
    verifier("salle en deux relations");
    liste.FAvecDoublons = true;
    // Kept apart this time. The new rubric lands before the equal one, because the search stops at
    // the first that does not sort below it, so the first rubric of teacher 5 changes.
    liste.InsererElement(Rubrique(R::RubProfesseur, 5, QStringLiteral("Durand")), fiche, false);
    liste.InsererElement(Rubrique(R::RubProfesseur, 1, QStringLiteral("Arnaud")), fiche, false);
    verifier("doublons");
    // This is the rubric of relation 1. Once it is extracted, the index must point directly to the
    // one of relation 3.
    TRubrique* premiere = liste.ChercherRubrique(R::RubSalle, 4);
    ASSERT_NE(premiere, nullptr);
    (void)liste.ExtraireElement(premiere);
    verifier("une salle extraite");
    (void)liste.ExtraireElement(liste.ChercherRubrique(R::RubSalle, 4));
    (void)liste.ExtraireElement(liste.ChercherRubrique(R::RubProfesseur, 5));
    // Room 4 has lost its last rubric, so lookups must give none, while teacher 5 keeps one of its
    // two.
    verifier("extraites");
    // Must be off before SupprimerDoublons, which inserts the rooms again and would otherwise
    // leave the two rubrics of room 6 apart.
    liste.FAvecDoublons = false;
    liste.InsererElement(Rubrique(R::RubSalle, 6, QStringLiteral("C3"), 1, S(1, 5)), fiche, false);
    liste.InsererElement(Rubrique(R::RubSalle, 6, QStringLiteral("C3"), 2, S(6, 9)), fiche, false);
    liste.SupprimerDoublons(fiche);
    // Room 2 and the merged room 6; both rubrics of room 4 were extracted earlier.
    EXPECT_EQ(liste.NombreRubriquesDuGenre(R::RubSalle), 2u);
    verifier("salles fusionnees");
}

// Loading courses meets each resource again and again: a rubric merges into the resource's only
// one when every sort key is the same, and otherwise takes its sorted place, as a search of the
// whole list decides; with two rubrics of the resource the list is searched.
TEST(Rubriques, UneRubriqueRejointLaSeuleDeSaRessourceQuandToutesSesClesSontLesMemes)
{
    struct Insertion
    {
        R Genre;
        uint32_t Ressource;
        const char* Libelle;
        const char* Tri1;
        uint32_t Rang;
        uint32_t Relation;
        bool MultiCours;
    };
    // Rows stand in list order, and Cours is the number of insertions that ended in that rubric.
    struct Attendu
    {
        uint32_t Ressource;
        const char* Libelle;
        int32_t Cours;
    };
    struct Cas
    {
        const char* Nom;
        std::vector<Insertion> Insertions;
        std::vector<Attendu> Liste;
    };
    const R P = R::RubProfesseur;
    // The second case takes both paths: the new label differs from the only rubric's and is placed
    // apart, then the third insertion finds two rubrics, so no direct pointer, and merges by
    // search. Where two expected rows are identical, it is the number of rows that shows nothing
    // was merged.
    const Cas cas[] = {
        {"the same keys: merged", {{P, 5, "Durand", "", 0, 0, false}, {P, 5, "Durand", "", 0, 0, false}}, {{5, "Durand", 2}}},
        {"another label: apart, then merged into the equal one of the two",
         {{P, 5, "Durand", "", 0, 0, false}, {P, 5, "Durand J.", "", 0, 0, false}, {P, 5, "Durand", "", 0, 0, false}},
         {{5, "Durand", 2}, {5, "Durand J.", 1}}},
        {"another first sort value sorts before the label",
         {{P, 5, "Durand", "b", 0, 0, false}, {P, 5, "Durand", "a", 0, 0, false}}, {{5, "Durand", 1}, {5, "Durand", 1}}},
        {"another sort rank: apart", {{P, 5, "Durand", "", 2, 0, false}, {P, 5, "Durand", "", 1, 0, false}},
         {{5, "Durand", 1}, {5, "Durand", 1}}},
        {"among other teachers",
         {{P, 7, "Petit", "", 0, 0, false}, {P, 5, "Durand", "", 0, 0, false}, {P, 4, "Arnaud", "", 0, 0, false},
          {P, 5, "Durand", "", 0, 0, false}, {P, 7, "Petit", "", 0, 0, false}, {P, 5, "Durand", "", 0, 0, false}},
         {{4, "Arnaud", 1}, {5, "Durand", 3}, {7, "Petit", 2}}},
        {"a room in another relation within a course: apart",
         {{R::RubSalle, 3, "101", "", 0, 1, false}, {R::RubSalle, 3, "101", "", 0, 2, false}}, {{3, "101", 1}, {3, "101", 1}}},
        {"a room in the same relation within a course: merged",
         {{R::RubSalle, 3, "101", "", 0, 1, false}, {R::RubSalle, 3, "101", "", 0, 1, false}}, {{3, "101", 2}}},
        {"a room in another relation across courses: merged",
         {{R::RubSalle, 3, "101", "", 0, 1, true}, {R::RubSalle, 3, "101", "", 0, 2, true}}, {{3, "101", 2}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeRubriques liste;
        // Only this kind is read back, so all insertions of a case must share one kind.
        const R genre = c.Insertions.front().Genre;
        for (const Insertion& i : c.Insertions) {
            Possede<TRubrique> r = Rubrique(i.Genre, i.Ressource, QString::fromUtf8(i.Libelle), i.Relation);
            r->ValeurTri1 = QString::fromUtf8(i.Tri1);
            r->RangPourTri = i.Rang;
            // The weeks are left at their default, since the cases check only order, keys and
            // counts.
            liste.InsererElement(std::move(r), TypeDomaine(), i.MultiCours);
        }
        const TRubriqueDynArray rubriques = liste.ListeRubriquesDuGenre(genre);
        // Stops the test on a mismatch, because the loop reads the expected rows with the same
        // index.
        ASSERT_EQ(rubriques.size(), c.Liste.size());
        for (size_t k = 0; k < rubriques.size(); ++k) {
            EXPECT_EQ(rubriques[k]->NumeroRessource(), c.Liste[k].Ressource) << k;
            EXPECT_EQ(rubriques[k]->LibelleRubrique, QString::fromUtf8(c.Liste[k].Libelle)) << k;
            EXPECT_EQ(rubriques[k]->NombreCoursAssocies, c.Liste[k].Cours) << k;
        }
        // The two expected rows of this case are identical and cannot show the order, so the first
        // sort value is checked apart. The case is picked by the start of its name: renaming it
        // would silently drop the check.
        if (std::string(c.Nom).starts_with("another first")) {
            EXPECT_EQ(rubriques[0]->ValeurTri1, QStringLiteral("a"));
        }
    }
}

TEST(Rubriques, PositionsExtractionEtEditeurPartage)
{
    TListeRubriques liste;
    EXPECT_EQ(liste.RubriqueNumero(1), nullptr);
    // Class, teacher, subject: the reverse of the kind order, so the positions checked below
    // cannot come from the order of insertion.
    liste.InsererElement(Rubrique(R::RubClasse, 10, QStringLiteral("6A")), TypeDomaine(), false);
    liste.InsererElement(Rubrique(R::RubProfesseur, 5, QStringLiteral("Durand")), TypeDomaine(), false);
    TRubrique* matiere = nullptr;
    {
        auto m = Rubrique(R::RubMatiere, 2, QStringLiteral("Maths"));
        // Taken before the move, which passes ownership without moving the rubric, so the address
        // still names it inside the list.
        matiere = m.get();
        liste.InsererElement(std::move(m), TypeDomaine(), false);
    }
    // Kind after kind: the subject, then the teacher, then the class.
    EXPECT_EQ(liste.RubriqueNumero(1), matiere);
    EXPECT_EQ(liste.RubriqueNumero(2)->GenreRubrique(), R::RubProfesseur);
    EXPECT_EQ(liste.RubriqueNumero(3)->GenreRubrique(), R::RubClasse);
    EXPECT_EQ(liste.RubriqueNumero(4), nullptr);
    EXPECT_EQ(liste.RubriqueNumeroDuGenre(0, R::RubClasse), nullptr);
    EXPECT_EQ(liste.NombreRubriques(), 3u);
    EXPECT_EQ(liste.ListeRubriques().front(), matiere);

    // A rubric another list owns is not taken.
    TListeRubriques autre;
    // Same kind, resource and label as matiere, so the search in liste lands on matiere; only the
    // comparison of addresses keeps it from being taken.
    auto etrangere = Rubrique(R::RubMatiere, 2, QStringLiteral("Maths"));
    TRubrique* e = etrangere.get();
    autre.InsererElement(std::move(etrangere), TypeDomaine(), false);
    EXPECT_EQ(liste.ExtraireElement(e), nullptr);
    EXPECT_EQ(liste.NombreRubriques(), 3u);
    // Ownership passes to extraite, so the rubric stays alive after leaving the list.
    Possede<TRubrique> extraite = liste.ExtraireElement(matiere);
    EXPECT_EQ(extraite.get(), matiere);
    EXPECT_EQ(liste.NombreRubriquesDuGenre(R::RubMatiere), 0u);

    // The shared editor outlives the rubrics that showed it; an editor of the rubric's own goes.
    struct TEditeur : IEditeurDomaineRubrique
    {
        // Each living editor counts for one, so the counter shows from outside whether an editor
        // was destroyed.
        explicit TEditeur(int& AVivants) : FVivants(AVivants) { ++FVivants; }
        ~TEditeur() override { --FVivants; }
        int& FVivants;
    };
    int vivants = 0;
    auto partage = FairePossede<TEditeur>(vivants);
    DefinirEditeurDomainePartage(partage.get());
    {
        // The inner block makes the three rubrics go before the last count is read.
        TRubrique a(1, R::RubSalle), b(2, R::RubSalle);
        a.SetEditeurDomainePartage();
        // This temporary claims an editor that partage already owns. SetEditeurDomaine must
        // release it, or the editor would be destroyed twice.
        b.SetEditeurDomaine(Possede<IEditeurDomaineRubrique>(partage.get()));
        EXPECT_EQ(b.EditeurDomaine(), partage.get());
        TRubrique c(3, R::RubSalle);
        c.SetEditeurDomaine(FairePossede<TEditeur>(vivants));
        // The shared editor counts once though two rubrics show it; the one that c owns makes 2.
        EXPECT_EQ(vivants, 2);
    }
    // c took its own editor with it, while a and b left the shared one alive.
    EXPECT_EQ(vivants, 1);
    // partage is destroyed when the test ends, so without this the shared pointer would dangle for
    // whatever runs next.
    DefinirEditeurDomainePartage(nullptr);
}

TEST(Rubriques, GrillesDOccupation)
{
    test::TBaseEssaiVide f;
    TRubrique r(1, R::RubProfesseur);
    r.AllouerOccupations(*f.Base);
    // Three different grids stand for the six: one checked for its size, one for being clear, and
    // one for being empty after the release.
    EXPECT_EQ(r.OccupationProtegee.size(), 4u);
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(r.VoeuxRubrique));
    // The destructor frees the grids again at the end of the test, so this also covers a second
    // release.
    r.LibererOZM();
    EXPECT_TRUE(r.DisponibilitesRubrique.empty());
}

} // namespace
} // namespace orv
