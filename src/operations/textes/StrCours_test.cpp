/*
 * Checks the texts that TStrCours builds about one course: its day and hours, rooms, public,
 * teachers, failure reason and computed headcount. Each test gets its own fixture with a base, a
 * few resources and user parameters; it adds courses and relations, then compares the returned
 * text with the expected one. The text object is built on that base and those parameters, so a
 * test changes either and simply asks again. Translations and label choices are set before each
 * test, which lets the expected strings be written out in full.
 */
#include "operations/textes/StrCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/visu/LibellesAffichage.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using PAI = TypeParametreAffichage;
using GA = TypeGenreAffichage;
using CR = TypeCategorieRessource;
using G = TypeGenreRessource;
using E = TypeEtatCours;

// Members are built in declaration order, before SetUp runs. Base and P must stay above Textes,
// which is built from them, and Base above the resources that are created in it.
class StrCoursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The marking is reached through a free function and belongs to no fixture, so it is reset
        // before and after each test to keep one test from seeing another's marks.
        ReinitialiserMarquageModifications();
        // A failed load is fatal here, and GoogleTest then skips the test body: the comparisons
        // below would mean nothing without these texts.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstNon_placé3"), QStringLiteral("non placé")},
                                         {QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
                                         {QStringLiteral("EcrCoursPasAssezPlacesDisponiblesEnseignant_S"),
                                          QStringLiteral("pas assez de places pour %s")},
                                         {QStringLiteral("EcrCoursDebordementMHJSalle_S"),
                                          QStringLiteral("trop d'heures par jour en %s")},
                                         {QStringLiteral("EcrCoursAucuneSolutionRaison1"), QStringLiteral("aucune")},
                                         {QStringLiteral("EcrCoursAucuneSolutionRaison2"), QStringLiteral("solution")}}));
        // List labels are cut down to the name alone, so a teacher reads "Durand" and a room "A",
        // with nothing else to allow for in the expected strings.
        for (CR c : {CR::CR_Enseignants, CR::CR_Salles, CR::CR_Regroupements, CR::CR_Matieres})
            Libelles(c, GA::GA_Liste, {PAI::PAI_Nom});
        Libelles(CR::CR_Diplomes, GA::GA_Liste, {PAI::PAI_NomDiplome, PAI::PAI_NomTDOpt});
    }
    void TearDown() override { ReinitialiserMarquageModifications(); }

    void Libelles(CR ACategorie, GA AGenre, std::initializer_list<PAI> AChamps)
    {
        // The table is indexed by category, then by display genre, and holds the set of fields in
        // its cardinal form; a call replaces the former choice for that pair.
        P.Libelles.FPreferences[size_t(ACategorie)][size_t(AGenre)] =
            ParametresAffichageEnCardinal(TypeParametresAffichage(AChamps));
    }
    TBaseXiOV& b() { return *Base.Base; }
    // The course and all its relations cover the same weeks, 1 to 10. A test that needs a resource
    // on fewer weeks calls Base.Cours and Base.RelationCours itself.
    uint32_t Cours(E AEtat, uint32_t APlace, uint32_t ADuree, std::initializer_list<uint32_t> ARessources,
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple)
    {
        const uint32_t c = Base.Cours(AParente, AEtat, APlace, ADuree, Semaines);
        for (uint32_t r : ARessources)
            Base.RelationCours(c, r, Semaines);
        return c;
    }
    void Echec(uint32_t ACours, TypeRaisonEchec ARaison, uint32_t ARessource)
    {
        // This is a copy: the changes reach the table only through ModifierArticle. The state is
        // forced to EnEchec whatever it was before, so a caller wanting another state must write
        // it back afterwards.
        TypeCours c = b().XiCours()->Get(ACours);
        c.Etat = E::EnEchec;
        c.RaisonEchec = ARaison;
        c.NumeroRessourceEchec = ARessource;
        b().XiCours()->ModifierArticle(ACours, c);
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide Base;
    test::TParametresUtilisateurEssai P;
    TStrCours Textes{*Base.Base, P};
    TypeDomaine Semaines = test::TBaseEssaiVide::Semaines(1, 10);
    uint32_t Durand = Base.Ressource(G::Professeur, QStringLiteral("Durand"));
    uint32_t C6A = Base.Ressource(G::Classe, QStringLiteral("6A"));
    uint32_t Langues = Base.Ressource(G::Groupe, QStringLiteral("Langues"));
    uint32_t A = Base.Salle(QStringLiteral("A"));
    uint32_t B = Base.Salle(QStringLiteral("B"));
};

