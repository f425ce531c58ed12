/*
 * Checks the queries of TRequetesCours on families of courses, where a parent has linked children
 * and a simple course stands alone. The fixture builds one family and one simple course before
 * each test, and the tests read them through b.RequetesCours. Tests that need the children to
 * differ rewrite a course with Modifier and put the same query again, so their expectations depend
 * on the order of the changes. The expected numbers follow from the places, durations and weeks
 * given in SetUp.
 */
#include "timetable/requetes/RequetesCours.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/cours/Module.h"
#include "timetable/testing/RequetesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using B = TBaseRequetesEssai;

// A parent with three children and a simple course.
class FamillesDeCours : public ::testing::Test
{
protected:
    // The children's places are 30, 10 and 20, so creation order is not place order. F1 and F2
    // have disjoint weeks, 3-5 and 6-8, while F3 is still to be placed, spans 1-10 and lasts 3
    // places instead of 2. Changing one of these values shifts expectations in several tests.
    void SetUp() override
    {
        InitialiserModule_domain_cours();
        Pere = b.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 40, 2, B::Semaines(1, 10));
        F1 = b.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 30, 2, B::Semaines(3, 5));
        F2 = b.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 10, 2, B::Semaines(6, 8));
        F3 = b.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 20, 3, B::Semaines(1, 10));
        // Links are made in creation order, which is also the order the tests expect from
        // ListeFils and ListeFreres.
        for (uint32_t f : {F1, F2, F3})
            b.LierPere(Pere, f);
        Simple = b.CoursPlace(5, 2, B::Semaines(1, 2));
    }
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        // Works on a copy: the base sees the change once ModifierCS writes the whole article back.
        TypeCours c = b.C.Cours->Get(ACours);
        AChangement(c);
        b.C.Cours->ModifierCS(ACours, c);
    }

    TBaseRequetesEssai b;
    uint32_t Pere = 0, F1 = 0, F2 = 0, F3 = 0, Simple = 0;
};

} // namespace

TEST_F(FamillesDeCours, PereFilsEtFreres)
{
    const TRequetesCours& q = *b.RequetesCours;
    // A child that is not passed to LierPere: its parent number is 0, whereas a simple course or a
    // parent answers with its own number.
    const uint32_t orphelin = b.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 0, 2, B::Semaines(1, 2));
    EXPECT_EQ(q.NumeroPere(F2), Pere);
    EXPECT_EQ(q.NumeroPere(Pere), Pere);
    EXPECT_EQ(q.NumeroPere(Simple), Simple);
    EXPECT_EQ(q.NumeroPere(orphelin), 0u);
    EXPECT_THROW((void)q.NumeroPere(999), EExceptionArticleInexistant);

    EXPECT_EQ(q.NombreFils(Pere), 3u);
    EXPECT_EQ(q.ListeFils(Pere), (std::vector<uint32_t>{F1, F2, F3}));
    // F1 has week 5 and F2 has week 6, so sharing one week with the domain is enough. F3 has both
    // weeks but is dropped by its state.
    EXPECT_EQ(q.ListeFils(Pere, {TypeEtatCours::Pose}, B::Semaines(5, 6)), (std::vector<uint32_t>{F1, F2}));
    // Both states are accepted here, so the weeks decide: F1 ends at 5 and F2 at 8, which leaves
    // F3 for week 9.
    EXPECT_EQ(q.ListeFils(Pere, {TypeEtatCours::Pose, TypeEtatCours::APoser}, B::Semaines(9, 9)),
              std::vector<uint32_t>{F3});
    EXPECT_EQ(q.ListeFreres(F2), (std::vector<uint32_t>{F1, F3}));
    // A parent has no siblings of its own and gets all its children, while a child such as F2 is
    // left out of its own list.
    EXPECT_EQ(q.ListeFreres(Pere), (std::vector<uint32_t>{F1, F2, F3}));
    EXPECT_TRUE(q.ListeFreres(Simple).empty());
    EXPECT_TRUE(q.ListeFreres(orphelin).empty());
}

