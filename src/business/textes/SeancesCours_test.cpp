/*
 * Checks how lessons are gathered, numbered, dated and matched with programme contents, along with
 * the public, resource and colour queries on courses. GoogleTest builds the fixture anew for each
 * test, so courses added or changed in one test do not reach another. The fixture's members fill
 * the base in declaration order: resources and subjects first, then four courses that use them.
 * Expected values come from that small timetable, so a change to a fixture course moves the
 * numbers in several tests.
 */
#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/RequetesCoursTextes.h"
#include "business/textes/SeancesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Programme.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/RelationRessourceMatiere.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;

// Monday 31 August 2026 is the first day of week 1; places 0 to 19 are Monday's.
class SeancesCoursTest : public ::testing::Test
{
protected:
    TBaseXiOV& b() { return *Base.Base; }
    // Returns the number of the new subject, which the courses and relations then refer to.
    uint32_t Matiere(const QString& ALibelle, TColor ACouleur)
    {
        TypeMatiere m;
        b().XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ALibelle.left(4);
        m.CouleurMatiere = ACouleur;
        return b().XiMatiere()->CreerCS(m);
    }
    // A course of the subject at APlace for the resources, each on the course's weeks.
    uint32_t Cours(uint32_t AMatiere, E AEtat, uint32_t APlace, const TypeDomaine& ASemaines,
                   std::initializer_list<uint32_t> ARessources)
    {
        // The base helper takes no subject, so the course is created first, then read back, given
        // its subject and written again.
        const uint32_t c = Base.Cours(TypeParenteCours::CoursSimple, AEtat, APlace, 1, ASemaines);
        TypeCours x = b().XiCours()->Get(c);
        x.NumeroMatiere = AMatiere;
        b().XiCours()->ModifierArticle(c, x);
        // Relations carry the same weeks as the course, so its public and teachers are constant
        // unless a test adds relations itself.
        for (uint32_t r : ARessources)
            Base.RelationCours(c, r, ASemaines);
        return c;
    }
    // Pairs the two parallel lists, so that one comparison checks both the lessons and their
    // order.
    std::vector<std::pair<uint32_t, uint32_t>> Seances(const std::vector<uint32_t>& ACours,
                                                        const std::vector<uint32_t>& ASemaines)
    {
        EXPECT_EQ(ACours.size(), ASemaines.size());
        std::vector<std::pair<uint32_t, uint32_t>> r;
        for (size_t i = 0; i < ACours.size(); ++i)
            r.emplace_back(ACours[i], ASemaines[i]);
        return r;
    }

    // Must stay the first data member: the initialisers below call it, and members are initialised
    // in the order of their declaration.
    test::TBaseEssaiVide Base;
    uint32_t Durand = Base.Ressource(G::Professeur, QStringLiteral("Durand"));
    uint32_t Martin = Base.Ressource(G::Professeur, QStringLiteral("Martin"));
    uint32_t C6A = Base.Ressource(G::Classe, QStringLiteral("6A"));
    uint32_t C6B = Base.Ressource(G::Classe, QStringLiteral("6B"));
    uint32_t Salle = Base.Salle(QStringLiteral("101"));
    uint32_t Maths = Matiere(QStringLiteral("Maths"), 0x0000FF);
    uint32_t Physique = Matiere(QStringLiteral("Physique"), 0x00FF00);
    // Declared before the courses because their initialisers read it.
    TypeDomaine S13 = test::TBaseEssaiVide::Semaines(1, 3);
    // Two lessons of one service in week 2 at the same place: B created after A.
    uint32_t A = Cours(Maths, E::Pose, 2, S13, {Durand, C6A, Salle});
    // Imposed where A is placed, so both accepted states take part in the service.
    uint32_t B = Cours(Maths, E::Impose, 2, test::TBaseEssaiVide::SemainesDe({2}), {Durand, C6A});
    // Differs from A in subject and place only, which separates the groupings that look at the
    // subject from the one that does not.
    uint32_t PhysiqueA = Cours(Physique, E::Pose, 4, S13, {Durand, C6A});
    // Shares subject, teacher and class with A, so only its state keeps it out of the lists.
    uint32_t APlacer = Cours(Maths, E::APoser, 0, S13, {Durand, C6A});
};

