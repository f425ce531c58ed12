/*
 * Checks the course queries of TRequetesCours with exact expected lists, so both the order of
 * results and the presence of duplicates are part of what is verified. Each test fills a
 * TBaseRequetesEssai with resources and courses, links them with a domain of weeks, then calls the
 * queries through its RequetesCours member. The tests turn on how three sets of weeks meet: those
 * of the course, those of the relation between course and resource, and those of the reference
 * passed to the query.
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

TypeRessourceExDomaine ExDomaine(TypeGenreRessourceEx AGenre, uint32_t ANumero, const TypeDomaine& ADomaine)
{
    return {CreerRessourceEx(AGenre, ANumero), ADomaine};
}

// GoogleTest builds a new fixture for each test, so every test starts with its own base and the
// numbers created in one test mean nothing in another.
class RessourcesDeCours : public ::testing::Test
{
protected:
    // Runs after b and Tous are constructed and before the test body, once for each test, so the
    // initialisation is called repeatedly in one process.
    void SetUp() override { InitialiserModule_domain_cours(); }

    TBaseRequetesEssai b;
    const TypeListeGenreRessource Tous = TRequetesCours::TousLesGenres();
};

} // namespace

TEST_F(RessourcesDeCours, RessourceLieeDeuxFoisSelonLesEtapes)
{
    const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"));
    const uint32_t salle = b.Salle(QStringLiteral("S1"));
    const uint32_t cours = b.CoursPlace(0, 2, B::Semaines(1, 20));
    // The professor gets two relations with adjoining weeks, 1-5 and 6-20. The reference 4-8 meets
    // both, in weeks 4-5 and 6-8, and meets the room's 3-4 in week 4 only, so all three relations
    // qualify.
    b.Lier(cours, prof, B::Semaines(1, 5));
    b.Lier(cours, prof, B::Semaines(6, 20));
    b.Lier(cours, salle, B::Semaines(3, 4));
    const TRequetesCours& q = *b.RequetesCours;
    const TypeDomaine reference = B::Semaines(4, 8);

    // One entry per relation that meets the reference: the professor appears twice. The next query
    // gives the same selection with each resource once.
    EXPECT_EQ(q.ListeRessourcesAvecDoublonDeCoursNumero(cours, reference, Tous),
              (std::vector<uint32_t>{prof, prof, salle}));
    EXPECT_EQ(q.ListeRessourcesDeCoursNumero(cours, reference, Tous), (std::vector<uint32_t>{prof, salle}));
    // Each relation with all its own weeks, even those outside the reference.
    EXPECT_EQ(q.ListeRessourcesEtDomaineDeCoursNumero(cours, reference, Tous),
              (TypeRessourceExDomaineDynArray{ExDomaine(TypeGenreRessourceEx::ProfesseurEx, prof, B::Semaines(1, 5)),
                                              ExDomaine(TypeGenreRessourceEx::ProfesseurEx, prof, B::Semaines(6, 20)),
                                              ExDomaine(TypeGenreRessourceEx::SalleEx, salle, B::Semaines(3, 4))}));
    EXPECT_EQ(q.ListeRessourcesExDeCoursNumero(cours, reference, Tous),
              (TypeRessourceExDynArray{CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, prof),
                                       CreerRessourceEx(TypeGenreRessourceEx::SalleEx, salle)}));
    EXPECT_TRUE(q.ExisteRessourceDeCoursNumero(cours, reference, Tous, salle));
    // The room is linked to the course, but its weeks 3-4 do not meet 10-12. A link alone is not
    // enough: the weeks must meet too.
    EXPECT_FALSE(q.ExisteRessourceDeCoursNumero(cours, B::Semaines(10, 12), Tous, salle));
    EXPECT_EQ(q.ListeRessourcesDeCoursNumero(cours, reference, {TypeGenreRessource::Salle}),
              std::vector<uint32_t>{salle});
    // The short form, without reference or genres, must still list each resource once, while the
    // form with domains counts relations, hence 3 and not 2.
    EXPECT_EQ(q.ListeRessourcesDeCoursNumero(cours), (std::vector<uint32_t>{prof, salle}));
    EXPECT_EQ(q.ListeRessourcesEtDomaineDeCoursNumero(cours).size(), 3u);

    // An empty reference gives nothing, whatever the course has.
    EXPECT_TRUE(q.ListeRessourcesAvecDoublonDeCoursNumero(cours, DomaineVide, Tous).empty());
    EXPECT_TRUE(q.ListeRessourcesDeCoursNumero(cours, DomaineVide, Tous).empty());
    EXPECT_TRUE(q.ListeRessourcesEtDomaineDeCoursNumero(cours, DomaineVide, Tous).empty());
    EXPECT_TRUE(q.ListeRessourcesExDeCoursNumero(cours, DomaineVide, Tous).empty());
    EXPECT_TRUE(q.ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(cours, DomaineVide, Tous).empty());
    // No course has number 999 here: an unknown course must give an empty list, not an exception.
    EXPECT_TRUE(q.ListeRessourcesDeCoursNumero(999).empty());
}

TEST_F(RessourcesDeCours, ReductionDesComposantesDeRegroupement)
{
    // One row of the table below: the weeks for which the group, the class and the part are linked
    // to the course. An empty Classe or Td means that no link is created at all.
    struct Cas
    {
        const char* Nom;
        TypeDomaine Groupe, Classe, Td;
        // The weeks left to the class and to the part after the reduction (empty: not listed).
        TypeDomaine ResteClasse, ResteTd;
    };
    // What remains is the component's weeks minus the group's. In the first row 1-10 minus 1-4
    // leaves 5-10; in the last, 3-6 lies wholly inside 1-20, so the class must vanish from the
    // list.
    const Cas cas[] = {
        {"classe 1-10, groupe 1-4", B::Semaines(1, 4), B::Semaines(1, 10), DomaineVide, B::Semaines(5, 10),
         DomaineVide},
        {"groupe et classe 1-10", B::Semaines(1, 10), B::Semaines(1, 10), DomaineVide, DomaineVide, DomaineVide},
        {"partie comme une classe", B::Semaines(1, 4), DomaineVide, B::Semaines(1, 10), DomaineVide,
         B::Semaines(5, 10)},
        {"classe couverte par le groupe", B::Semaines(1, 20), B::Semaines(3, 6), DomaineVide, DomaineVide,
         DomaineVide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A base for each row, instead of the fixture's b, keeps the links of one row from
        // counting in the next.
        TBaseRequetesEssai base;
        const uint32_t prof = base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P"));
        const uint32_t groupe = base.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G"));
        const uint32_t classe = base.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        const uint32_t td = base.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD"));
        // The reduction depends on this containment, not just on both being linked to the same
        // course. A class outside the group keeps its weeks, as 6B does in the next test.
        base.Contenir(groupe, classe);
        base.Contenir(groupe, td);
        const uint32_t cours = base.CoursPlace(0, 2, B::Semaines(1, 20));
        base.Lier(cours, prof, B::Semaines(1, 20));
        base.Lier(cours, groupe, c.Groupe);
        if (!c.Classe.EstVide())
            base.Lier(cours, classe, c.Classe);
        if (!c.Td.EstVide())
            base.Lier(cours, td, c.Td);

        // The professor and the group are expected with their full weeks: only components of a
        // group are reduced.
        TypeRessourceExDomaineDynArray attendu{ExDomaine(TypeGenreRessourceEx::ProfesseurEx, prof, B::Semaines(1, 20)),
                                               ExDomaine(TypeGenreRessourceEx::GroupeEx, groupe, c.Groupe)};
        if (!c.ResteClasse.EstVide())
            attendu.push_back(ExDomaine(TypeGenreRessourceEx::ClasseEx, classe, c.ResteClasse));
        if (!c.ResteTd.EstVide())
            attendu.push_back(ExDomaine(TypeGenreRessourceEx::PartieEx, td, c.ResteTd));
        EXPECT_EQ(base.RequetesCours->ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(
                      cours, DomainePlein, Tous),
                  attendu);
    }
}

TEST_F(RessourcesDeCours, ClasseDeuxFoisDansLeCoursEtDeuxGroupes)
{
    // The class comes twice with different weeks: its weeks are merged, then reduced by each
    // of the two groups that contain it.
    const uint32_t g1 = b.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G1"));
    const uint32_t g2 = b.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G2"));
    const uint32_t classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t autre = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    b.Contenir(g1, classe);
    b.Contenir(g2, classe);
    const uint32_t cours = b.CoursPlace(0, 2, B::Semaines(1, 20));
    b.Lier(cours, g1, B::Semaines(1, 2));
    b.Lier(cours, g2, B::Semaines(9, 10));
    b.Lier(cours, classe, B::Semaines(1, 5));
    b.Lier(cours, classe, B::Semaines(8, 12));
    // 6B shares weeks 1-2 with G1 but belongs to neither group, so it must keep 1-3 whole.
    b.Lier(cours, autre, B::Semaines(1, 3));
    // The class has 1-5 and 8-12, merged into 1-5, 8-12; G1 removes 1-2 and G2 removes 9-10, which
    // leaves 3, 4, 5, 8, 11, 12 in a single entry. 6B is expected before 6A although it was linked
    // later, so the result does not follow the order of linking.
    EXPECT_EQ(b.RequetesCours->ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(cours, DomainePlein,
                                                                                                 Tous),
              (TypeRessourceExDomaineDynArray{
                  ExDomaine(TypeGenreRessourceEx::GroupeEx, g1, B::Semaines(1, 2)),
                  ExDomaine(TypeGenreRessourceEx::GroupeEx, g2, B::Semaines(9, 10)),
                  ExDomaine(TypeGenreRessourceEx::ClasseEx, autre, B::Semaines(1, 3)),
                  ExDomaine(TypeGenreRessourceEx::ClasseEx, classe, B::SemainesDe({3, 4, 5, 8, 11, 12}))}));
}

TEST_F(RessourcesDeCours, CoursDUneRessourceEtIntervenants)
{
    const uint32_t classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t p1 = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P1"));
    const uint32_t p2 = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P2"));
    const uint32_t place = b.CoursPlace(0, 2, B::Semaines(1, 4));
    // This course has no weeks of its own, so cutting the relation to the course's weeks would
    // leave nothing; the query has to treat it differently from the placed one.
    const uint32_t nonPlace = b.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomaineVide);
    // The relation is wider than the course (1-10 against 1-4), which makes the cut visible in the
    // expected domain.
    b.Lier(place, classe, B::Semaines(1, 10));
    b.Lier(nonPlace, classe, B::Semaines(20, 22));
    b.Lier(place, p1, B::Semaines(1, 2));
    b.Lier(nonPlace, p2, B::Semaines(22, 30));
    const TRequetesCours& q = *b.RequetesCours;

    EXPECT_EQ(q.NumerosCoursDeRessourceNumero(classe), (std::vector<uint32_t>{place, nonPlace}));
    // A placed course cuts the relation's weeks to its own; an unplaced one keeps them.
    EXPECT_EQ(q.ListeCoursEtDomaineDeRessourceNumero(classe),
              (TypeCardinalDomaineDynArray{{place, B::Semaines(1, 4)}, {nonPlace, B::Semaines(20, 22)}}));
    EXPECT_EQ(q.NumerosIntervenantsDePublic(classe, DomainePlein), (std::vector<uint32_t>{p1, p2}));
    // The class has both courses within 3-21, but P1 stops at week 2 and P2 starts at week 22. The
    // professor, the class and the reference must share a week in the same course.
    EXPECT_EQ(q.NumerosIntervenantsDePublic(classe, B::Semaines(3, 21)), std::vector<uint32_t>{});
    // Widening the reference by one week at each end brings in week 2 for P1 and week 22 for P2,
    // and one common week is enough.
    EXPECT_EQ(q.NumerosIntervenantsDePublic(classe, B::Semaines(2, 22)), (std::vector<uint32_t>{p1, p2}));
}

TEST_F(RessourcesDeCours, DisponibilitesDUnFilsSontCellesDuPere)
{
    const uint32_t pere = b.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 2, B::Semaines(1, 4));
    const uint32_t fils = b.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 0, 2, B::Semaines(1, 4));
    b.LierPere(pere, fils);
    TypeDisponibiliteCours d;
    d.NumeroCours = pere;
    d.PlaceFin = 3;
    d.DomaineDisponibilite = B::Semaines(1, 4);
    // The availability is stored under the father's number only, so the child's result below can
    // come only through the link made by LierPere.
    const uint32_t dispo = b.DisponibilitesCours.CreerCS(d);
    EXPECT_EQ(b.RequetesCours->ListeDisponibilitesDeCours(fils), std::vector<uint32_t>{dispo});
    EXPECT_EQ(b.RequetesCours->ListeDisponibilitesDeCours(pere), std::vector<uint32_t>{dispo});
    EXPECT_TRUE(b.RequetesCours->ListeDisponibilitesDeCours(999).empty());
}