// Day and hours: a placed child reads its day, its start and its end; an unplaced one the
// "not placed" text, a course that cannot be placed and a parent nothing.
TEST_F(StrCoursTest, JourEtHeure)
{
    // The parent gets the same place and duration as its child, so its empty text below comes from
    // its kind and not from a missing place.
    const uint32_t pere = Cours(E::Pose, 2, 2, {}, TypeParenteCours::CoursPere);
    const uint32_t fils = Cours(E::Pose, 2, 2, {}, TypeParenteCours::CoursFils);
    Base.Parente(pere, fils);
    const TParametresLibelleHeure* l = b().LibelleHeure();
    // Place 2 with a duration of 2 fills places 2 and 3, so the end label is taken from place 2 +
    // 2 - 1 = 3. Without the flag only the start is shown.
    EXPECT_EQ(Textes.StrJourEtHeureDuCours(fils, true),
              QStringLiteral("lundi ") + l->GetLibelleHeure(TypePositionPlage::H_Debut, 2) + QStringLiteral(" - ")
                  + l->GetLibelleHeure(TypePositionPlage::H_Fin, 3));
    EXPECT_EQ(Textes.StrJourEtHeureDuCours(fils, false),
              QStringLiteral("lundi ") + l->GetLibelleHeure(TypePositionPlage::H_Debut, 2));
    EXPECT_TRUE(Textes.StrJourEtHeureDuCours(pere, true).isEmpty());
    EXPECT_EQ(Textes.StrJourEtHeureDuCours(Cours(E::APoser, 0, 1, {}), true), QStringLiteral("non placé"));
    // A course in failure reads like one still to be placed; NonPlacable is the state that gives
    // an empty text.
    EXPECT_EQ(Textes.StrJourEtHeureDuCours(Cours(E::EnEchec, 0, 1, {}), true), QStringLiteral("non placé"));
    EXPECT_TRUE(Textes.StrJourEtHeureDuCours(Cours(E::NonPlacable, 0, 1, {}), true).isEmpty());
}

// Repeated rooms read once with their count, wherever the repeat stands; the forced form
// starts with the separator.
TEST_F(StrCoursTest, SallesRepetees)
{
    struct Cas
    {
        std::vector<uint32_t> salles;
        bool force;
        QString attendu;
    };
    // The row {B, A} expects "A, B": rooms do not come out in the order they were related. The
    // last row shows that the forced separator appears only when there is a room to follow it.
    const Cas cas[] = {
        {{A, A, B}, false, "A(2), B"},
        {{A, B, B}, false, "A, B(2)"},
        {{B, A}, false, "A, B"},
        {{A}, true, ", A"},
        {{}, true, ""},
    };
    for (const Cas& c : cas) {
        // Base.Cours is called directly because the rooms sit in a vector, which the fixture's
        // helper, taking an initializer_list, cannot accept.
        const uint32_t cours = Base.Cours(TypeParenteCours::CoursSimple, E::Pose, 0, 1, Semaines);
        for (uint32_t s : c.salles)
            Base.RelationCours(cours, s, Semaines);
        // Starts true so that the false expected after the call proves that the call wrote it.
        bool protection = true;
        EXPECT_EQ(Textes.StrSallesDuCours(cours, protection, c.force, GA::GA_Liste), c.attendu) << c.attendu.toStdString();
        EXPECT_FALSE(protection);
    }
}