TEST_F(SeancesCoursTest, NumerosEtDatesDesSeancesDUnService)
{
    // The numbers expected below depend on A having the smaller identifier, so the test stops here
    // if that does not hold.
    ASSERT_LT(b().XiCours()->Get(A).Ident, b().XiCours()->Get(B).Ident);
    std::vector<uint32_t> cours, semaines;
    TCours::GetListeSeancesDuMemeService(b(), A, 1, cours, semaines);
    // Courses ascend, then the weeks of each course; this is not the (week, place, identifier)
    // order used for numbering.
    EXPECT_EQ(Seances(cours, semaines), (std::vector<std::pair<uint32_t, uint32_t>>{{A, 1}, {A, 2}, {A, 3}, {B, 2}}));

    // Nombre is the expected total in the publication weeks, Numero the expected number of the
    // lesson itself.
    struct Cas
    {
        uint32_t Cours;
        uint32_t Semaine;
        TypeDomaine Publication;
        uint32_t Nombre;
        uint32_t Numero;
    };
    // The service has four lessons: A in weeks 1, 2 and 3, and B in week 2. With weeks 1 and 3
    // published, two of them remain and only A's first precedes B, hence 2 and 1. With weeks 2 and
    // 3, three remain and none precedes A's first, hence 3 and 0.
    const Cas cas[] = {
        {A, 1, DomainePlein, 4, 1},
        {A, 2, DomainePlein, 4, 2}, // same week and place: the smaller identifier first
        {B, 2, DomainePlein, 4, 3},
        {A, 3, DomainePlein, 4, 4},
        // The own week outside the publication weeks: the lessons before it, without itself.
        {B, 2, test::TBaseEssaiVide::SemainesDe({1, 3}), 2, 1},
        {A, 1, test::TBaseEssaiVide::SemainesDe({2, 3}), 3, 0},
    };
    for (const Cas& c : cas) {
        TDateTime debut, fin;
        // No case expects 99, so a number left unwritten would show.
        uint32_t numero = 99;
        EXPECT_EQ(TCours::GetDatesEtNbrSeances(b(), c.Cours, c.Semaine, TypeNumeroOrdreSeance::TNOS_FonctionDuService,
                                               c.Publication, debut, fin, numero),
                  c.Nombre);
        EXPECT_EQ(numero, c.Numero) << c.Cours << " " << c.Semaine;
    }
    TDateTime debut, fin;
    uint32_t numero = 0;
    (void)TCours::GetDatesEtNbrSeances(b(), A, 1, TypeNumeroOrdreSeance::TNOS_FonctionDuService, DomainePlein, debut,
                                       fin, numero);
    // Place 2 is on a Monday, so the dates run from the Monday of week 1 to that of week 3,
    // fourteen days later. Equality with EncodeDate also shows that no time of day is included.
    EXPECT_EQ(debut.Valeur(), EncodeDate(2026, 8, 31).Valeur());
    EXPECT_EQ(fin.Valeur(), EncodeDate(2026, 9, 14).Valeur());
    EXPECT_EQ(TCours::GetDatesEtNbrSeances(b(), B, 2, TypeNumeroOrdreSeance::TNOS_FonctionDuService), 3u);

    // Nothing for an unplaced course, nor without numbering.
    for (const auto& [c, mode] : {std::pair{APlacer, TypeNumeroOrdreSeance::TNOS_FonctionDuService},
                                  std::pair{A, TypeNumeroOrdreSeance::TNOS_Sans}}) {
        // The number is set to 5 and the dates still hold the earlier result, so the expectations
        // prove that all three are reset.
        numero = 5;
        EXPECT_EQ(TCours::GetDatesEtNbrSeances(b(), c, 1, mode, DomainePlein, debut, fin, numero), 0u);
        EXPECT_EQ(numero, 0u);
        EXPECT_EQ(debut.Valeur(), DateDebutSansSeance);
        EXPECT_EQ(fin.Valeur(), 0.0);
    }
}

