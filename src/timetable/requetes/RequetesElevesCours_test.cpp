/*
 * Checks which weeks, days and minutes of lessons a student gets from stays in a class or its
 * part. The fixture gives each test a fresh base holding one class, one part inside it and one
 * student with no stay. Each test then adds its own stays and courses, links the courses to
 * resources, and compares the query results with weeks worked out by hand. A stay and a link must
 * meet on the same resource for a lesson to count.
 */
#include "timetable/requetes/RequetesElevesCours.h"

#include "domain/eleves/Module.h"
#include "timetable/testing/RequetesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using B = TBaseRequetesEssai;

class ElevesEnCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_domain_eleves();
        Classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Td = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD"));
        b.Contenir(Classe, Td);
        Lea = b.Eleve(QStringLiteral("Martin"));
    }

    B b;
    uint32_t Classe = 0, Td = 0, Lea = 0;
};

} // namespace

TEST_F(ElevesEnCours, JourDArriveeEtDeDepart)
{
    // Arrives on the Wednesday of week 3, leaves on the Tuesday of week 6.
    b.Sejour(Lea, Classe, b.Date(3, 2), b.Date(6, 1));
    const uint32_t lundi = b.CoursPlace(Lundi + 2, 2, B::Semaines(1, 10));
    const uint32_t jeudi = b.CoursPlace(Jeudi, 2, B::Semaines(1, 10));
    const uint32_t nonPlace = b.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, B::Semaines(1, 10));
    for (uint32_t c : {lundi, jeudi, nonPlace})
        b.Lier(c, Classe, B::Semaines(1, 10));
    const TRequetesElevesCours& q = *b.RequetesElevesCours;
    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        TypeDomaine Semaines;
    };
    // The stay touches weeks 3 to 6. Monday precedes the Wednesday arrival, so week 3 drops and
    // 4-6 remain. Thursday follows the Tuesday departure, so week 6 drops and 3-5 remain.
    for (const Cas& c : {Cas{"lundi: ni la semaine d'arrivée", lundi, B::Semaines(4, 6)},
                         Cas{"jeudi: ni la semaine de départ", jeudi, B::Semaines(3, 5)},
                         Cas{"non placé: la semaine de départ tombe", nonPlace, B::Semaines(3, 5)}}) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(q.GetDomainePresenceEtudiantDeRessourceDansCours(Lea, Classe, c.Cours), c.Semaines);
        // Both queries agree here because the class has a single link to each course, and its
        // weeks 1-10 cover the whole course.
        EXPECT_EQ(q.GetDomainePresenceEtudiantDansCours(Lea, c.Cours), c.Semaines);
    }
    // A stay in the class does not carry over to the part it contains.
    EXPECT_TRUE(q.GetDomainePresenceEtudiantDeRessourceDansCours(Lea, Td, lundi).EstVide());
    EXPECT_TRUE(q.GetDomainePresenceEtudiantDeRessourceDansCours(999, Classe, lundi).EstVide());
    EXPECT_TRUE(q.GetDomainePresenceEtudiantDeRessourceDansCours(Lea, Classe, 999).EstVide());

    // A departure on the last day of the week keeps the week for an unplaced course.
    const uint32_t tom = b.Eleve(QStringLiteral("Durand"), QStringLiteral("Tom"));
    // The open entry date leaves week 1 in. Day rank 6 is the last of the week, so the unplaced
    // course does not come after it.
    b.Sejour(tom, Classe, TDateTime(), b.Date(6, 6));
    EXPECT_EQ(q.GetDomainePresenceEtudiantDeRessourceDansCours(tom, Classe, nonPlace), B::Semaines(1, 6));

    EXPECT_EQ(q.NumerosElevesDeCoursNumero(lundi, B::Semaines(3, 3)), std::vector<uint32_t>{tom});
    EXPECT_EQ(q.NumerosElevesDeCoursNumero(jeudi, B::Semaines(3, 3)), (std::vector<uint32_t>{Lea, tom}));
    EXPECT_EQ(q.NumerosElevesDeCoursNumeroEtGenreRessource(jeudi, B::Semaines(3, 3), TypeGenreRessource::TD),
              std::vector<uint32_t>{});
    // Thursday's course has already lost week 6, the week of departure.
    EXPECT_EQ(q.NumerosCoursEleveSurDomaine(Lea, B::Semaines(6, 6), false), std::vector<uint32_t>{lundi});
    // Week 5 lies strictly inside the stay, so neither end trims it, and the flag lets the
    // unplaced course in.
    EXPECT_EQ(q.NumerosCoursEleveSurDomaine(Lea, B::Semaines(5, 5), true),
              (std::vector<uint32_t>{lundi, jeudi, nonPlace}));
}

TEST_F(ElevesEnCours, UneRessourceLieeDeuxFoisNeComptePas)
{
    b.Sejour(Lea, Classe);
    const uint32_t cours = b.CoursPlace(Lundi, 2, B::Semaines(1, 10));
    b.Lier(cours, Classe, B::Semaines(1, 2));
    b.Lier(cours, Classe, B::Semaines(5, 6));
    // Two links from the same resource rule it out altogether, rather than giving the union 1-2
    // and 5-6.
    EXPECT_TRUE(b.RequetesElevesCours->GetDomainePresenceEtudiantDansCours(Lea, cours).EstVide());
    // This query looks at the stay and the course's own weeks, not at the links, so all ten weeks
    // come back.
    EXPECT_EQ(b.RequetesElevesCours->GetDomainePresenceEtudiantDeRessourceDansCours(Lea, Classe, cours),
              B::Semaines(1, 10));
}

TEST_F(ElevesEnCours, JoursSemainesEtVolumeHoraire)
{
    // 4 places an hour.
    b.C.Temps->FHeuresParJour = 5;
    b.Sejour(Lea, Classe);
    b.Sejour(Lea, Td);
    // One course of the class and of its part (6 places, weeks 1-3), one Friday course of the
    // part (2 places, weeks 2-3), one unplaced course.
    const uint32_t commun = b.CoursPlace(Lundi, 6, B::Semaines(1, 3));
    b.Lier(commun, Classe, B::Semaines(1, 3));
    b.Lier(commun, Td, B::Semaines(1, 3));
    b.Lier(b.CoursPlace(Vendredi, 2, B::Semaines(2, 3)), Td, B::Semaines(2, 3));
    // Its 8 places would add 120 minutes a week if unplaced courses were counted.
    b.Lier(b.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 8, B::Semaines(1, 3)), Td,
           B::Semaines(1, 3));
    const TRequetesElevesCours& q = *b.RequetesElevesCours;
    // The course reached through two resources counts twice in minutes, once in days.
    EXPECT_EQ(q.VolumeHoraireEleve(int32_t(Lea), B::Semaines(1, 52)), 2 * 270 + 2 * 30);
    // Mondays of weeks 1-3 plus Fridays of weeks 2-3.
    EXPECT_EQ(q.NombreJoursDePresenceEtudiantDansDomaine(Lea, B::Semaines(1, 52)), 3u + 2u);
    EXPECT_EQ(q.NombreJoursDePresenceEtudiantDansDomaine(Lea, B::Semaines(3, 3)), 2u);
    EXPECT_EQ(q.DomaineDePresenceEleve(Lea, B::Semaines(2, 40)), B::Semaines(2, 3));
    EXPECT_EQ(q.VolumeHoraireEleve(999, B::Semaines(1, 52)), 0);
}
