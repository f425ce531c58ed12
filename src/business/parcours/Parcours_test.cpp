/*
 * Runs the walkers, counters and collecting callbacks over small test bases and compares what they
 * report with expected article numbers and counts. Where a walk starts from the current article,
 * the test first places the resource or course cursor, then lets a callback record the positions
 * it finds during the walk. EtatCurseursParcours takes a picture of six cursors before and after a
 * walk, so that a moved cursor or a save left on a stack shows as a difference. The expected lists
 * are ordered: they fix the order of the visits as well as their content.
 */
#include "business/parcours/Parcours.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace orv {
namespace {

using G = TypeGenreRessource;
using Numeros = std::vector<uint32_t>;

// Where the cursors the walkers move stand, and how deep their save stacks are.
struct TEtatCurseursParcours
{
    // Index i here and in Profondeurs belongs to the same cursor, in the order in which
    // EtatCurseursParcours reads them.
    std::vector<uint32_t> Numeros;
    // Compared too because a cursor may be back on its article while a save is still stacked; the
    // position alone would not show that.
    std::vector<int32_t> Profondeurs;
    bool operator==(const TEtatCurseursParcours&) const = default;
};

// Reads the cursors without moving them. The defaulted equality compares index by index, so two
// states match only when the six cursors agree one for one; a table whose cursor a walker starts
// to move must be added to this list to be checked.
TEtatCurseursParcours EtatCurseursParcours(TBaseXiOV& b)
{
    TEtatCurseursParcours e;
    for (TGestionCourant_* c :
         std::initializer_list<TGestionCourant_*>{b.XiRessource()->_Courant(), b.XiCours()->_Courant(),
                                                  b.XiRelationCours()->_Courant(), b.XiRelationRessources()->_Courant(),
                                                  b.XiLiensPartie()->_Courant(), b.XiPartition()->_Courant()}) {
        e.Numeros.push_back(c->Numero());
        e.Profondeurs.push_back(c->NombreSauvegardes());
    }
    return e;
}

// GoogleTest builds a new object for each test, so a test may add courses or modify rows of its
// base without changing the numbers another test expects.
class Parcours : public ::testing::Test
{
protected:
    test::TBaseEssaiRelations F;
    // Bound to the base owned by F, so it must stay declared after F: members are initialised in
    // declaration order.
    TBaseXiOV& B = *F.Base;

    // A failed ASSERT leaves this helper only; the calling test goes on with the cursor wherever
    // the failed access left it.
    void SurRessource(uint32_t ARessource) { ASSERT_TRUE(B.XiRessource()->_Courant()->Acceder(ARessource)); }
    void SurCours(uint32_t ACours) { ASSERT_TRUE(B.XiCours()->_Courant()->Acceder(ACours)); }
    uint32_t RessourceCourante() const { return B.XiRessource()->_Courant()->Numero(); }
    uint32_t CoursCourant() const { return B.XiCours()->_Courant()->Numero(); }

