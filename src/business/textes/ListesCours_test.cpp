/*
 * Checks the operations of TCours on a small base: one parent, its two children and one simple
 * course, created anew for each fixture test. A test reshapes these courses by raw writes, puts
 * the course or subject cursor where the question needs it, then compares the answer with values
 * worked out from the fixture. Questions about the current course depend on that cursor, so it is
 * set, and asserted, just before the call. Some tests also check that the cursor is back in place
 * afterwards. One test stands outside the fixture and asks the same counts of a base without
 * courses.
 */
#include "business/sites/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/textes/ListesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {

namespace {

using test::TBaseEssaiVide;
using E = TypeEtatCours;
using P = TypeParenteCours;
using TypeCompactabiliteEssai = TypeEnsembleCompactabilite;

// Keeps the values in the order given, which ListesDePeres relies on: from {Fils2, Simple, Fils1}
// it expects {Pere, Simple, Pere}, where an ascending list would have put both parents first.
TypeTableauIndices TableauDe(const std::vector<uint32_t>& AValeurs)
{
    TypeTableauIndices t;
    (void)TableauIndicesDepuisTableau(t, AValeurs);
    return t;
}

std::vector<uint32_t> ValeursDe(const TypeTableauIndices& ATableau)
{
    return TableauIndicesVersCardinaux(ATableau);
}

// A parent with two children placed on weeks 1-26 and 27-52, and a simple course.
class ListesCoursTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_sites(); }

    TBaseXiOV& b() { return *Base.Base; }
    // Applies the change to a copy of the course, then writes the whole record back; the table
    // sees nothing until that last write.
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger)
    {
        TypeCours c = b().XiCours()->Get(ACours);
        AChanger(c);
        // The raw write: a test may want children that differ whatever the table's checks.
        b().XiCours()->ModifierArticle(ACours, c);
    }
    // Moves the course cursor and tells whether the course was reached. Callers assert the result,
    // since a failed move would leave the next question without the intended current course.
    bool Courant(uint32_t ACours) { return b().XiCours()->_Courant()->Acceder(ACours); }
    uint32_t Site(const QString& ANom)
    {
        TypeSite s;
        b().XiSite()->InitialiserArticle(s);
        s.Nom.DepuisChaine(ANom);
        return b().XiSite()->CreerCS(s);
    }
    // The helper that creates the room takes a name only, so the site is set by a second write on
    // the record read back.
    uint32_t SalleSur(const QString& ANom, uint32_t ASite)
    {
        const uint32_t salle = Base.Salle(ANom);
        TypeRessource r = b().XiRessource()->Get(salle);
        r.NumeroSite = ASite;
        b().XiRessource()->ModifierCS(salle, r);
        return salle;
    }

    // Members are initialised in the order they are declared: the base has to come first because
    // the initialisers below call it, and the parent links last because they use the course
    // numbers.
    TBaseEssaiVide Base;
    uint32_t Pere = Base.Cours(P::CoursPere, E::Pose, 10, 2, DomainePlein);
    // The children share no week, and their places differ too: 10 and 11 for this one, 30 and 31
    // for the other.
    uint32_t Fils1 = Base.Cours(P::CoursFils, E::Pose, 10, 2, TBaseEssaiVide::Semaines(1, 26));
    uint32_t Fils2 = Base.Cours(P::CoursFils, E::Pose, 30, 2, TBaseEssaiVide::Semaines(27, 52));
    uint32_t Simple = Base.Cours(P::CoursSimple, E::Pose, 11, 1, DomainePlein);
    uint32_t Parente1 = Base.Parente(Pere, Fils1);
    uint32_t Parente2 = Base.Parente(Pere, Fils2);
};

