/*
 * Builds a small school around the subject Maths and checks the personal-subject lookups, the
 * subject shown on a course, the cursor moves and the walks over the links. The fixture creates
 * subjects first, then links, courses and enrolments, because the later records are built from the
 * numbers returned for the earlier ones. The tests run tables of cases under SCOPED_TRACE, so a
 * failure names its row. The cursors of the base are shared state: two of the tests place them on
 * known records, then read them back to tell an operation that restores them from one that leaves
 * them moved.
 */
#include "business/relations/Module.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using G = TypeGenreRessource;
using Numeros = std::vector<uint32_t>;
using TR = TRelationRessourceMatiere;

// Subject Maths, called "Maths 6A" by 6A, "Maths G1" by 6A G1, "Maths latin" by Latin 6A and
// "Maths 6B" by 6B and 6B G1; Allemand 6B is linked to Maths without a name of its own; Durand
// has a link too. French is linked to 6A only.
class MatieresPerso : public ::testing::Test
{
protected:
    // Runs once for the suite, before the first fixture is built; the constructor below runs again
    // for every test, so each test has its own F, records and cursor positions.
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }

    // Maths has to be set before CoursDeMaths is called, since that helper reads the member rather
    // than taking the subject as an argument.
    MatieresPerso()
    {
        Maths = F.Matiere(QStringLiteral("Maths"));
        Maths6A = F.Matiere(QStringLiteral("Maths 6A"));
        MathsG1 = F.Matiere(QStringLiteral("Maths G1"));
        MathsLatin = F.Matiere(QStringLiteral("Maths latin"));
        Maths6B = F.Matiere(QStringLiteral("Maths 6B"));
        MathsDurand = F.Matiere(QStringLiteral("Maths Durand"));
        Francais = F.Matiere(QStringLiteral("Français"));
        Lien6A = F.RelationMatiere(F.Classe6A, Maths, Maths6A);
        // A personal subject of 0 makes a link that exists without renaming anything. A walk
        // visits it, while a name lookup answers as if there were no link.
        LienFrancais6A = F.RelationMatiere(F.Classe6A, Francais, 0);
        F.RelationMatiere(F.TD6AG1, Maths, MathsG1);
        F.RelationMatiere(F.Latin6A, Maths, MathsLatin);
        F.RelationMatiere(F.Classe6B, Maths, Maths6B);
        // The part carries the same personal subject as its class, so a student attending through
        // both finds them in agreement; the Chloé row on Cours2 rests on this.
        F.RelationMatiere(F.TD6BG1, Maths, Maths6B);
        LienAllemand = F.RelationMatiere(F.Allemand6B, Maths, 0);
        F.RelationMatiere(F.Durand, Maths, MathsDurand);

        // Parts of 6A: the G1 relation over weeks 1-26, the Latin one over weeks 1-13.
        Cours1 = CoursDeMaths({{F.Durand, 1, 26}, {F.TD6AG1, 1, 26}, {F.Latin6A, 1, 13}, {F.Salle101, 1, 26}});
        Cours2 = CoursDeMaths({{F.Martin, 1, 52}, {F.Classe6B, 1, 52}, {F.TD6BG1, 1, 52}});
        // Both ways of keeping the shared subject meet here: 6A G2 has no link and Allemand 6B has
        // a link with 0. Class 6B is absent, so its name must not show for Chloé.
        Cours3 = CoursDeMaths({{F.Petit, 1, 52}, {F.TD6AG2, 1, 52}, {F.Allemand6B, 1, 52}});

        // Alice belongs to a class and two parts that give Maths three different names, while
        // Cours1 holds only the two parts.
        Alice = F.Eleve(QStringLiteral("Alice"));
        for (uint32_t r : {F.Classe6A, F.TD6AG1, F.Latin6A})
            F.Inscrire(Alice, r);
        Bruno = F.Eleve(QStringLiteral("Bruno"));
        F.Inscrire(Bruno, F.Classe6B);
        Chloe = F.Eleve(QStringLiteral("Chloé"));
        for (uint32_t r : {F.Classe6B, F.TD6BG1, F.Allemand6B})
            F.Inscrire(Chloe, r);
        // Emma is in a part but not in its class, so there is no class name that could take the
        // place of the shared subject.
        Emma = F.Eleve(QStringLiteral("Emma"));
        F.Inscrire(Emma, F.TD6AG2);
    }

    // An aggregate, so that {F.Latin6A, 1, 13} reads as a resource with its first and last week on
    // the course.
    struct TypeRelationEssai
    {
        uint32_t Ressource, Debut, Fin;
    };
    // F.Cours is given no subject, so the course is created first and its subject written
    // afterwards. The relations come last because they need the course number.
    uint32_t CoursDeMaths(std::initializer_list<TypeRelationEssai> ARelations)
    {
        const uint32_t c =
            F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, test::TBaseEssaiVide::Semaines(1, 52));
        // This is a local copy: setting NumeroMatiere on it changes nothing in the table until
        // ModifierCS writes it back.
        TypeCours cours = B.XiCours()->Get(c);
        cours.NumeroMatiere = Maths;
        B.XiCours()->ModifierCS(c, cours);
        for (const TypeRelationEssai& r : ARelations)
            F.RelationCours(c, r.Ressource, test::TBaseEssaiVide::Semaines(r.Debut, r.Fin));
        return c;
    }

    // These three read the number under each cursor; the relation one gives 0 after Acceder(0),
    // which the walk test uses as a starting position.
    uint32_t RelationCourante() const { return B.XiRelationRessourceMatiere()->_Courant()->Numero(); }
    uint32_t MatiereCourante() const { return B.XiMatiere()->_Courant()->Numero(); }
    uint32_t RessourceCourante() const { return B.XiRessource()->_Courant()->Numero(); }

    // F must stay declared before B: members are initialised in declaration order and B binds to
    // the base that F owns.
    test::TBaseEssaiRelations F;
    TBaseXiOV& B = *F.Base;
    uint32_t Maths = 0, Maths6A = 0, MathsG1 = 0, MathsLatin = 0, Maths6B = 0, MathsDurand = 0, Francais = 0;
    uint32_t Lien6A = 0, LienFrancais6A = 0, LienAllemand = 0;
    uint32_t Cours1 = 0, Cours2 = 0, Cours3 = 0;
    uint32_t Alice = 0, Bruno = 0, Chloe = 0, Emma = 0;
};