    // A callback that records the current resource (or course) and never stops.
    TMethodeParcours Noter(Numeros& AVus, bool ACours = false)
    {
        // The list is held by reference and must outlive the walk. Visits are appended, so a test
        // that reuses a list clears it first. The walk's parameter is ignored, which is why the
        // callers pass nullptr.
        return [this, &AVus, ACours](void*) {
            AVus.push_back(ACours ? CoursCourant() : RessourceCourante());
            return false;
        };
    }
};

TEST_F(Parcours, LesCoursDUneRessourceSuiventLeFiltreDesSemaines)
{
    const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 52);
    struct Cas
    {
        // Printed with a failed comparison, to tell which row of the table broke.
        const char* Nom;
        uint32_t Ressource;
        bool SansRegroupement, SansFiltre, PlacesSeulement;
        TypeDomaine Domaine;
        Numeros Attendus;
    };
    // Durand has four course relations: the year gives all four, the placed filter drops NonPlace,
    // and empty weeks give none unless the filter is off, when the four come back. Labo is booked
    // by three relations of TPLabo: grouped they give the course once, ungrouped three times.
    const Cas cas[] = {
        {"toute l'année", F.Durand, false, false, false, annee, {F.MathsA, F.LanguesCours, F.Impose, F.NonPlace}},
        {"placés seulement", F.Durand, false, false, true, annee, {F.MathsA, F.LanguesCours, F.Impose}},
        {"semaines vides", F.Durand, false, false, false, DomaineVide, {}},
        {"semaines vides sans filtre", F.Durand, false, true, false, DomaineVide,
         {F.MathsA, F.LanguesCours, F.Impose, F.NonPlace}},
        {"second semestre", F.Martin, false, false, false, test::TBaseEssaiVide::Semaines(27, 52),
         {F.FrancaisB, F.Mobile}},
        // Week 28 is outside the mobile course's weeks (one week in two from week 1).
        {"semaine paire", F.Martin, false, false, false, test::TBaseEssaiVide::Semaines(28, 28), {F.FrancaisB}},
        {"multisalle regroupée", F.Labo, false, false, false, annee, {F.TPLabo}},
        {"multisalle détaillée", F.Labo, true, false, false, annee, {F.TPLabo, F.TPLabo, F.TPLabo}},
        {"sans relation", F.Labo1, false, false, false, annee, {}},
    };
    // The student presence cut stays off for the whole table (false, with student number 0), so
    // the rows differ only by grouping, week filter, placement and weeks.
    for (const Cas& c : cas)
        EXPECT_EQ(ListerCoursDeRessourceSurDomaine(B, c.Ressource, c.SansRegroupement, c.SansFiltre, false, 0,
                                                   c.PlacesSeulement, c.Domaine),
                  c.Attendus)
            << c.Nom;
}

// Puts ten walks through the same two checks: a callback that stops and one that does not. Each
// row needs a starting resource and course for which its walk visits something, otherwise the
// first check would get false and no call.
TEST_F(Parcours, UnArretAuPremierAppelRepondVraiEtRemetChaqueCurseur)
{
    struct Cas
    {
        const char* Nom;
        // Starting positions, chosen apart from what the walk visits where that matters: Durand's
        // walk starts on course TPLabo, which is none of his courses, so a course cursor that was
        // not put back would be noticed.
        uint32_t Ressource, Cours;
        // Gives walkers with different parameter lists one common form; the callback is the only
        // argument left open.
        std::function<bool(const TMethodeParcours&)> Parcourir;
    };
    const TypeDomaine annee = DomainePlein;
    const Cas cas[] = {
        {"cours de la ressource", F.Durand, F.TPLabo,
         [&](const TMethodeParcours& m) {
             return ParcourirCoursDeRessourceCourante(B, m, nullptr, false, false, annee);
         }},
        {"cours des salles du groupe", F.Labo, F.MathsA,
         [&](const TMethodeParcours& m) {
             return ParcourirCoursDesSallesDuGroupeCourant(B, m, nullptr, false, false, annee);
         }},
        {"salles liées", F.Labo, F.MathsA,
         [&](const TMethodeParcours& m) { return ParcourirSallesLieesDeSalleCourante(B, m, nullptr); }},
        {"ressources du cours", F.Martin, F.TPLabo,
         [&](const TMethodeParcours& m) {
             return ParcourirRessourcesDuCoursCourant(B, m, nullptr, false, annee, false);
         }},
        {"ressources du cours d'un genre", F.Martin, F.TPLabo,
         [&](const TMethodeParcours& m) {
             return ParcourirRessourcesDuCoursCourantDeGenre(B, G::Salle, m, nullptr, annee, false);
         }},
        {"classe de la partie", F.TD6AG1, F.MathsA,
         [&](const TMethodeParcours& m) { return ParcourirClasseDePartieCourante(B, m, nullptr); }},
        {"partitions de la classe", F.Classe6A, F.MathsA,
         [&](const TMethodeParcours& m) { return ParcourirPartitionsDeClasseCourante(B, G::TD, m, nullptr); }},
        {"lignes d'un genre", F.Durand, F.MathsA,
         [&](const TMethodeParcours& m) { return ParcourirRessourcesDeGenre(B, 0, G::Professeur, m, nullptr, false); }},
        {"liens de partie", F.Latin6A, F.MathsA,
         [&](const TMethodeParcours& m) {
             return ParcourirRessourcesLieesParLiensPartie(B, m, nullptr, false, false);
         }},
        {"ressources liées d'un genre", F.TD6AG1, F.MathsA,
         [&](const TMethodeParcours& m) { return ParcourirRessourcesLieesDeGenre(B, G::Groupe, m, nullptr); }},
    };
    for (const Cas& c : cas) {
        SurRessource(c.Ressource);
        SurCours(c.Cours);
        // The resource-relation cursor gets a starting article as well, since it is among the six
        // compared and some walks move it.
        B.XiRelationRessources()->_Courant()->Acceder(1);
        // Taken after the three cursors are placed and used for both walks of the row: the second
        // starts from the state the first has to leave behind.
        const TEtatCurseursParcours avant = EtatCurseursParcours(B);
        int appels = 0;
        EXPECT_TRUE(c.Parcourir([&](void*) {
            ++appels;
            return true;
        })) << c.Nom;
        // The returned true alone would not show that the walk ended at once; the count shows that
        // no further article was visited after the stop.
        EXPECT_EQ(appels, 1) << c.Nom;
        EXPECT_EQ(EtatCurseursParcours(B), avant) << c.Nom;

        // A walk that never stops answers false and also puts everything back.
        EXPECT_FALSE(c.Parcourir([](void*) { return false; })) << c.Nom;
        EXPECT_EQ(EtatCurseursParcours(B), avant) << c.Nom;
    }
}