// Each row makes the second child differ on one property and asks the same question four times:
// gate closed, gate open on the parent, gate open on a child, and gate open with the children
// alike again. Only the two middle answers are false, which separates the effect of the gate from
// that of the comparison.
TEST_F(ListesCoursTest, LaCompactabiliteOuvreLaComparaisonDesFils)
{
    using C = TypeGenreCompactabilite;
    struct Cas
    {
        const char* Nom;
        std::function<void(TypeCours&)> Differencier;
        // The value that the compactability of the current course must hold for the children to be
        // compared at all.
        C Garde;
        std::function<bool(TBaseXiOV&)> Question;
    };
    // The fixture's duration is 2, so 3 makes a difference. No typology or weighting numbered 7 is
    // created here; the raw write stores the number all the same.
    const std::vector<Cas> cas = {
        {"duree", [](TypeCours& c) { c.Duree = 3; }, C::NonEvaluable, &TCours::FilsOntMemeDuree},
        {"typologie", [](TypeCours& c) { c.NumeroTypologie = 7; }, C::NonCompactable, &TCours::FilsOntMemeTypologie},
        {"ponderation", [](TypeCours& c) { c.NumeroPonderation = 7; }, C::NonCompactable, &TCours::FilsOntMemePonderation},
        {"ponderationT2", [](TypeCours& c) { c.NumeroPonderationT2 = 7; }, C::NonCompactable,
         &TCours::FilsOntMemePonderationT2},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        std::vector<TypeCours> avant;
        // Saved in the order parent, first child, second child: index 2 below is the second child,
        // and the restoring loop walks the same order.
        for (uint32_t n : {Pere, Fils1, Fils2})
            avant.push_back(b().XiCours()->Get(n));
        Modifier(Fils2, k.Differencier);
        ASSERT_TRUE(Courant(Pere));
        EXPECT_TRUE(k.Question(b())); // gate closed: said to be the same
        // The gate is read on the current course, and the question is put first on the parent and
        // then on a child, so all three records receive the value.
        for (uint32_t n : {Pere, Fils1, Fils2})
            Modifier(n, [&](TypeCours& c) { c.Compactabilite.Inclure(k.Garde); });
        ASSERT_TRUE(Courant(Pere));
        EXPECT_FALSE(k.Question(b()));
        ASSERT_TRUE(Courant(Fils1)); // asked on a child: the children of its parent
        EXPECT_FALSE(k.Question(b()));
        // The question had to visit the siblings; the cursor must be back on the child it was
        // asked on.
        EXPECT_EQ(b().XiCours()->_Courant()->Numero(), Fils1);
        // Alike again with the gate open: the same.
        Modifier(Fils2, [&](TypeCours& c) {
            // The saved record has the gate closed. Restoring it whole would make the answer true
            // without any comparison, so the opened compactability is carried over.
            const TypeCompactabiliteEssai garde = c.Compactabilite;
            c = avant[2];
            c.Compactabilite = garde;
        });
        ASSERT_TRUE(Courant(Fils1));
        EXPECT_TRUE(k.Question(b()));
        size_t i = 0;
        // Undoes the row completely. Three rows share NonCompactable, so a gate left open would
        // make the next row's first check, which expects it closed, fail.
        for (uint32_t n : {Pere, Fils1, Fils2})
            b().XiCours()->ModifierArticle(n, avant[i++]);
    }
    // The compactability is back to its closed state here, yet the difference in entered
    // head-count is still seen.
    Modifier(Fils2, [](TypeCours& c) { c.EffectifCours = 12; });
    ASSERT_TRUE(Courant(Fils1));
    EXPECT_FALSE(TCours::FilsOntMemeEffectif(b())); // no gate
    // The computed head-count does not follow the entered 12: neither child has a resource in this
    // test, so both come out equal.
    EXPECT_TRUE(TCours::FilsDuCoursOntMemeEffectifCalcule(b(), Pere, DomainePlein));
}