TEST_F(FamillesDeCours, PlacesDesFils)
{
    const TRequetesCours& q = *b.RequetesCours;
    const uint32_t nonPlace = b.C.Temps->NONPLACE();
    // The lowest of 30, 10 and 20, whatever the weeks; the parent's own place 40 plays no part.
    EXPECT_EQ(q.PlaceDuPremierFilsDansLaSemaine(Pere), 10u);
    // A simple course has no children, so the answer is NONPLACE even though the course itself is
    // placed.
    EXPECT_EQ(q.PlaceDuPremierFilsDansLaSemaine(Simple), nonPlace);
    // The parent is not placed: its useful weeks are its potential 1-10. Within 3-10 the first
    // week is 3, which only F1 has among the children's placed weeks... and F3 whose weeks are
    // its own whatever its state.
    EXPECT_EQ(q.PlaceDuFilsDansLaPremiereSemaine(Pere, B::Semaines(3, 10)), 20u);
    // In week 6 both F2 at 10 and F3 at 20 are present, and the lower place wins.
    EXPECT_EQ(q.PlaceDuFilsDansLaPremiereSemaine(Pere, B::Semaines(6, 6)), 10u);
    EXPECT_EQ(q.PlaceDuFilsDansLaPremiereSemaine(Pere, B::Semaines(20, 30)), nonPlace);

    const uint32_t pereSansFilsPlaces =
        b.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 2, B::Semaines(1, 2));
    // The child is linked but holds NONPLACE as its place, so having a child is not enough to get
    // a place back.
    const uint32_t filsNonPlace =
        b.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, nonPlace, 2, B::Semaines(1, 2));
    b.LierPere(pereSansFilsPlaces, filsNonPlace);
    EXPECT_EQ(q.PlaceDuPremierFilsDansLaSemaine(pereSansFilsPlaces), nonPlace);
}

TEST_F(FamillesDeCours, DureesEnDemiPlaces)
{
    const TRequetesCours& q = *b.RequetesCours;
    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        TypeDomaine Reference;
        uint32_t Placee;
    };
    // Durations count half places, hence the last factor 2. F1 keeps weeks 4 and 5 of its 3-5: 2
    // places x 2 weeks x 2 = 8. The parent adds 12 for F1 and 12 for F2, and F3 adds nothing
    // because it is not placed.
    const Cas cas[] = {
        {"fils placé, 2 semaines sur 3", F1, B::Semaines(4, 10), 2 * 2 * 2},
        {"fils non placé", F3, B::Semaines(1, 10), 0},
        {"père: somme des fils", Pere, B::Semaines(1, 10), 2 * 2 * 3 + 2 * 2 * 3},
        {"potentiel hors de la référence", F1, B::Semaines(20, 30), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(q.DureePlaceeDuCoursNumeroSurDomaine(c.Cours, c.Reference), c.Placee);
    }
    // Over the year, whatever the state: duration x weeks x 2.
    EXPECT_EQ(q.DureeAnnuelleDuCoursNumero(F3), 3u * 10 * 2);
    // The sum of the children, 12 + 12 + 60 = 84. The parent's own 2 places over 10 weeks, which
    // would give 40, are not counted.
    EXPECT_EQ(q.DureeAnnuelleDuCoursNumero(Pere), 2u * 3 * 2 + 2 * 3 * 2 + 3 * 10 * 2);
    EXPECT_THROW((void)q.DureeAnnuelleDuCoursNumero(999), EExceptionArticleInexistant);
}

TEST_F(FamillesDeCours, AccordDesFilsSelonLaCompactabilite)
{
    const TRequetesCours& q = *b.RequetesCours;
    TypeTypologieCours type;
    b.C.Types->InitialiserArticle(type);
    type.Nom = QStringLiteral("TP");
    const uint32_t tp = b.C.Types->CreerCS(type);
    // F2 alone now differs from its siblings, in typology and in headcount, so one change serves
    // both queries below.
    Modifier(F2, [&](TypeCours& c) {
        c.NumeroTypologie = tp;
        c.EffectifCours = 12;
    });
    // Without NonCompactable the typology test does not apply.
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(F1));
    // Unlike the typology, the headcount is compared although no course has a compactability flag.
    EXPECT_FALSE(q.TousLesFreresOuFilsDuCoursNumeroOntLeMemeEffectifSaisi(F1));
    // With no siblings or children there is nothing to disagree with, so the answer is true.
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLeMemeEffectifSaisi(Simple));
    Modifier(Pere, [](TypeCours& c) { c.Compactabilite.Inclure(TypeGenreCompactabilite::NonCompactable); });
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(F1)); // the guard reads F1
    Modifier(F1, [](TypeCours& c) { c.Compactabilite.Inclure(TypeGenreCompactabilite::NonCompactable); });
    // The flag on F1 opens the comparison, and the typology given to F2 now counts.
    EXPECT_FALSE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(F1));
    EXPECT_FALSE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(Pere));
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLeMemeMemo(Pere));
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderation(Pere));
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderationT2(Pere));

    // Durations are compared under NonEvaluable; F3 lasts 3 places.
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(Pere));
    // The flag must be on the course asked about, here the parent; the line above gives true for
    // the same durations without it.
    Modifier(Pere, [](TypeCours& c) { c.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable); });
    EXPECT_FALSE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(Pere));
    // Places are always compared, with the parent's own place.
    EXPECT_FALSE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemePlace(F2));
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemePlace(Simple));
    EXPECT_THROW((void)q.TousLesFreresOuFilsDuCoursNumeroOntLaMemePlace(999), EExceptionArticleInexistant);
}