// Checks the path by exception: the cursors must be put back while the stack unwinds, not only on
// a normal return.
TEST_F(Parcours, UnCallbackQuiLeveLaisseLesCurseursEnPlace)
{
    SurRessource(F.Durand);
    SurCours(F.NonPlace);
    const TEtatCurseursParcours avant = EtatCurseursParcours(B);
    // At the throw the resource has been moved to Salle102 by the callback, and the course has
    // left NonPlace for MathsA, the first of Durand's courses. Both must be back afterwards.
    EXPECT_THROW(ParcourirCoursDeRessourceCourante(
                     B,
                     [&](void*) -> bool {
                         B.XiRessource()->_Courant()->Acceder(F.Salle102);
                         throw std::runtime_error("échec");
                     },
                     nullptr, false, false, DomainePlein),
                 std::runtime_error);
    EXPECT_EQ(EtatCurseursParcours(B), avant);
}

TEST_F(Parcours, UneMultisalleReserveeTroisFoisEstVisiteeUneFois)
{
    SurCours(F.TPLabo);
    Numeros vus;
    // TPLabo has five relations: Petit, TD6AG1 and three for Labo. The three count as one visit,
    // hence three entries, in genre order.
    ParcourirRessourcesDuCoursCourant(B, Noter(vus), nullptr, false, DomainePlein, false);
    EXPECT_EQ(vus, (Numeros{F.Petit, F.TD6AG1, F.Labo}));

    vus.clear();
    ParcourirRessourcesDuCoursCourantDeGenre(B, G::Salle, Noter(vus), nullptr, DomainePlein, false);
    EXPECT_EQ(vus, Numeros{F.Labo});

    // Detailed, each booking is one visit; the cursor stands on the run's last relation otherwise.
    vus.clear();
    // With the detail flag the five relations give five visits, Labo coming three times in a row.
    ParcourirRessourcesDuCoursCourant(B, Noter(vus), nullptr, true, DomainePlein, false);
    EXPECT_EQ(vus, (Numeros{F.Petit, F.TD6AG1, F.Labo, F.Labo, F.Labo}));
    const Numeros relationsLabo = B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(F.TPLabo, F.Labo);
    // Stops the test here if the run is not three relations long, as back() below needs a list
    // that is not empty.
    ASSERT_EQ(relationsLabo.size(), 3u);
    uint32_t relationVue = 0;
    ParcourirRessourcesDuCoursCourantDeGenre(
        B, G::Salle,
        [&](void*) {
            // Overwritten at each visit, so it ends with the last relation seen. That the run is
            // visited once is shown by the single Labo in the list above; this part shows on which
            // relation the cursor stands.
            relationVue = B.XiRelationCours()->_Courant()->Numero();
            return false;
        },
        nullptr, DomainePlein, false);
    EXPECT_EQ(relationVue, relationsLabo.back());

    // The week filter: no week in common, nothing; an empty set, nothing.
    vus.clear();
    // The course cursor is still on TPLabo, which has relations, so the empty result comes from
    // the empty week set and not from the course.
    EXPECT_FALSE(ParcourirRessourcesDuCoursCourant(B, Noter(vus), nullptr, false, DomaineVide, false));
    EXPECT_TRUE(vus.empty());
}