TEST_F(ListesCoursTest, SitesDesFils)
{
    const uint32_t a = Site(QStringLiteral("A")), bSite = Site(QStringLiteral("B"));
    const uint32_t salleA = SalleSur(QStringLiteral("A1"), a), salleA2 = SalleSur(QStringLiteral("A2"), a);
    const uint32_t salleB = SalleSur(QStringLiteral("B1"), bSite);
    // Each child gets its room on its own weeks, so the full year has to be asked for both rooms
    // to come into play.
    Base.RelationCours(Fils1, salleA, TBaseEssaiVide::Semaines(1, 26));
    const uint32_t relation2 = Base.RelationCours(Fils2, salleB, TBaseEssaiVide::Semaines(27, 52));
    Base.RelationCours(Pere, salleA2, DomainePlein);
    // Both children without a site of their own, one room on A and one on B.
    EXPECT_FALSE(TCours::FilsDuCoursOntMemesSites(b(), Pere, DomainePlein));
    // Asked with a child's number, the answer is that of its parent's children.
    EXPECT_FALSE(TCours::FilsDuCoursOntMemesSites(b(), Fils2, DomainePlein));

    // The second child moves to room A2 while the first stays in A1: different rooms but one site,
    // so the children agree.
    TypeRelationCours r = b().XiRelationCours()->Get(relation2);
    r.NumeroRessource = salleA2;
    b().XiRelationCours()->ModifierCS(relation2, r);
    EXPECT_TRUE(TCours::FilsDuCoursOntMemesSites(b(), Pere, DomainePlein));
    // An own site that differs from the parent's.
    Modifier(Fils1, [&](TypeCours& c) { c.NumeroSite = bSite; });
    EXPECT_FALSE(TCours::FilsDuCoursOntMemesSites(b(), Pere, DomainePlein));
    // Every child now has the same own site B. Their rooms are still on A, which no longer counts,
    // as rooms are looked at only for children without a site of their own.
    for (uint32_t n : {Pere, Fils2})
        Modifier(n, [&](TypeCours& c) { c.NumeroSite = bSite; });
    EXPECT_TRUE(TCours::FilsDuCoursOntMemesSites(b(), Pere, DomainePlein));
    // A course number that does not exist has no children to tell apart, hence true.
    EXPECT_TRUE(TCours::FilsDuCoursOntMemesSites(b(), 9999, DomainePlein));
}

TEST_F(ListesCoursTest, ListesDePeres)
{
    // The repeat is kept: two children of one parent give that parent twice, at their own
    // positions, and a course without parent stands for itself.
    EXPECT_EQ(ValeursDe(TCours::CoursPeresDeListeCours(b(), TableauDe({Fils2, Simple, Fils1}), false)),
              (std::vector<uint32_t>{Pere, Simple, Pere}));
    EXPECT_EQ(ValeursDe(TCours::CoursPeresDeListeCours(b(), TableauDe({Fils2, Simple, Fils1}), true)),
              (std::vector<uint32_t>{Pere, Simple}));

    struct Cas
    {
        std::vector<uint32_t> Liste, Attendu;
    };
    // The expected lists rely on the fixture's creation order, Pere < Fils1 < Fils2 < Simple. One
    // child alone does not bring in its parent; both do, even when given out of order; and a
    // parent already listed is not added twice.
    for (const Cas& k : std::vector<Cas>{
             {{}, {}},
             {{Fils1, Simple}, {Fils1, Simple}},
             {{Simple, Fils2, Fils1}, {Pere, Fils1, Fils2, Simple}},
             {{Pere, Fils1, Fils2}, {Pere, Fils1, Fils2}},
         })
        EXPECT_EQ(ValeursDe(TCours::CompleterListeCoursAvecPeres(b(), TableauDe(k.Liste))), k.Attendu);
}

TEST_F(ListesCoursTest, LesCoursDisparusCedentLaPlaceASesRemplacants)
{
    // Both courses are created before the first is destroyed, so the replacement cannot receive
    // the freed number.
    const uint32_t remplace = Base.Cours(P::CoursSimple, E::APoser, 0, 1, DomainePlein);
    const uint32_t remplacant = Base.Cours(P::CoursSimple, E::APoser, 0, 1, DomainePlein);
    ASSERT_TRUE(b().XiCours()->DetruireArticle(remplace));
    TypeTableauIndices selection = TableauDe({Simple, remplace});
    // The vanished course is at position 1, so position 1 of the second list takes its place;
    // position 0 still exists and is left alone.
    TCours::CombinerListesCours(b(), selection, TableauDe({Simple, remplacant}));
    EXPECT_EQ(ValeursDe(selection), (std::vector<uint32_t>{Simple, remplacant}));
    // No counterpart, or one that is gone too: the vanished course is only taken out.
    selection = TableauDe({Simple, remplace});
    TCours::CombinerListesCours(b(), selection, TableauDe({Simple}));
    EXPECT_EQ(ValeursDe(selection), std::vector<uint32_t>{Simple});
    selection = TableauDe({Simple, remplace});
    TCours::CombinerListesCours(b(), selection, TableauDe({Simple, remplace}));
    EXPECT_EQ(ValeursDe(selection), std::vector<uint32_t>{Simple});
}

