/*
 * Runs the membership tests, the walks and the group collection on a small base that the fixture
 * rebuilds for each test. The fixture enrols its students in a chosen order and keeps the numbers
 * of the records that the tests compare with. The walk callbacks are handed no article, so they
 * read the cursors to learn what is being visited. Several tests first park cursors on known
 * articles, then check after the call that they stand there again.
 */
#include "business/relations/Module.h"
#include "business/relations/RelationRessourceEleveRegles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using G = TypeGenreRessource;
using Numeros = std::vector<uint32_t>;

// Alice: 6A, 6A G1 and Latin 6A. Bruno: 6B, then 6A, 6B G2 over two periods, then 6A G2. Chloé: only
// 6B G1. A group "Tous" holds 6A and 6A G1, so Alice reaches it twice.
class RelationsEleve : public ::testing::Test
{
protected:
    // Runs once, before the first fixture of the suite is built, so the module is initialised
    // before a base is made.
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }

    // The order of creation counts: the tests expect students in order of number, and these three
    // are numbered as they are created.
    RelationsEleve()
    {
        Tous = F.Ressource(G::Groupe, QStringLiteral("Tous"));
        F.Relier(Tous, Tous);
        F.Relier(Tous, F.Classe6A);
        F.Relier(Tous, F.TD6AG1);
        Alice = F.Eleve(QStringLiteral("Alice"));
        Bruno = F.Eleve(QStringLiteral("Bruno"));
        Chloe = F.Eleve(QStringLiteral("Chloé"));
        // Option, TD, class is the reverse of the order classes, TD groups, options. A walk by
        // record number therefore gives another list than a walk by genre, and the tests can tell
        // them apart.
        AliceLatin = F.Inscrire(Alice, F.Latin6A);
        AliceG1 = F.Inscrire(Alice, F.TD6AG1);
        AliceClasse = F.Inscrire(Alice, F.Classe6A);
        // 6B comes before 6A so that Bruno's first record is not the one of his lowest-numbered
        // class.
        F.Inscrire(Bruno, F.Classe6B);
        F.Inscrire(Bruno, F.Classe6A);
        // Only the first of the two 6B G2 records is kept: lookups and walks that meet the part
        // once are expected to stand on it, not on the second.
        BrunoG2 = F.Inscrire(Bruno, F.TD6BG2);
        F.Inscrire(Bruno, F.TD6BG2);
        F.Inscrire(Bruno, F.TD6AG2);
        F.Inscrire(Chloe, F.TD6BG1);
    }

    // The three readers give the number under a cursor. Inside a callback that is the article
    // being visited, after a walk the article the cursor was put back on.
    uint32_t RessourceCourante() const { return B.XiRessource()->_Courant()->Numero(); }
    uint32_t EleveCourant() const { return B.XiEleve()->_Courant()->Numero(); }
    uint32_t RelationCourante() const { return B.XiRelationRessourceEleve()->_Courant()->Numero(); }
    // The returned callback holds AVus by reference, so the vector must outlive the walk. It
    // answers false, which lets the walk run to its end.
    TMethodeParcours NoterRessources(Numeros& AVus)
    {
        return [this, &AVus](void*) {
            AVus.push_back(RessourceCourante());
            return false;
        };
    }

    // F must stay declared before B: members are initialised in order of declaration, and B is
    // bound to the base that F holds.
    test::TBaseEssaiRelations F;
    TBaseXiOV& B = *F.Base;
    uint32_t Tous = 0, Alice = 0, Bruno = 0, Chloe = 0;
    uint32_t AliceLatin = 0, AliceG1 = 0, AliceClasse = 0, BrunoG2 = 0;
};