// MathsA has three resources. The callback leaves the course on FrancaisB each time; if the walk
// did not put the course back after a call, the second entry would be FrancaisB instead of MathsA.
TEST_F(Parcours, LesRessourcesDuCoursSontRelueesParLeCoursApresChaqueAppel)
{
    SurCours(F.MathsA);
    Numeros cours;
    ParcourirRessourcesDuCoursCourant(
        B,
        [&](void*) {
            cours.push_back(CoursCourant());
            B.XiCours()->_Courant()->Acceder(F.FrancaisB);
            return false;
        },
        nullptr, false, DomainePlein, false);
    EXPECT_EQ(cours, (Numeros{F.MathsA, F.MathsA, F.MathsA}));
}

TEST_F(Parcours, LesCoursDeLaRessourcePositionnentRelationEtCours)
{
    SurRessource(F.Martin);
    Numeros vus;
    std::vector<bool> coherents;
    ParcourirCoursDeRessourceCourante(
        B,
        [&](void*) {
            vus.push_back(CoursCourant());
            // A copy of the relation, so the comparison does not depend on the later cursor move
            // in this callback.
            const TypeRelationCours r = B.XiRelationCours()->_Courant()->Contenu;
            // Ties the two cursors together: the current relation must name both the current
            // course and the resource the walk started from. It is evaluated before the resource
            // is moved to Petit.
            coherents.push_back(r.NumeroCours == CoursCourant() && r.NumeroRessource == F.Martin);
            // The callback may move the resource: the walk puts it back.
            B.XiRessource()->_Courant()->Acceder(F.Petit);
            return false;
        },
        nullptr, false, false, test::TBaseEssaiVide::Semaines(1, 26));
    // Weeks 1 to 26 let three courses through. The move to Petit after each call must not turn the
    // rest of the walk into Petit's courses.
    EXPECT_EQ(vus, (Numeros{F.FrancaisB, F.LatinCours, F.Mobile}));
    EXPECT_EQ(coherents, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(RessourceCourante(), F.Martin);

    // The plain-procedure form.
    int compte = 0;
    // The lambda captures nothing, as a plain procedure cannot carry state; the counter travels
    // through AParametre as a void pointer and is cast back to its exact type.
    EXPECT_FALSE(TesterRelationsRessourceSurDomaine(
        B,
        [](void* p) {
            ++*static_cast<int*>(p);
            return false;
        },
        &compte, false, false, DomainePlein));
    EXPECT_EQ(compte, 3);
}

// Shows the difference between the two walks over a room group: one calls per course of the rooms,
// the other per linked room, with or without courses.
TEST_F(Parcours, LesSallesDuGroupeEtLesSallesLiees)
{
    // Gives one room of the group a course of its own; without it the walk would call back for
    // Labo alone.
    const uint32_t coursLabo2 = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 10, 2, DomainePlein);
    F.RelationCours(coursLabo2, F.Labo2, DomainePlein);
    SurRessource(F.Labo);
    Numeros salles, cours;
    ParcourirCoursDesSallesDuGroupeCourant(
        B,
        [&](void*) {
            // Room and course are recorded in the same call, so equal indexes in the two lists
            // describe one visit.
            salles.push_back(RessourceCourante());
            cours.push_back(CoursCourant());
            return false;
        },
        nullptr, false, false, DomainePlein);
    // Rooms by name: "Labo" then "Labo 1", "Labo 2", "Labo 3".
    EXPECT_EQ(salles, (Numeros{F.Labo, F.Labo2}));
    EXPECT_EQ(cours, (Numeros{F.TPLabo, coursLabo2}));

    Numeros liees;
    // Starts from the current resource again, so it relies on the previous walk having put the
    // cursor back on Labo.
    ParcourirSallesLieesDeSalleCourante(B, Noter(liees), nullptr);
    EXPECT_EQ(liees, (Numeros{F.Labo1, F.Labo2, F.Labo3}));
    EXPECT_EQ(RessourceCourante(), F.Labo);
}