TEST_F(ListesCoursTest, ComptesSelonLesDrapeaux)
{
    // Simple: visible, in the weeks, not extracted; the children extracted; one hidden course and
    // one out of the weeks, both to place; the parent is visible, in the weeks and extracted.
    for (uint32_t n : {Pere, Fils1, Fils2})
        Modifier(n, [](TypeCours& c) { c.EstExtrait = true; });
    Modifier(Simple, [](TypeCours& c) { c.EstExtrait = false; });
    const uint32_t cache = Base.Cours(P::CoursSimple, E::APoser, 0, 1, DomainePlein);
    Modifier(cache, [](TypeCours& c) { c.EstVisualisable = false; c.EstExtrait = false; });
    const uint32_t horsDomaine = Base.Cours(P::CoursSimple, E::APoser, 0, 1, DomainePlein);
    Modifier(horsDomaine, [](TypeCours& c) { c.DansDomaine = false; c.EstExtrait = true; });

    EXPECT_EQ(TCours::CompterCoursVisiblesDansDomaineExtraits(b()), 3u); // the parent counts here
    EXPECT_EQ(TCours::CompterCoursNonPeresSelonDrapeaux(b(), true, true, true, E::Pose), 2u);
    EXPECT_EQ(TCours::CompterCoursNonPeresSelonDrapeaux(b(), true, true, false, E::Pose), 1u);
    // The two courses to place each miss one flag: one is hidden, the other is out of the weeks.
    EXPECT_EQ(TCours::CompterCoursNonPeresSelonDrapeaux(b(), true, true, true, E::APoser), 0u);
    EXPECT_EQ(TCours::CompterCoursNonPeresSelonDrapeaux(b(), false, false, false, E::NonPlacable), 0u);
    TypeCompteursCours n;
    // A leftover value, to show that the counters are reset and not added to.
    n.NbTotal = 99;
    TCours::CompterCoursParCategorie(b(), n);
    // Both children, Simple, the hidden course and the one out of the weeks make 5. Each narrower
    // counter then loses one: the hidden course (4), the one out of the weeks (3), and Simple,
    // which is not extracted (2).
    EXPECT_EQ(n.NbTotal, 5u);
    EXPECT_EQ(n.NbVisibles, 4u);
    EXPECT_EQ(n.NbVisiblesDansDomaine, 3u);
    EXPECT_EQ(n.NbVisiblesDansDomaineExtraits, 2u);
    // Matched by the hidden course alone, since each flag must equal the value asked for, false
    // included.
    EXPECT_TRUE(TCours::ExisteCoursNonPereSelonDrapeaux(b(), false, true, false, E::APoser));
    EXPECT_FALSE(TCours::ExisteCoursNonPereSelonDrapeaux(b(), true, true, true, E::APoser));
    EXPECT_TRUE(TCours::ExisteCoursNonPereDansDomaine(b()));
    for (uint32_t c : {Fils1, Fils2, Simple, cache})
        Modifier(c, [](TypeCours& k) { k.DansDomaine = false; });
    EXPECT_FALSE(TCours::ExisteCoursNonPereDansDomaine(b())); // the parent alone is in the weeks
}

// Without the fixture there is no course to walk: counts are 0 and existence questions false, even
// for subject and resource numbers that match nothing.
TEST(ListesCoursBaseVide, AucunCoursAucunCompte)
{
    TBaseEssaiVide vide;
    TypeCompteursCours n;
    TCours::CompterCoursParCategorie(*vide.Base, n);
    EXPECT_EQ(n.NbTotal + n.NbVisibles + n.NbVisiblesDansDomaine + n.NbVisiblesDansDomaineExtraits, 0u);
    EXPECT_EQ(TCours::CompterCoursVisiblesDansDomaineExtraits(*vide.Base), 0u);
    EXPECT_FALSE(TCours::ExisteCoursNonPereDansDomaine(*vide.Base));
    EXPECT_FALSE(TCours::ExisteCoursNonPereSelonDrapeaux(*vide.Base, true, true, true, E::Pose));
    EXPECT_EQ(TCours::CompterCoursDeMatiereEtRessource(*vide.Base, 1, 1), 0u);
}