// Asks each pair twice, without and with the fallback, so a row shows that only the answer 0 is
// replaced by the subject itself.
TEST_F(MatieresPerso, MatierePersoDUneRessource)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource, Matiere;
        uint32_t SansRepli, AvecRepli;
    };
    // The unknown resource 9999 still gives Maths with the fallback: having no link is enough,
    // whether or not the resource exists.
    const Cas cas[] = {
        {"une classe qui la renomme", F.Classe6A, Maths, Maths6A, Maths6A},
        {"un lien sans matière personnelle", F.Allemand6B, Maths, 0, Maths},
        {"une partie sans lien", F.TD6AG2, Maths, 0, Maths},
        {"une autre matière de la classe", F.Classe6A, Francais, 0, Francais},
        {"un professeur qui la renomme", F.Durand, Maths, MathsDurand, MathsDurand},
        {"une ressource inconnue", 9999, Maths, 0, Maths},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TR::NumeroMatierePersoDeRessourceEtMatiere(B, c.Ressource, c.Matiere, false), c.SansRepli);
        EXPECT_EQ(TR::NumeroMatierePersoDeRessourceEtMatiere(B, c.Ressource, c.Matiere, true), c.AvecRepli);
    }

    TypeRelationRessourceMatiere lien;
    EXPECT_EQ(ChercherRelationRessourceMatiere(B, G::Classe, F.Classe6A, Maths, lien), Lien6A);
    EXPECT_EQ(lien.NumeroMatierePerso, Maths6A);
    // The genre is part of the key, so class 6A asked for as a TD finds nothing although its
    // number has a link.
    EXPECT_EQ(ChercherRelationRessourceMatiere(B, G::TD, F.Classe6A, Maths, lien), 0u);
}