TEST_F(Parcours, ClassesPartitionsEtRessourcesLiees)
{
    Numeros vus;
    SurRessource(F.TD6AG1);
    // False although the class was visited: the answer tells whether a callback stopped the walk,
    // not whether it found something.
    EXPECT_FALSE(ParcourirClasseDePartieCourante(B, Noter(vus), nullptr));
    EXPECT_EQ(vus, Numeros{F.Classe6A});

    vus.clear();
    // Looks from the part upwards: the group Langues and the class Classe6A each have a row whose
    // second end is TD6AG1, and the genre passed picks one of them.
    ParcourirRessourcesLieesDeGenre(B, G::Groupe, Noter(vus), nullptr);
    EXPECT_EQ(vus, Numeros{F.Langues});
    vus.clear();
    ParcourirRessourcesLieesDeGenre(B, G::Classe, Noter(vus), nullptr);
    EXPECT_EQ(vus, Numeros{F.Classe6A});

    // A class is no part: nothing to call.
    vus.clear();
    SurRessource(F.Classe6A);
    EXPECT_FALSE(ParcourirClasseDePartieCourante(B, Noter(vus), nullptr));
    EXPECT_TRUE(vus.empty());

    // Uses the current resource without setting it, so it must be called while the cursor stands
    // on Classe6A.
    const auto partitions = [&](G AGenre) {
        Numeros p;
        ParcourirPartitionsDeClasseCourante(
            B, AGenre,
            [&](void*) {
                // Read from the partition cursor, since this walk positions partitions and not
                // resources.
                p.push_back(B.XiPartition()->_Courant()->Numero());
                return false;
            },
            nullptr);
        return p;
    };
    EXPECT_EQ(partitions(G::TD), Numeros{F.PartitionGroupes6A});
    EXPECT_EQ(partitions(G::Option), Numeros{F.PartitionOptions6A});
    // Takes the partition by number and does not use the current class.
    EXPECT_EQ(NombreRessourcesDePartition(B, F.PartitionGroupes6A), 2u);
}

// The ends of the stored link have different mothers. With no flag the other end is kept,
// AbAutreMere keeps it too, and AbMemeMere drops it; both flags together leave nothing, as one
// resource cannot meet both conditions. TD6AG1 has no part link and gives an empty list without
// any filter.
TEST_F(Parcours, LesLiensDePartieSeLisentDesDeuxCotesSelonLaMere)
{
    struct Cas
    {
        uint32_t Ressource;
        bool MemeMere, AutreMere;
        Numeros Attendus;
    };
    const Cas cas[] = {
        // The link is stored as (Allemand 6B, Latin 6A): found from either end.
        {F.Latin6A, false, false, {F.Allemand6B}},
        {F.Allemand6B, false, false, {F.Latin6A}},
        {F.Latin6A, false, true, {F.Allemand6B}},
        {F.Latin6A, true, false, {}},
        {F.Latin6A, true, true, {}},
        {F.TD6AG1, false, false, {}},
    };
    for (const Cas& c : cas) {
        Numeros vus;
        // The resource is given by number, so the table needs no cursor placed beforehand.
        ParcourirRessourcesLieesParLiensPartieDeRessource(B, c.Ressource, Noter(vus), nullptr, c.MemeMere, c.AutreMere);
        EXPECT_EQ(vus, c.Attendus) << c.Ressource << " " << c.MemeMere << c.AutreMere;
    }
}