// The public: its groups on the weeks, else its classes.
TEST_F(StrCoursTest, GroupesHorsDesSemainesDonnentLesClasses)
{
    // Langues attends weeks 1 and 2 only, 6A weeks 1 to 10. Asking for weeks 1 to 5 meets the
    // group, shown in brackets, and hides the class; weeks 4 to 5 miss the group, so the class is
    // shown.
    const uint32_t cours = Base.Cours(TypeParenteCours::CoursSimple, E::Pose, 0, 1, Semaines);
    Base.RelationCours(cours, Langues, test::TBaseEssaiVide::Semaines(1, 2));
    Base.RelationCours(cours, C6A, Semaines);
    EXPECT_EQ(Textes.StrClassesDuCoursSurDomaine(cours, test::TBaseEssaiVide::Semaines(1, 5), GA::GA_Liste),
              QStringLiteral("[Langues]"));
    EXPECT_EQ(Textes.StrClassesDuCoursSurDomaine(cours, test::TBaseEssaiVide::Semaines(4, 5), GA::GA_Liste),
              QStringLiteral("6A"));
    // Outside the course's weeks: nothing.
    EXPECT_TRUE(Textes.StrClassesDuCoursSurDomaine(cours, test::TBaseEssaiVide::Semaines(20, 30), GA::GA_Liste).isEmpty());
    // This variant takes no weeks: it reads them from the user parameters. Week 3 lies just after
    // the group's last week, so the class is expected.
    P.Semaines = test::TBaseEssaiVide::Semaines(3, 3);
    EXPECT_EQ(Textes.StrClassesDuCours(cours, GA::GA_Liste), QStringLiteral("6A"));
}

TEST_F(StrCoursTest, EnseignantsSurLesSemaines)
{
    // Martin is created after Durand but related first, so the order checked below cannot be the
    // order of the relations.
    const uint32_t martin = Base.Ressource(G::Professeur, QStringLiteral("Martin"));
    const uint32_t cours = Base.Cours(TypeParenteCours::CoursSimple, E::Pose, 0, 1, Semaines);
    Base.RelationCours(cours, martin, Semaines);
    Base.RelationCours(cours, Durand, test::TBaseEssaiVide::Semaines(1, 2));
    const QString deux = Textes.StrProfesseursDuCours(cours, Semaines, GA::GA_Liste);
    // The separator is not compared here, only the presence and order of both names.
    EXPECT_TRUE(deux.contains(QStringLiteral("Durand")) && deux.contains(QStringLiteral("Martin"))) << deux.toStdString();
    EXPECT_TRUE(deux.indexOf(QStringLiteral("Durand")) < deux.indexOf(QStringLiteral("Martin")));
    EXPECT_EQ(Textes.StrProfesseursDuCours(cours, test::TBaseEssaiVide::Semaines(5, 6), GA::GA_Liste),
              QStringLiteral("Martin"));
}