// Compares the answers for resources with those for students, whose name depends on which of their
// classes and parts attend in the weeks asked.
TEST_F(MatieresPerso, MatiereAfficheePourUneRessourceOuUnEleve)
{
    const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 52);
    struct Cas
    {
        const char* Nom;
        // Decides how Ressource is read: a student number when true, a resource number when false.
        bool EstEleve;
        uint32_t Ressource;
        TypeDomaine Domaine;
        uint32_t Cours, Attendu;
    };
    const Cas cas[] = {
        {"un professeur garde la matière du cours", false, F.Durand, annee, Cours1, Maths},
        {"une salle", false, F.Salle101, annee, Cours1, Maths},
        {"une partie qui la renomme", false, F.TD6AG1, annee, Cours1, MathsG1},
        {"une partie sans lien", false, F.TD6AG2, annee, Cours3, Maths},
        {"une option liée sans nom propre", false, F.Allemand6B, annee, Cours3, Maths},
        {"un cours inconnu", false, F.Classe6A, annee, 9999, 0},
        // Alice attends through 6A G1 and Latin 6A, which disagree: her class's name holds,
        // although the class itself is not in the course.
        {"un élève dont les parties diffèrent", true, Alice, annee, Cours1, Maths6A},
        // On weeks 20-26 the Latin relation is over: only 6A G1 attends.
        {"un élève par une seule partie sur ces semaines", true, Alice, test::TBaseEssaiVide::Semaines(20, 26),
         Cours1, MathsG1},
        {"un élève dont aucune ressource n'assiste ces semaines", true, Alice, test::TBaseEssaiVide::Semaines(30, 40),
         Cours1, 0},
        {"un élève dont la classe et la partie s'accordent", true, Chloe, annee, Cours2, Maths6B},
        {"un élève de la classe seule", true, Bruno, annee, Cours2, Maths6B},
        {"un élève dont aucune ressource n'est du cours", true, Bruno, annee, Cours1, 0},
        // Chloé's option keeps the subject while her class is not in the course.
        {"un élève par une option sans nom propre", true, Chloe, annee, Cours3, Maths},
        {"un élève par une partie sans lien", true, Emma, annee, Cours3, Maths},
        {"un élève, cours inconnu", true, Alice, annee, 9999, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TR::NumeroMatiereOuMatierePerso(B, c.EstEleve, c.Ressource, c.Domaine, c.Cours), c.Attendu);
    }
}