TEST_F(SeancesCoursTest, ListesParPublicEtSemainesAuDelaDe52)
{
    // Same public and teachers, another subject: gathered by public and teachers only.
    std::vector<uint32_t> cours, semaines;
    // PhysiqueA joins the list because the subject is not compared; APlacer is still missing
    // because it is not placed.
    TCours::GetListeSeancesAvecMemeClassesEtProfs(b(), A, 1, cours, semaines);
    EXPECT_EQ(Seances(cours, semaines), (std::vector<std::pair<uint32_t, uint32_t>>{
                                            {A, 1}, {A, 2}, {A, 3}, {B, 2}, {PhysiqueA, 1}, {PhysiqueA, 2}, {PhysiqueA, 3}}));
    // A Maths course of 6A taught by Martin: same public and subject, another service.
    const uint32_t martin = Cours(Maths, E::Pose, 6, test::TBaseEssaiVide::SemainesDe({5}), {Martin, C6A});
    TCours::GetListeSeancesAvecMemeClassesEtMatiere(b(), A, 1, cours, semaines);
    // Martin's lesson comes last, his course having been created after the others. The service of
    // A would leave it out.
    EXPECT_EQ(Seances(cours, semaines),
              (std::vector<std::pair<uint32_t, uint32_t>>{{A, 1}, {A, 2}, {A, 3}, {B, 2}, {martin, 5}}));

    // Week 53 belongs to the lessons of the course, never to a service list.
    const uint32_t tard = Cours(Maths, E::Pose, 8, test::TBaseEssaiVide::SemainesDe({52}), {Durand, C6A});
    TypeCours t = b().XiCours()->Get(tard);
    // Adds bit 53 to the raw week bits, keeping week 52, so the course has one week on each side
    // of the limit.
    t.DomaineCours = TraitsSemainesDomaine<TypeDomaine>::DepuisSemaines(
        TraitsSemainesDomaine<TypeDomaine>::Semaines(t.DomaineCours) | (uint64_t(1) << 53));
    b().XiCours()->ModifierArticle(tard, t);
    TCours::GetListeSeancesDuCours(b(), tard, cours, semaines);
    EXPECT_EQ(semaines, (std::vector<uint32_t>{52, 53}));
    TCours::GetListeSeancesDuMemeService(b(), tard, 52, cours, semaines);
    // Counts the course itself, not the length of the list, which also holds the lessons of A and
    // B. One entry means that week 52 was kept and week 53 dropped.
    EXPECT_EQ(std::count(cours.begin(), cours.end(), tard), 1);
    // The lists still hold the previous result, so finding them empty shows that an unknown course
    // clears them.
    TCours::GetListeSeancesDuCours(b(), 9999, cours, semaines);
    EXPECT_TRUE(cours.empty());
}

TEST_F(SeancesCoursTest, UnSeulService)
{
    // B has no lesson in week 1, the reference week taken from A; its own week 2 is compared with
    // it and matches.
    EXPECT_TRUE(TCours::ToutesLesSeancesSontDuMemeService(b(), {A, B}, DomainePlein));
    // Same public and teacher, so the subject alone makes the difference.
    EXPECT_FALSE(TCours::ToutesLesSeancesSontDuMemeService(b(), {A, PhysiqueA}, DomainePlein));
    // The unplaced course comes first, so there is no reference to compare with.
    EXPECT_FALSE(TCours::ToutesLesSeancesSontDuMemeService(b(), {APlacer, A}, DomainePlein));
    EXPECT_FALSE(TCours::ToutesLesSeancesSontDuMemeService(b(), {}, DomainePlein));
    EXPECT_FALSE(TCours::ToutesLesSeancesSontDuMemeService(b(), {A}, DomaineVide));
    // Another teacher on week 3, outside the weeks asked, still breaks the service.
    const uint32_t change = Cours(Maths, E::Pose, 10, S13, {C6A});
    // The course was created with its class only, so that the teacher can change between week 2
    // and week 3.
    Base.RelationCours(change, Durand, test::TBaseEssaiVide::Semaines(1, 2));
    Base.RelationCours(change, Martin, test::TBaseEssaiVide::SemainesDe({3}));
    EXPECT_FALSE(TCours::ToutesLesSeancesSontDuMemeService(b(), {A, change}, test::TBaseEssaiVide::SemainesDe({1})));
}