TEST_F(Parcours, LesLignesDUnGenreEtLeursNombres)
{
    Numeros vus;
    ParcourirRessourcesDeGenre(
        B, 0, G::Professeur,
        [&](void*) {
            // The walk positions the relation row, so the resource is read from the row. In a
            // resource's own row the second number is the resource itself.
            vus.push_back(B.XiRelationRessources()->_Courant()->Contenu.NumeroRessource2);
            return false;
        },
        nullptr, false);
    EXPECT_EQ(vus, (Numeros{F.Durand, F.Martin, F.Petit}));
    // Mode 3 is none of the known modes. The callback would stop at the first row with true, so
    // false proves that no row was visited.
    EXPECT_FALSE(ParcourirRessourcesDeGenre(
        B, 3, G::Professeur, [](void*) { return true; }, nullptr, true));

    // Without AbTous only the rows of the resources themselves: a class's rows to its parts
    // come with AbTous only.
    const auto lignesClasse = [&](bool ATous) {
        uint32_t n = 0;
        ParcourirRessourcesDeGenre(
            B, 0, G::Classe,
            [&](void*) {
                ++n;
                return false;
            },
            nullptr, ATous);
        return n;
    };
    // Two rows for the two classes themselves; with their parts, four TD rows and two option rows
    // are added, which makes 8.
    EXPECT_EQ(lignesClasse(false), 2u);
    EXPECT_EQ(lignesClasse(true), 8u);

    struct Cas
    {
        G Genre;
        int32_t Mode;
        uint32_t Attendu;
    };
    // Mode 0 counts resources and modes 1 and 2 count rows. For rooms this gives 6 against 9: six
    // own rows plus the three rows from Labo to Labo 1, Labo 2 and Labo 3.
    const Cas cas[] = {{G::Professeur, 0, 3}, {G::Groupe, 0, 1}, {G::Classe, 0, 2}, {G::TD, 0, 4},
                       {G::Option, 0, 2},     {G::Salle, 0, 6},  {G::Professeur, 1, 3}, {G::TD, 1, 4},
                       // Rows count: a room group's rows to its rooms are room rows too.
                       {G::Salle, 1, 9},      {G::Option, 2, 2}};
    for (const Cas& c : cas)
        EXPECT_EQ(NombreRessourcesDeGenre(B, c.Genre, c.Mode), c.Attendu) << int(c.Genre) << " " << c.Mode;

    // One teacher's row not extracted: visible still, not visible and extracted.
    const uint32_t ligne = B.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(F.Martin, F.Martin);
    // A copy is changed and then written back through the table; changing the copy alone would
    // leave the stored row as it was.
    TypeRelationRessources r = B.XiRelationRessources()->Get(ligne);
    r.EstExtrait = false;
    B.XiRelationRessources()->ModifierCS(ligne, r);
    // Mode 1 looks at visibility only and still finds three teachers; mode 2 also wants the row
    // extracted and finds two.
    EXPECT_EQ(NombreRessourcesDeGenre(B, G::Professeur, 1), 3u);
    EXPECT_EQ(NombreRessourcesDeGenre(B, G::Professeur, 2), 2u);
    // With the parts included, mode 0 adds 2 classes, 4 TD and 2 options. A room has no such form
    // and gives 0 with the flag, but 6 without it.
    EXPECT_EQ(NombreRessourcesDeGenreOuDeClasse(B, G::Classe, 0, true), 8u);
    EXPECT_EQ(NombreRessourcesDeGenreOuDeClasse(B, G::Groupe, 0, true), 1u);
    EXPECT_EQ(NombreRessourcesDeGenreOuDeClasse(B, G::Salle, 0, true), 0u);
    EXPECT_EQ(NombreRessourcesDeGenreOuDeClasse(B, G::Salle, 0, false), 6u);
    // Relations are counted one by one, without grouping: the teacher, the TD and three bookings
    // of Labo.
    EXPECT_EQ(NombreRelationsDeCours(B, F.TPLabo), 5u);
}

// A new base already holds an empty article for a genre, which the count must leave out: 0 before
// a teacher is added and 1 after.
TEST(ParcoursBaseVide, UnGenreSansAutreArticleQueLeVideCompteZero)
{
    test::TBaseEssaiVide f;
    for (G g : {G::Professeur, G::Groupe, G::Classe, G::TD, G::Option, G::Salle})
        EXPECT_EQ(NombreRessourcesDeGenre(*f.Base, g, 0), 0u) << int(g);
    f.Ressource(G::Professeur, QStringLiteral("Seul"));
    EXPECT_EQ(NombreRessourcesDeGenre(*f.Base, G::Professeur, 0), 1u);

    // The first article in the order is the genre's empty one, ahead of the teacher just added, so
    // code that starts from this position has to step past it to reach a real resource.
    PositionnerSurGenreRessource(*f.Base, G::Professeur);
    EXPECT_EQ(f.Base->XiRessource()->_Courant()->Numero(), f.Base->XiRessource()->NumeroArticleVide(G::Professeur));
}