TEST_F(MatieresPerso, AccesAuxLiensEtCurseurRestaure)
{
    TGestionCourant_* curseur = B.XiRelationRessourceMatiere()->_Courant();
    ASSERT_TRUE(curseur->Acceder(LienAllemand));

    struct Cas
    {
        const char* Nom;
        bool ParPerso;
        uint32_t Matiere;
        G Genre;
        uint32_t Ressource;
        uint32_t Attendu;
    };
    // Maths 6A serves as a shared subject in one row and as a personal one in another: only the
    // second finds Lien6A, which shows that the two searches look at different fields.
    const Cas cas[] = {
        {"le lien d'une classe", false, Maths, G::Classe, F.Classe6A, Lien6A},
        {"un autre genre", false, Maths, G::TD, F.Classe6A, 0},
        {"une matière sans lien", false, Maths6A, G::Classe, F.Classe6A, 0},
        {"par matière personnelle", true, Maths6A, G::Classe, F.Classe6A, Lien6A},
        {"la matière partagée n'est pas la personnelle", true, Maths, G::Classe, F.Classe6A, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The Acceder call that ends a row may have moved the cursor, so each row starts again
        // from LienAllemand, a link that no row expects to reach.
        ASSERT_TRUE(curseur->Acceder(LienAllemand));
        const bool existe = c.ParPerso ? RelationRessourceMatierePersoExiste(B, c.Matiere, c.Ressource)
                                       : RelationRessourceMatiereExiste(B, c.Matiere, c.Ressource);
        // The existence test reads the resource's genre: a mismatched genre cannot be asked.
        if (c.Genre == B.XiRessource()->GenreRessourceNumero(c.Ressource)) {
            EXPECT_EQ(existe, c.Attendu != 0);
        }
        // The existence test must leave the cursor alone even when it finds a link, unlike the
        // Acceder call that follows.
        EXPECT_EQ(RelationCourante(), LienAllemand);
        const bool accede = c.ParPerso ? AccederRelationRessourceMatierePerso(B, c.Matiere, c.Genre, c.Ressource)
                                       : AccederRelationRessourceMatiere(B, c.Matiere, c.Genre, c.Ressource);
        EXPECT_EQ(accede, c.Attendu != 0);
        // A failed access leaves the cursor where it stood: the row asking for 6A as a TD expects
        // 0 and must still read LienAllemand.
        EXPECT_EQ(RelationCourante(), c.Attendu != 0 ? c.Attendu : LienAllemand);
    }
}

TEST_F(MatieresPerso, ParcoursDesLiens)
{
    // These positions are also input: the rows on the current subject and the current resource
    // walk from Français and Petit. They hold from row to row only because each walk restores
    // them.
    B.XiRessource()->_Courant()->Acceder(F.Petit);
    B.XiMatiere()->_Courant()->Acceder(Francais);
    B.XiRelationRessourceMatiere()->_Courant()->Acceder(0);

    struct Cas
    {
        const char* Nom;
        std::function<bool(const TMethodeParcours&)> Parcours;
        // Reads the cursor that tells the visited records apart: the subject for walks over
        // subjects, the resource for walks over resources.
        std::function<uint32_t()> Lu;
        Numeros Attendu;
    };
    const auto matiere = [this] { return MatiereCourante(); };
    const auto ressource = [this] { return RessourceCourante(); };
    // Walks give one entry per link, not per distinct subject: the genre Classe yields Maths
    // twice, for 6A and for 6B, then Français.
    const Cas cas[] = {
        {"matières d'une classe, par numéro",
         [&](const TMethodeParcours& m) { return ParcourirMatieresDeRessource(B, G::Classe, F.Classe6A, m, nullptr); },
         matiere, {Maths, Francais}},
        {"matières d'une ressource sous un autre genre",
         [&](const TMethodeParcours& m) { return ParcourirMatieresDeRessource(B, G::TD, F.Classe6A, m, nullptr); },
         matiere, {}},
        {"ressources d'une matière, par genre puis numéro",
         [&](const TMethodeParcours& m) { return ParcourirRessourcesDeMatiere(B, Maths, m, nullptr); }, ressource,
         {F.Durand, F.Classe6A, F.Classe6B, F.TD6AG1, F.TD6BG1, F.Latin6A, F.Allemand6B}},
        {"ressources de la matière courante (Français)",
         [&](const TMethodeParcours& m) { return ParcourirRessourcesDeMatiereCourante(B, m, nullptr); }, ressource,
         {F.Classe6A}},
        {"matières du genre Classe",
         [&](const TMethodeParcours& m) { return ParcourirMatieresDeGenre(B, G::Classe, m, nullptr); }, matiere,
         {Maths, Maths, Francais}},
        {"matières du genre Salle",
         [&](const TMethodeParcours& m) { return ParcourirMatieresDeGenre(B, G::Salle, m, nullptr); }, matiere, {}},
        {"matières de la ressource courante (Petit)",
         [&](const TMethodeParcours& m) { return ParcourirMatieresDeRessourceCourante(B, m, nullptr); }, matiere, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Numeros vus;
        // Answering false lets the walk reach its end, so vus holds the full sequence and the walk
        // itself returns false.
        EXPECT_FALSE(c.Parcours([&](void*) {
            vus.push_back(c.Lu());
            EXPECT_NE(RelationCourante(), 0u);
            return false;
        }));
        EXPECT_EQ(vus, c.Attendu);
        uint32_t appels = 0;
        // Answering true at the first call must stop the walk there: one call and true when there
        // are links, no call and false when there are none.
        EXPECT_EQ(c.Parcours([&](void*) { return ++appels > 0; }), !c.Attendu.empty());
        EXPECT_EQ(appels, c.Attendu.empty() ? 0u : 1u);
        EXPECT_EQ(RessourceCourante(), F.Petit);
        EXPECT_EQ(MatiereCourante(), Francais);
        EXPECT_EQ(RelationCourante(), 0u);
    }
    // The three class links are 6A with Maths, 6A with Français and 6B with Maths; the two option
    // links are Latin 6A and Allemand 6B.
    EXPECT_EQ(NombreRelationsRessourceMatiereDeGenre(B, G::Classe), 3u);
    EXPECT_EQ(NombreRelationsRessourceMatiereDeGenre(B, G::Option), 2u);
    EXPECT_EQ(NombreRelationsRessourceMatiereDeGenre(B, G::Salle), 0u);

    // The current resource: 6A walks its two subjects; a callback moving the cursors does not
    // disturb the walk.
    B.XiRessource()->_Courant()->Acceder(F.Classe6A);
    Numeros vus;
    EXPECT_FALSE(ParcourirMatieresDeRessourceCourante(B,
        [&](void*) {
            vus.push_back(MatiereCourante());
            B.XiMatiere()->_Courant()->Acceder(Maths6B);
            B.XiRelationRessourceMatiere()->_Courant()->Acceder(LienAllemand);
            return false;
        },
        nullptr));
    EXPECT_EQ(vus, (Numeros{Maths, Francais}));
    // The callback left the subject cursor on Maths 6B, so reading Français here proves that the
    // walk restored it.
    EXPECT_EQ(MatiereCourante(), Francais);
}

} // namespace
} // namespace orv