TEST_F(SeancesCoursTest, PublicCouleursEtRessources)
{
    const uint32_t groupe = Base.Ressource(G::Groupe, QStringLiteral("Tous"));
    Base.Relier(groupe, C6A);
    Base.Relier(groupe, C6B);
    // 6A attends both directly and through the group, yet must appear once in the public.
    const uint32_t commun = Cours(Maths, E::Pose, 12, S13, {groupe, C6A, Durand, Salle});
    EXPECT_EQ(TCours::ListePublic(b(), commun, DomainePlein), (std::vector<uint32_t>{C6A, C6B}));
    // Week 20 meets none of the relations, so nobody attends.
    EXPECT_TRUE(TCours::ListePublic(b(), commun, test::TBaseEssaiVide::SemainesDe({20})).empty());
    const uint32_t sansPublic = Cours(Maths, E::Pose, 14, S13, {Durand, Salle});
    EXPECT_TRUE(TCours::ListePublic(b(), sansPublic, DomainePlein).empty());

    // APlacer has the same subject but is absent, not being placed.
    EXPECT_EQ(TCours::GetTableauCoursDeMatiere(b(), Maths), (std::vector<uint32_t>{A, B, commun, sansPublic}));
    EXPECT_TRUE(TCours::GetTableauCoursDeMatiere(b(), Matiere(QStringLiteral("Vide"), 0)).empty());

    // Resources for display: none on weeks where a fixed course is not placed; a mobile course
    // answers for the weeks asked.
    const TypeListeGenreRessource tous{G::Professeur, G::Classe, G::Salle};
    EXPECT_TRUE(TCours::ListeRessourcesDeCoursNumeroPourAffichage(b(), A, tous, test::TBaseEssaiVide::SemainesDe({9}),
                                                                  true).empty());
    // The three are Durand, 6A and room 101.
    EXPECT_EQ(TCours::ListeRessourcesDeCoursNumeroPourAffichage(b(), A, tous, DomainePlein, true).size(), 3u);
    TypeCours m = b().XiCours()->Get(A);
    m.CoursMobile = true;
    // The course shrinks to week 1 while its relations keep weeks 1 to 3. Week 3 can therefore
    // answer only because the course is mobile.
    m.DomaineCours = test::TBaseEssaiVide::SemainesDe({1});
    b().XiCours()->ModifierArticle(A, m);
    EXPECT_EQ(TCours::ListeRessourcesDeCoursNumeroPourAffichage(b(), A, tous, test::TBaseEssaiVide::SemainesDe({3}),
                                                                false).size(), 3u);
    EXPECT_EQ(TCours::ListeRangRessourcesDeCoursNumero(b(), A, tous, DomainePlein).size(), 3u);

    // Colours: the subject, the personal subject a class sees, the typology, white otherwise.
    const uint32_t perso = Matiere(QStringLiteral("Mathématiques 6A"), 0x123456);
    // Gives 6A a personal subject in place of Maths; the relation concerns that class alone.
    TypeRelationRessourceMatiere rm;
    b().XiRelationRessourceMatiere()->InitialiserArticle(rm);
    rm.GenreRessource = G::Classe;
    rm.NumeroRessource = C6A;
    rm.NumeroMatiere = Maths;
    rm.NumeroMatierePerso = perso;
    b().XiRelationRessourceMatiere()->CreerCS(rm);
    const auto matiere = TypeGenreAffichageCouleurCours::ACP_Matiere;
    EXPECT_EQ(TCours::GetCouleur(b(), B, matiere, DomainePlein), 0x0000FF);
    // The same course takes another colour when seen by the class that has the personal subject.
    EXPECT_EQ(TCours::GetCouleurPersonnalisee(b(), B, TypeRessourceEx{TypeGenreRessourceEx::ClasseEx, C6A}, matiere,
                                              DomainePlein),
              0x123456);
    // Durand has no personal subject, so he sees the colour of the ordinary one.
    EXPECT_EQ(TCours::GetCouleurPersonnalisee(b(), B, TypeRessourceEx{TypeGenreRessourceEx::ProfesseurEx, Durand},
                                              matiere,
                                              DomainePlein),
              0x0000FF);
    // Changes the typology the course already has, so its colour is known without relying on a
    // default.
    TypeTypologieCours typo = b().XiTypologieCours()->Get(TCours::GetNumeroTypologie(b(), B));
    typo.Couleur = 0x445566;
    b().XiTypologieCours()->ModifierArticle(TCours::GetNumeroTypologie(b(), B), typo);
    EXPECT_EQ(TCours::GetCouleur(b(), B, TypeGenreAffichageCouleurCours::ACP_Typologie, DomainePlein), 0x445566);
    // 7 is not one of the enumerators, but the enumeration's fixed underlying type makes the cast
    // valid; it reaches the fallback colour.
    EXPECT_EQ(TCours::GetCouleur(b(), B, TypeGenreAffichageCouleurCours(7), DomainePlein), CouleurBlanche);
}