// Checks the tests by number first, then those on the current student, which must leave the
// student and resource cursors where they were.
TEST_F(RelationsEleve, AppartenanceAUneClasseEtAUnePartie)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Eleve, Ressource;
        bool DansClasse, DansPartie;
        uint32_t Relation;
    };
    // Being in a class does not put a student in its parts: Alice is in 6A and in 6A G1, yet 6A G2
    // gives false, false and 0. A resource that is no class or part, or an unknown number, gives
    // the same answers.
    const Cas cas[] = {
        {"la classe de l'élève", Alice, F.Classe6A, true, false, AliceClasse},
        {"son option", Alice, F.Latin6A, false, true, AliceLatin},
        {"son TD", Alice, F.TD6AG1, false, true, AliceG1},
        {"un autre TD de sa classe", Alice, F.TD6AG2, false, false, 0},
        {"une autre classe", Alice, F.Classe6B, false, false, 0},
        {"une partie suivie sur deux périodes", Bruno, F.TD6BG2, false, true, BrunoG2},
        {"un professeur", Alice, F.Durand, false, false, 0},
        {"une ressource inconnue", Alice, 9999, false, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(EleveDansClasse(B, c.Eleve, c.Ressource), c.DansClasse);
        EXPECT_EQ(EleveDansPartie(B, c.Eleve, c.Ressource), c.DansPartie);
        // The resource comes before the student here, the reverse of the two calls above. Both are
        // plain numbers, so the compiler would accept them swapped.
        EXPECT_EQ(NumeroRelationEleveRessource(B, c.Ressource, c.Eleve), c.Relation);
    }

    // The lowest-numbered class, whatever the order of enrolment; 0 without a class.
    EXPECT_EQ(NumeroClasseDeLEleve(B, Alice), F.Classe6A);
    // Bruno's case proves something only while 6A has the lower number; the test stops here if the
    // numbering of the base changes.
    ASSERT_LT(F.Classe6A, F.Classe6B);
    EXPECT_EQ(NumeroClasseDeLEleve(B, Bruno), F.Classe6A);
    EXPECT_EQ(NumeroClasseDeLEleve(B, Chloe), 0u);

    struct CasCourant
    {
        uint32_t Eleve;
        bool AUneClasse, DansUnGroupe;
        uint32_t NombreTDs;
    };
    // Alice's 6A G1 is in "Langues"; Bruno's 6A in "Tous"; Chloé's 6B G1 in "Langues" although
    // she has no class; Emma's 6B in no group.
    const uint32_t Emma = F.Eleve(QStringLiteral("Emma"));
    F.Inscrire(Emma, F.Classe6B);
    // Bruno has three TD records, 6B G2 twice and 6A G2 once, and counts 2: a part met over two
    // periods counts once.
    for (const CasCourant& c : {CasCourant{Alice, true, true, 1}, CasCourant{Bruno, true, true, 2},
                                CasCourant{Chloe, false, true, 1}, CasCourant{Emma, true, false, 0}}) {
        SCOPED_TRACE(c.Eleve);
        // The operations below take their student from this cursor, so a failed move would check
        // another student's answers.
        ASSERT_TRUE(B.XiEleve()->_Courant()->Acceder(c.Eleve));
        // Petit is not among the resources the students are enrolled in, so a resource cursor left
        // on one of theirs shows up in the last check.
        B.XiRessource()->_Courant()->Acceder(F.Petit);
        EXPECT_EQ(EleveCourantAUneClasse(B), c.AUneClasse);
        EXPECT_EQ(EleveCourantSansClasse(B), !c.AUneClasse);
        EXPECT_EQ(UneRessourceDeLEleveCouranteEstDansUnGroupe(B), c.DansUnGroupe);
        EXPECT_EQ(AucuneRessourceDeLEleveCouranteDansUnGroupe(B), !c.DansUnGroupe);
        EXPECT_EQ(NombreTDsDeLEleveCourant(B), c.NombreTDs);
        EXPECT_EQ(EleveCourant(), c.Eleve);
        EXPECT_EQ(RessourceCourante(), F.Petit);
    }
}

// A failed access must leave the relation cursor alone, a successful one must move it to the
// expected record.
TEST_F(RelationsEleve, AccesAuxRelationsEtCurseurRestaureSurEchec)
{
    TGestionCourant_* curseur = B.XiRelationRessourceEleve()->_Courant();
    // The start is a record of Bruno's, while the failing calls ask about Alice and Chloé, so a
    // cursor moved to one of their records would be seen.
    ASSERT_TRUE(curseur->Acceder(BrunoG2));

    EXPECT_FALSE(AccederRelationEleveRessource(B, Alice, G::TD, F.TD6AG2));
    EXPECT_EQ(RelationCourante(), BrunoG2);
    // Alice does have Latin 6A, but as an option: the genre is part of what is searched, so asking
    // for it as a class finds nothing.
    EXPECT_FALSE(AccederRelationEleveRessource(B, Alice, G::Classe, F.Latin6A));
    EXPECT_EQ(RelationCourante(), BrunoG2);
    EXPECT_FALSE(AccederRelationEleveDeGenre(B, G::Classe, Chloe));
    EXPECT_EQ(RelationCourante(), BrunoG2);

    EXPECT_TRUE(AccederRelationEleveRessource(B, Alice, G::Option, F.Latin6A));
    EXPECT_EQ(RelationCourante(), AliceLatin);
    EXPECT_TRUE(AccederRelationEleveDeGenre(B, G::Classe, Alice));
    EXPECT_EQ(RelationCourante(), AliceClasse);
    // Bruno's TD records include 6A G2, whose resource number is lower, but 6B G2 was recorded
    // first and is the one expected.
    EXPECT_TRUE(AccederRelationEleveDeGenre(B, G::TD, Bruno));
    EXPECT_EQ(RelationCourante(), BrunoG2);
}