TEST_F(Parcours, LesCollecteursGardentChaqueRessourceUneFois)
{
    SurCours(F.MathsA);
    TypeTableauIndices toutes;
    // bind_front supplies the base and leaves the void pointer as the one open argument. std::ref
    // is needed because bind_front would otherwise store a copy of the base. The address passed
    // must be that of a TypeTableauIndices, as the type is lost on the way to the collector.
    ParcourirRessourcesDuCoursCourant(B, std::bind_front(&AjouterRessourceCouranteDansTableauIndices, std::ref(B)),
                                      &toutes, false, DomainePlein, false);
    EXPECT_EQ(TableauIndicesVersCardinaux(toutes), (Numeros{F.Durand, F.Classe6A, F.Salle101}));

    TypeTableauIndices publics;
    // The same three resources are visited, but the collector drops the teacher and the room; the
    // selection is made in the callback, not by the walk.
    ParcourirRessourcesDuCoursCourant(B, std::bind_front(&AjouterClasseOuPartieCouranteDansTableauIndices, std::ref(B)),
                                      &publics, false, DomainePlein, false);
    EXPECT_EQ(TableauIndicesVersCardinaux(publics), Numeros{F.Classe6A});

    TypeTableauIndices groupes;
    // MathsA has no group among its resources, so the group collector needs another course to find
    // one.
    SurCours(F.LanguesCours);
    ParcourirRessourcesDuCoursCourant(B, std::bind_front(&AjouterGroupeCourantDansTableauIndices, std::ref(B)),
                                      &groupes, false, DomainePlein, false);
    EXPECT_EQ(TableauIndicesVersCardinaux(groupes), Numeros{F.Langues});
}

TEST_F(Parcours, LeLibellePlurielDUnGenre)
{
    test::TTraductionsEssai t;
    // Only these two captions are loaded, so the genres tested below are limited to them.
    ASSERT_TRUE(t.Charger({{QStringLiteral("SupConstEnseignants1"), QStringLiteral("Enseignants")},
                           {QStringLiteral("SupConstSalles1"), QStringLiteral("Salles")}}));
    QString texte = QStringLiteral("inchangé");
    LibellePlurielGenreRessource(int32_t(G::Professeur), texte);
    EXPECT_EQ(texte, QStringLiteral("Enseignants"));
    LibellePlurielGenreRessource(int32_t(G::Salle), texte);
    EXPECT_EQ(texte, QStringLiteral("Salles"));
    // Set back to a known text first, so that an untouched string can be told from the caption
    // left by the previous call.
    texte = QStringLiteral("inchangé");
    LibellePlurielGenreRessource(6, texte);
    EXPECT_EQ(texte, QStringLiteral("inchangé"));
}

// Two cursors under one guard end differently: the resource is put back, the course stays where
// the block moved it.
TEST_F(Parcours, LaGardeConserveOuRemetChaqueCurseur)
{
    TGestionCourant_* ressource = B.XiRessource()->_Courant();
    TGestionCourant_* cours = B.XiCours()->_Courant();
    SurRessource(F.Durand);
    SurCours(F.MathsA);
    // Read after the cursor is placed, as each access may change the result; the guard has to
    // bring back this value together with the position.
    const int32_t resultatRessource = ressource->Resultat();
    {
        TGardeCurseur garde{ressource, cours};
        ressource->Acceder(F.Martin);
        // A second move on top of the first: the guard must return to the article held before the
        // block, not to the one before the last move.
        ressource->Acceder(0);
        cours->Acceder(F.Impose);
        // Applies to this cursor only, and must come before the end of the block, where the
        // guard's destructor puts the others back.
        garde.Conserver(cours);
    }
    EXPECT_EQ(ressource->Numero(), F.Durand);
    EXPECT_EQ(cours->Numero(), F.Impose);
    // Each cursor answers as its caller left it: the one put back its result from before the
    // guard, the one kept the result of the operation's last move.
    EXPECT_EQ(ressource->Resultat(), resultatRessource);
    EXPECT_EQ(cours->Resultat(), 1);
    // Keeping a position must also remove its save. A save left on the stack would be taken up by
    // a later restore of the same cursor.
    EXPECT_EQ(ressource->NombreSauvegardes(), 0);
    EXPECT_EQ(cours->NombreSauvegardes(), 0);
}

TEST(ParcoursSansBase, SansBaseOuverteLesParcoursLevent)
{
    test::TGlobalesBaseOVEssai globales;
    // The course number plays no part: the base is an argument and has to be obtained before the
    // count can begin, and with no base open that ends in the exception.
    EXPECT_THROW(NombreRelationsDeCours(BaseOVCourante(), 1), EExceptionAucuneBaseOuverte);
}

} // namespace
} // namespace orv