TEST_F(ListesCoursTest, CoursChevauchantUnFils)
{
    // Fils1 covers places 10 and 11: Simple (11) overlaps, Fils2 (30) does not, the parent is
    // never walked; a course of duration 0 covers nothing.
    const uint32_t vide = Base.Cours(P::CoursSimple, E::Pose, 10, 0, DomainePlein);
    // Places 8, 9 and 10: it begins before the current course and overlaps it on its first place
    // only. It is a child without a parent link, and is walked all the same.
    const uint32_t avant = Base.Cours(P::CoursFils, E::Pose, 8, 3, DomainePlein);
    std::vector<uint32_t> vus;
    // Notes the course under the cursor, checks that the data pointer arrives unchanged, and
    // answers false so that the walk goes on to the end.
    const TMethodeParcours noter = [&](void* ADonnees) {
        EXPECT_EQ(ADonnees, &vus);
        vus.push_back(b().XiCours()->_Courant()->Numero());
        return false;
    };
    ASSERT_TRUE(Courant(Fils1));
    EXPECT_FALSE(TCours::ParcourirCoursChevauchantCoursCourant(b(), noter, &vus));
    // The order of the walk is not part of what is checked, so the numbers are sorted before the
    // comparison. The current course itself is not among them.
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, (std::vector<uint32_t>{Simple, avant}));
    EXPECT_EQ(b().XiCours()->_Courant()->Numero(), Fils1);
    vus.clear();
    // The comma drops the false of the inner call and answers true, so the walk must stop after
    // one course and still put the cursor back.
    EXPECT_TRUE(TCours::ParcourirCoursChevauchantCoursCourant(b(), [&](void* d) { return noter(d), true; }, &vus));
    EXPECT_EQ(vus.size(), 1u);
    EXPECT_EQ(b().XiCours()->_Courant()->Numero(), Fils1);
    vus.clear();
    ASSERT_TRUE(Courant(Simple)); // not a child: nothing walked
    EXPECT_FALSE(TCours::ParcourirCoursChevauchantCoursCourant(b(), noter, &vus));
    EXPECT_TRUE(vus.empty());
    (void)vide;
}

TEST_F(ListesCoursTest, CoursDUneMatiereAvecUneRessource)
{
    const uint32_t maths = Base.Matiere(QStringLiteral("Maths")), svt = Base.Matiere(QStringLiteral("SVT"));
    const uint32_t durand = Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t petit = Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Petit"));
    for (uint32_t n : {Pere, Fils1, Fils2, Simple})
        Modifier(n, [&](TypeCours& c) { c.NumeroMatiere = maths; });
    // The teacher is attached to the parent and not to the children, so the children do not count
    // although they have the subject. With Simple, attended on week 3 alone, the count is 2.
    Base.RelationCours(Pere, durand, DomainePlein);
    Base.RelationCours(Simple, durand, TBaseEssaiVide::Semaines(3, 3));
    const uint32_t autre = Base.Cours(P::CoursSimple, E::Pose, 40, 1, DomainePlein);
    Modifier(autre, [&](TypeCours& c) { c.NumeroMatiere = svt; });
    Base.RelationCours(autre, durand, DomainePlein);

    EXPECT_EQ(TCours::CompterCoursDeMatiereEtRessource(b(), maths, durand), 2u);
    EXPECT_EQ(TCours::CompterCoursDeMatiereEtRessource(b(), maths, petit), 0u);
    EXPECT_FALSE(TCours::CoursDeMatiereAvecRessource(b(), autre, maths, durand));
    EXPECT_FALSE(TCours::CoursDeMatiereAvecRessource(b(), 9999, maths, durand));

    // The subject cursor must be set as well: the questions below compare against the current
    // subject, not against a number handed in.
    ASSERT_TRUE(b().XiMatiere()->_Courant()->Acceder(maths));
    ASSERT_TRUE(Courant(Simple));
    EXPECT_TRUE(TCours::CoursCourantDeMatiereCourante(b()));
    ASSERT_TRUE(Courant(autre));
    EXPECT_FALSE(TCours::CoursCourantDeMatiereCourante(b()));
    // One attending resource in the list is enough, wherever it stands.
    EXPECT_TRUE(TCours::MatiereCouranteAvecUneRessource(b(), TableauDe({petit, durand})));
    EXPECT_FALSE(TCours::MatiereCouranteAvecUneRessource(b(), TableauDe({petit})));
    ASSERT_TRUE(b().XiMatiere()->_Courant()->Acceder(svt));
    EXPECT_TRUE(TCours::MatiereCouranteAvecUneRessource(b(), TableauDe({durand})));
}

} // namespace

} // namespace orv