TEST_F(SeancesCoursTest, ContenusDuProgrammeDesSeances)
{
    TypeProgramme p;
    b().XiProgramme()->InitialiserArticle(p);
    p.NoRessource = Durand;
    p.Nom = QStringLiteral("Maths 6A");
    const uint32_t programme = b().XiProgramme()->CreerCS(p);
    // The programme is tied to Maths by two relations with the same IdentRPR, one for the teacher
    // and one for the class, matching the service of A.
    for (uint32_t r : {Durand, C6A}) {
        TypeRelationProgrammeRessource rel;
        b().XiRelationProgrammeRessource()->InitialiserArticle(rel);
        rel.NumeroProgramme = programme;
        rel.NumeroMatiere = Maths;
        rel.NumeroRessource = r;
        rel.IdentRPR = 1;
        b().XiRelationProgrammeRessource()->CreerCS(rel);
    }
    auto contenu = [&](const QString& ANom, int32_t AOrdre, int32_t ASeances) {
        TypeProgrammeContenu c;
        b().XiProgrammeContenu()->InitialiserArticle(c);
        c.NoProgramme = programme;
        c.Nom = ANom;
        // The lower-case copy lets the text test tell the description from the name.
        c.Description = ANom.toLower();
        c.NoOrdre = AOrdre;
        c.NbSeance = ASeances;
        return b().XiProgrammeContenu()->CreerCS(c);
    };
    // The first content lasts one lesson and the second three, so lesson 1 falls in "Nombres" and
    // lessons 2 to 4 in "Fractions".
    const uint32_t premier = contenu(QStringLiteral("Nombres"), 1, 1);
    const uint32_t second = contenu(QStringLiteral("Fractions"), 2, 3);

    EXPECT_EQ(ProgrammeDeLaSeance(b(), A, 1, Durand, false), programme);
    // Martin has no programme and does not teach the lesson, so the answer is 0.
    EXPECT_EQ(ProgrammeDeLaSeance(b(), A, 1, Martin, false), 0u);
    EXPECT_EQ(ProgrammeDeLaSeance(b(), APlacer, 1, Durand, false), 0u);
    // The same call as the one above, except that the state is ignored: the programme is then
    // found for the unplaced course.
    EXPECT_EQ(ProgrammeDeLaSeance(b(), APlacer, 1, Durand, true), programme);
    // Week 1: lesson 1; week 2: A and B at the same time, both lesson 2; week 3: lesson 4.
    EXPECT_EQ(RangSeanceDansProgramme(b(), A, 1, Durand), 1u);
    EXPECT_EQ(RangSeanceDansProgramme(b(), B, 2, Durand), 2u);
    // Three lessons come before: A in week 1, then A and B in week 2.
    EXPECT_EQ(RangSeanceDansProgramme(b(), A, 3, Durand), 4u);
    EXPECT_EQ(ContenuProgrammeDeLaSeance(b(), A, 1, Durand), premier);
    // Rank 4 is the last lesson covered by the second content, 1 + 3 = 4.
    EXPECT_EQ(ContenuProgrammeDeLaSeance(b(), A, 3, Durand), second);
    EXPECT_EQ(TexteContenusProgrammeDeLaSeance(b(), A, 3, true), QStringLiteral("Fractions - fractions"));
    EXPECT_EQ(TexteContenusProgrammeDeLaSeance(b(), A, 1, false), QStringLiteral("Nombres"));
    EXPECT_FALSE(SeanceAvecDocumentsJoints(b(), A, 1));
    // Date 0 sets no limit, so the four placed lessons count; the unplaced course does not.
    EXPECT_EQ(NombreSeancesAvantDate(b(), Maths, Durand, {C6A}, TDateTime(0.0)), 4u);
    EXPECT_LT(DateHeureSeance(b(), A, 1).Valeur(), DateHeureSeance(b(), A, 2).Valeur());
    // The unplaced course is dated to the end of the last working day of week 1, after the Monday
    // lesson.
    EXPECT_GT(DateHeureSeance(b(), APlacer, 1).Valeur(), DateHeureSeance(b(), A, 1).Valeur());
}

} // namespace

} // namespace orv