// The failure reason, only for a course in failure, by the blocking resource's kind.
TEST_F(StrCoursTest, RaisonEchec)
{
    struct Cas
    {
        TypeRaisonEchec raison;
        uint32_t ressource;
        QString attendu;
    };
    // A reason whose text names a resource gives nothing when the resource number is 0.
    // AucuneSolution needs no resource: its two translated parts are joined by a space.
    // Indetermine stays empty even with a resource.
    const Cas cas[] = {
        {TypeRaisonEchec::PasAssezPlacesDisponibles, 0, ""},
        {TypeRaisonEchec::PasAssezPlacesDisponibles, Durand, "pas assez de places pour Durand"},
        {TypeRaisonEchec::DebordementMHJ, A, "trop d'heures par jour en A"},
        {TypeRaisonEchec::DebordementMHH, 0, ""},
        {TypeRaisonEchec::AucuneSolution, 0, "aucune solution"},
        {TypeRaisonEchec::Indetermine, Durand, ""},
    };
    for (const Cas& c : cas) {
        const uint32_t cours = Cours(E::APoser, 0, 1, {});
        Echec(cours, c.raison, c.ressource);
        EXPECT_EQ(Textes.StrRaisonEchecCoursNumero(cours), c.attendu) << c.attendu.toStdString();
    }
    // A placed course keeps its last reason without showing it.
    const uint32_t place = Cours(E::Pose, 0, 1, {});
    Echec(place, TypeRaisonEchec::AucuneSolution, 0);
    // Echec has just put the course in failure; setting the state back to Pose leaves RaisonEchec
    // filled in, which is the case wanted.
    TypeCours c = b().XiCours()->Get(place);
    c.Etat = E::Pose;
    b().XiCours()->ModifierArticle(place, c);
    EXPECT_TRUE(Textes.StrRaisonEchecCoursNumero(place).isEmpty());
}

TEST_F(StrCoursTest, EffectifCalculeNul)
{
    const uint32_t cours = Cours(E::Pose, 0, 1, {Durand});
    // Starts at -1 so that the 0 expected below must have been written by the call. The course has
    // a teacher but no class or group to count, and a zero headcount gives an empty text.
    int32_t valeur = -1;
    EXPECT_TRUE(Textes.StrEffectifCalculeDuCours(cours, Semaines, valeur).isEmpty());
    EXPECT_EQ(valeur, 0);
}

// A list row painted after its course was deleted reads nothing and raises nothing.
TEST_F(StrCoursTest, CoursSupprimeDonneDesTextesVides)
{
    const uint32_t cours = Cours(E::EnEchec, 0, 1, {});
    Echec(cours, TypeRaisonEchec::AucuneSolution, 0);
    // Proves that the course had a text to show before it was deleted; otherwise the empty answers
    // below would prove nothing.
    ASSERT_FALSE(Textes.StrRaisonEchecCoursNumero(cours).isEmpty());
    ASSERT_TRUE(b().XiCours()->DetruireArticle(cours));
    bool protection = true;
    int32_t effectif = -1;
    // Both a number whose article is gone and the number 0 must be accepted by the text methods
    // called here.
    for (uint32_t n : {cours, 0u}) {
        EXPECT_TRUE(Textes.StrJourEtHeureDuCours(n, true).isEmpty());
        EXPECT_TRUE(Textes.StrMatiereDuCours(n, GA::GA_Liste).isEmpty());
        EXPECT_TRUE(Textes.StrProfesseursDuCours(n, Semaines, GA::GA_Liste).isEmpty());
        EXPECT_TRUE(Textes.StrClassesDuCours(n, GA::GA_Liste).isEmpty());
        EXPECT_TRUE(Textes.StrClassesDuCoursSurDomaine(n, Semaines, GA::GA_Liste).isEmpty());
        EXPECT_TRUE(Textes.StrSallesDuCours(n, true, GA::GA_Liste).isEmpty());
        EXPECT_TRUE(Textes.StrSallesDuCoursSurDomaine(n, Semaines, protection, true, GA::GA_Liste).isEmpty());
        EXPECT_FALSE(protection);
        EXPECT_TRUE(Textes.StrRaisonEchecCoursNumero(n).isEmpty());
        EXPECT_TRUE(Textes.StrCursusDuCours(n).isEmpty());
        EXPECT_TRUE(Textes.StrEffectifCalculeDuCours(n, Semaines, effectif).isEmpty());
        EXPECT_EQ(effectif, 0);
        EXPECT_TRUE(Textes.StrPonderationT2DuCours(n).isEmpty());
        EXPECT_TRUE(Textes.StrDerniereModifDuCours(n).isEmpty());
    }
}

} // namespace
} // namespace orv