// Runs each walk twice, once to the end and once stopped at the first call, with the same checks
// on the cursors afterwards.
TEST_F(RelationsEleve, ParcoursDesRessourcesDeLEleve)
{
    B.XiRessource()->_Courant()->Acceder(F.Durand);
    // The relation cursor starts on no record, so putting it back means returning to 0, not to
    // some record.
    B.XiRelationRessourceEleve()->_Courant()->Acceder(0);
    // Bruno is current while half of the cases walk Alice's resources, which shows that those take
    // the student from their argument.
    ASSERT_TRUE(B.XiEleve()->_Courant()->Acceder(Bruno));

    struct Cas
    {
        const char* Nom;
        // Wrapping each walk in one signature lets the loop run them all with a callback of its
        // choice.
        std::function<bool(const TMethodeParcours&)> Parcours;
        Numeros Attendu;
    };
    // Bruno's five records give five calls in the last case, but four in the one before it, where
    // 6B G2 is visited once.
    const Cas cas[] = {
        {"classes d'Alice", [&](const TMethodeParcours& m) { return ParcourirClassesDeLEleve(B, Alice, m, nullptr); },
         {F.Classe6A}},
        {"TD d'Alice", [&](const TMethodeParcours& m) { return ParcourirTDDeLEleve(B, Alice, m, nullptr); },
         {F.TD6AG1}},
        {"options d'Alice", [&](const TMethodeParcours& m) { return ParcourirOptionsDeLEleve(B, Alice, m, nullptr); },
         {F.Latin6A}},
        {"classes puis parties d'Alice",
         [&](const TMethodeParcours& m) { return ParcourirClassesPuisPartiesDeLEleve(B, Alice, m, nullptr); },
         {F.Classe6A, F.TD6AG1, F.Latin6A}},
        // Alice's records were made option, TD, class: visited in that order of record.
        {"toutes les ressources d'Alice",
         [&](const TMethodeParcours& m) { return ParcourirToutesRessourcesDeLEleve(B, Alice, m, nullptr); },
         {F.Latin6A, F.TD6AG1, F.Classe6A}},
        // The current student is Bruno: classes by number, a part of two periods once.
        {"classes de l'élève courant",
         [&](const TMethodeParcours& m) { return ParcourirClassesDeLEleveCourant(B, m, nullptr); },
         {F.Classe6A, F.Classe6B}},
        {"TD de l'élève courant", [&](const TMethodeParcours& m) { return ParcourirTDDeLEleveCourant(B, m, nullptr); },
         {F.TD6AG2, F.TD6BG2}},
        {"options de l'élève courant",
         [&](const TMethodeParcours& m) { return ParcourirOptionsDeLEleveCourant(B, m, nullptr); },
         {}},
        {"classes puis parties de l'élève courant",
         [&](const TMethodeParcours& m) { return ParcourirClassesPuisPartiesDeLEleveCourant(B, m, nullptr); },
         {F.Classe6A, F.Classe6B, F.TD6AG2, F.TD6BG2}},
        {"ressources de l'élève courant, chaque période",
         [&](const TMethodeParcours& m) { return ParcourirRessourcesDeLEleveCourant(B, m, nullptr); },
         {F.Classe6B, F.Classe6A, F.TD6BG2, F.TD6BG2, F.TD6AG2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Numeros vus;
        EXPECT_FALSE(c.Parcours(NoterRessources(vus)));
        EXPECT_EQ(vus, c.Attendu);
        // A callback answering true at once stops the walk on the first resource.
        Numeros premier;
        const bool arrete = c.Parcours([&](void*) {
            premier.push_back(RessourceCourante());
            return true;
        });
        // Bruno has no option, so that walk never calls back: it answers false even with a
        // callback that would answer true.
        EXPECT_EQ(arrete, !c.Attendu.empty());
        EXPECT_EQ(premier.size(), c.Attendu.empty() ? 0u : 1u);
        // These checks come after the stopped walk, so they cover leaving early as well as
        // reaching the end.
        EXPECT_EQ(RessourceCourante(), F.Durand);
        EXPECT_EQ(RelationCourante(), 0u);
        EXPECT_EQ(EleveCourant(), Bruno);
    }
}

// Covers the stop carried from the classes to the parts, then a callback that moves cursors during
// the walk.
TEST_F(RelationsEleve, LaClasseQuiArreteLeParcoursEvitePartiesEtSesCurseurs)
{
    Numeros vus;
    Numeros relations;
    EXPECT_TRUE(ParcourirClassesPuisPartiesDeLEleve(B,
        Alice,
        [&](void*) {
            vus.push_back(RessourceCourante());
            relations.push_back(RelationCourante());
            EXPECT_EQ(EleveCourant(), Alice);
            // Answering true on 6A must also cancel the TD groups and options; otherwise 6A G1 and
            // Latin 6A would follow in the list.
            return RessourceCourante() == F.Classe6A;
        },
        nullptr));
    EXPECT_EQ(vus, Numeros{F.Classe6A});
    EXPECT_EQ(relations, Numeros{AliceClasse});

    // A callback that moves every cursor does not disturb the walk.
    vus.clear();
    // The walk must go on from the records it gathered, not from where the callback left the
    // cursors, so the three resources still come in order of record.
    EXPECT_FALSE(ParcourirToutesRessourcesDeLEleve(B,
        Alice,
        [&](void*) {
            vus.push_back(RessourceCourante());
            B.XiRessource()->_Courant()->Acceder(F.Petit);
            B.XiRelationRessourceEleve()->_Courant()->Acceder(BrunoG2);
            return false;
        },
        nullptr));
    EXPECT_EQ(vus, (Numeros{F.Latin6A, F.TD6AG1, F.Classe6A}));
}

// Walks from a resource to its students, with Chloé current so that a student cursor not put back
// is noticed.
TEST_F(RelationsEleve, ParcoursDesElevesDUneRessource)
{
    const uint32_t Daniel = F.Eleve(QStringLiteral("Daniel"));
    F.Inscrire(Daniel, F.Classe6A);
    ASSERT_TRUE(B.XiEleve()->_Courant()->Acceder(Chloe));
    // The walk over the current resource at the end of the test depends on this cursor still being
    // on 6A after the other walks.
    B.XiRessource()->_Courant()->Acceder(F.Classe6A);

    struct Cas
    {
        const char* Nom;
        G Genre;
        uint32_t Ressource;
        Numeros Attendu;
    };
    // The genre is taken as given: 6A asked for as a TD yields nobody although it has three
    // students.
    const Cas cas[] = {
        {"une classe, par numéro d'élève", G::Classe, F.Classe6A, {Alice, Bruno, Daniel}},
        {"un TD suivi sur deux périodes", G::TD, F.TD6BG2, {Bruno}},
        {"une option", G::Option, F.Latin6A, {Alice}},
        {"un genre qui n'est pas le sien", G::TD, F.Classe6A, {}},
        {"un groupe", G::Groupe, Tous, {}},
        {"une salle", G::Salle, F.Salle101, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Numeros vus;
        const TMethodeParcours noter = [&](void*) {
            vus.push_back(EleveCourant());
            // Both cursors must agree at each call: the record under the relation cursor has to
            // name the student under the other one.
            EXPECT_EQ(B.XiRelationRessourceEleve()->Get(RelationCourante()).NumeroEleve, EleveCourant());
            return false;
        };
        EXPECT_FALSE(ParcourirElevesDeRessource(B, c.Genre, c.Ressource, noter, nullptr));
        EXPECT_EQ(vus, c.Attendu);
        EXPECT_EQ(EleveCourant(), Chloe);
    }
    // A group holding the class: the walk by genre answers false without calling.
    bool appele = false;
    // The lambda assigns and returns true, so a single call would fail both this check and the
    // next. The students of 6A are not reached through the group that holds it.
    EXPECT_FALSE(ParcourirElevesDeRessource(B, G::Groupe, Tous, [&](void*) { return appele = true; }, nullptr));
    EXPECT_FALSE(appele);

    Numeros vus;
    EXPECT_TRUE(ParcourirElevesDeRessourceCourante(B,
        G::Classe,
        [&](void*) {
            vus.push_back(EleveCourant());
            return EleveCourant() == Bruno;
        },
        nullptr));
    // The walk stops on Bruno, so Daniel, third in 6A, is missing from the list.
    EXPECT_EQ(vus, (Numeros{Alice, Bruno}));
    EXPECT_EQ(EleveCourant(), Chloe);
}

// Checks that a group reached by several paths, or already in the set, appears once.
TEST_F(RelationsEleve, GroupesDeLEleveAjoutesUneFois)
{
    // Alice reaches "Tous" through 6A and through 6A G1, "Langues" through 6A G1.
    TypeTableauIndices groupes;
    AjouterGroupesDeLEleve(B, Alice, groupes);
    EXPECT_EQ(TableauIndicesVersCardinaux(groupes), (Numeros{F.Langues, Tous}));
    // Into a set already holding one of them; Bruno adds nothing.
    AjouterGroupesDeLEleve(B, Chloe, groupes);
    // Chloé brings "Langues" through 6B G1 and Bruno "Tous" through 6A, both already there, so the
    // set keeps its two groups.
    AjouterGroupesDeLEleve(B, Bruno, groupes);
    EXPECT_EQ(TableauIndicesVersCardinaux(groupes), (Numeros{F.Langues, Tous}));
}

} // namespace
} // namespace orv