TEST_F(FamillesDeCours, MatiereDeLaFamille)
{
    const TRequetesCours& q = *b.RequetesCours;
    const uint32_t matiere = b.C.Cours->Get(Pere).NumeroMatiere;
    TypeMatiere m;
    b.C.Matieres->InitialiserArticle(m);
    m.CodeMatiere = QStringLiteral("MATH");
    m.Libelle = QStringLiteral("Mathématiques");
    const uint32_t autre = b.C.Matieres->CreerCS(m);

    EXPECT_TRUE(q.LeCoursNumeroEstDeLaMatiereNumero(Pere, matiere));
    EXPECT_FALSE(q.LeCoursNumeroEstDeLaMatiereNumero(Pere, autre));
    // An unknown course gives false here, whereas NumeroPere and DureeAnnuelleDuCoursNumero throw
    // for the same number.
    EXPECT_FALSE(q.LeCoursNumeroEstDeLaMatiereNumero(999, matiere));
    Modifier(F3, [&](TypeCours& c) { c.NumeroMatiere = autre; });
    // Without NonEvaluable the children are not examined.
    EXPECT_TRUE(q.LeCoursNumeroEstDeLaMatiereNumero(Pere, matiere));
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(F1));
    // Parent and F1 are both flagged because each query reads the flag of the course it is given;
    // F2 stays unflagged for the check below.
    Modifier(Pere, [](TypeCours& c) { c.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable); });
    Modifier(F1, [](TypeCours& c) { c.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable); });
    EXPECT_FALSE(q.LeCoursNumeroEstDeLaMatiereNumero(Pere, matiere));
    EXPECT_FALSE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(Pere));
    EXPECT_FALSE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(F1));
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(F2)); // F2 is not NonEvaluable
    // An unknown course counts as agreeing, while the query on places throws for it.
    EXPECT_TRUE(q.TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(999));

    const uint32_t pereSeul = b.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 2, B::Semaines(1, 2));
    Modifier(pereSeul, [](TypeCours& c) { c.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable); });
    // Flagged but without children: the parent's own subject decides.
    EXPECT_TRUE(q.LeCoursNumeroEstDeLaMatiereNumero(pereSeul, matiere));
}

TEST_F(FamillesDeCours, RegroupementEtAppelObligatoire)
{
    const TRequetesCours& q = *b.RequetesCours;
    TypeRegroupementCours r;
    r.Nom = QStringLiteral("Langues");
    const uint32_t regroupement = b.C.Regroupements.CreerCS(r);
    Modifier(F1, [&](TypeCours& c) { c.NumeroRegroupement = regroupement; });
    EXPECT_EQ(q.NomRegroupementDeCoursNumero(F1), QStringLiteral("Langues"));
    // No grouping and no such course give the same empty name, so a caller cannot tell them apart
    // by the result.
    EXPECT_EQ(q.NomRegroupementDeCoursNumero(F2), QString());
    EXPECT_EQ(q.NomRegroupementDeCoursNumero(999), QString());

    EXPECT_FALSE(q.AuMoinsUnCoursAvecAppelOblig());
    // One course is enough to turn the answer for the whole base.
    Modifier(F3, [](TypeCours& c) { c.AppelOblig = true; });
    EXPECT_TRUE(q.AuMoinsUnCoursAvecAppelOblig());
}
