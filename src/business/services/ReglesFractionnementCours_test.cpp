/*
 * Checks the splitting and mobility rules against real courses written into a fresh test base, one
 * base per row. The first table runs the same course through its mobility, its set of possible
 * mobilities and one requested change. The second covers the two yes-or-no questions about
 * splitting. Rows state only what differs from the defaults of TCoursRegle, and the helpers turn
 * them into stored courses and linked children.
 */
#include "business/services/ReglesFractionnementCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using Fr = TypeGenreFractionnement;
using M = TypeMobiliteCours;
using P = TypeParenteCours;
using E = TypeEtatCours;
using Vide = test::TBaseEssaiVide;

// A course of the test base with its splitting, mobility and weeks set.
struct TCoursRegle
{
    // The defaults describe a fixed, placed simple course with 6 potential weeks for 6 lessons, so
    // the week rules pass unless a row changes one of the two numbers. Rows fill the fields by
    // position: reordering them changes the meaning of the rows.
    P Parente = P::CoursSimple;
    E Etat = E::Pose;
    Fr Fractionnement = Fr::NonFractionnable;
    bool Mobile = false;
    TypeDomaine Potentiel = Vide::Semaines(1, 6);
    uint32_t NombreSemaines = 6;
};

uint32_t CreerCoursRegle(Vide& ABase, const TCoursRegle& AC)
{
    const uint32_t n = ABase.Cours(AC.Parente, AC.Etat, 3, 2, AC.Potentiel);
    // The base helper takes no splitting, mobility or number of weeks, so the stored course is
    // read back, completed and written again. Fields not set here keep what the helper gave them.
    TypeCours c = ABase.Base->XiCours()->Get(n);
    c.Fractionnement = AC.Fractionnement;
    c.CoursMobile = AC.Mobile;
    c.NombreSemaines = AC.NombreSemaines;
    ABase.Base->XiCours()->ModifierCS(n, c);
    return n;
}

uint32_t CreerFils(Vide& ABase, uint32_t APere, E AEtat, const TypeDomaine& ASemaines)
{
    const uint32_t f = ABase.Cours(P::CoursFils, AEtat, 5, 2, ASemaines);
    // The link is what makes the child appear in the parent's list, which the overlap and
    // unplaced-children rules walk.
    ABase.Parente(APere, f);
    return f;
}

// One row holds a course and the answers expected of three functions. Creer is a function rather
// than a number because the base does not exist yet when the table is built.
struct TCasRegles
{
    const char* Nom;
    // Makes the course in the base and answers its number.
    std::function<uint32_t(Vide&)> Creer;
    // Expected from DonnerMobiliteCours; the set after it is expected from
    // MobilitesPossiblesCours.
    M Mobilite;
    TypeSetMobiliteCours Possibles;
    // One change asked and its answer.
    bool Fractionnable;
    // Target mobility of the requested change, paired with Fractionnable; Possible is the answer
    // expected for that pair.
    M Cible;
    bool Possible;
};

const TCasRegles KCasRegles[] = {
    {"superposable with fewer potential weeks than lessons takes no other mobility",
     [](Vide& b) { return CreerCoursRegle(b, {P::CoursSimple, E::Pose, Fr::Superposable, true, Vide::Semaines(1, 4), 6}); },
     M::Cumulable, {}, true, M::Mobile, false},
    {"mobile parent not placed with two unplaced children cannot become fixed",
     [](Vide& b) {
         // Potential weeks and lessons are both 6, so the week rule keeps Determine. It is the two
         // unplaced children, APoser and EnEchec, that remove it from the set.
         const uint32_t p = CreerCoursRegle(b, {P::CoursPere, E::APoser, Fr::SansSuperposition, true, Vide::Semaines(1, 6), 6});
         CreerFils(b, p, E::APoser, DomaineVide);
         CreerFils(b, p, E::EnEchec, DomaineVide);
         return p;
     },
     M::Mobile, {M::Cumulable}, true, M::Determine, true},
    {"mobile parent not placed with one unplaced child may become fixed",
     [](Vide& b) {
         const uint32_t p = CreerCoursRegle(b, {P::CoursPere, E::APoser, Fr::SansSuperposition, true, Vide::Semaines(1, 6), 6});
         CreerFils(b, p, E::APoser, DomaineVide);
         // This placed child is not counted, which leaves one unplaced child. The rule needs more
         // than one, so Determine stays.
         CreerFils(b, p, E::Pose, Vide::Semaines(1, 1));
         return p;
     },
     M::Mobile, {M::Determine, M::Cumulable}, true, M::Determine, true},
    {"mobile course whose potential weeks are not its lessons cannot become fixed",
     [](Vide& b) { return CreerCoursRegle(b, {P::CoursSimple, E::Pose, Fr::NonFractionnable, true, Vide::Semaines(1, 10), 6}); },
     M::Mobile, {}, false, M::Determine, true},
    {"the current splitting and mobility is no change",
     [](Vide& b) { return CreerCoursRegle(b, {P::CoursSimple, E::Pose, Fr::SansSuperposition, false}); },
     M::Determine, {M::Mobile, M::Cumulable}, true, M::Determine, false},
    {"cumulable answers the splitting asked: splittable",
     [](Vide& b) { return CreerCoursRegle(b, {}); }, M::Determine, {M::Mobile}, true, M::Cumulable, true},
    {"cumulable answers the splitting asked: not splittable",
     [](Vide& b) { return CreerCoursRegle(b, {}); }, M::Determine, {M::Mobile}, false, M::Cumulable, false},
    {"a splittable parent cannot become not splittable",
     [](Vide& b) { return CreerCoursRegle(b, {P::CoursPere, E::Pose, Fr::SansSuperposition, false}); },
     M::Determine, {M::Mobile, M::Cumulable}, false, M::Mobile, false},
    {"a splittable simple course may become not splittable",
     [](Vide& b) { return CreerCoursRegle(b, {P::CoursSimple, E::Pose, Fr::SansSuperposition, false}); },
     M::Determine, {M::Mobile, M::Cumulable}, false, M::Mobile, true},
    {"placed children on a shared week keep a parent superposable",
     [](Vide& b) {
         // 2 lessons for 6 potential weeks satisfies the week rule, so the answers depend on the
         // children alone. They meet on week 2, and the imposed child counts as placed, which
         // empties the set and refuses the change.
         const uint32_t p = CreerCoursRegle(b, {P::CoursPere, E::Pose, Fr::Superposable, false, Vide::Semaines(1, 6), 2});
         CreerFils(b, p, E::Pose, Vide::Semaines(1, 2));
         CreerFils(b, p, E::Impose, Vide::Semaines(2, 3));
         return p;
     },
     M::Mobile, {}, true, M::Determine, false},
    {"placed children on weeks of their own let a parent leave superposable",
     [](Vide& b) {
         const uint32_t p = CreerCoursRegle(b, {P::CoursPere, E::Pose, Fr::Superposable, false, Vide::Semaines(1, 6), 2});
         CreerFils(b, p, E::Pose, Vide::Semaines(1, 2));
         // Weeks 3-4 do not meet weeks 1-2, so the full set is offered, less the parent's own
         // Mobile. Determine remains although 6 potential weeks differ from 2 lessons, because
         // that comparison applies only to a mobile course.
         CreerFils(b, p, E::Pose, Vide::Semaines(3, 4));
         return p;
     },
     M::Mobile, {M::Determine, M::Cumulable}, true, M::Determine, true},
    {"an unplaced child sharing a week is no overlap",
     [](Vide& b) {
         const uint32_t p = CreerCoursRegle(b, {P::CoursPere, E::Pose, Fr::Superposable, false, Vide::Semaines(1, 6), 2});
         CreerFils(b, p, E::Pose, Vide::Semaines(1, 2));
         // Week 2 is shared as in the overlap row, but the later child is APoser and so is not
         // tested against the weeks already seen.
         CreerFils(b, p, E::APoser, Vide::Semaines(2, 3));
         return p;
     },
     M::Mobile, {M::Determine, M::Cumulable}, true, M::Determine, true},
    {"a fixed superposable course is mobile",
     [](Vide& b) { return CreerCoursRegle(b, {P::CoursSimple, E::Pose, Fr::Superposable, false}); },
     M::Mobile, {M::Determine, M::Cumulable}, false, M::Determine, true},
    {"a course that does not exist",
     [](Vide&) { return 9999u; }, M::Determine, {}, true, M::Mobile, false},
};

TEST(ReglesFractionnementCours, TableDeCours)
{
    for (const TCasRegles& cas : KCasRegles) {
        SCOPED_TRACE(cas.Nom);
        // A new base for each row keeps the courses and children of one row out of the next.
        Vide base;
        TBaseXiOV& b = *base.Base;
        const uint32_t cours = cas.Creer(base);
        EXPECT_EQ(DonnerMobiliteCours(b, cours), cas.Mobilite);
        EXPECT_EQ(MobilitesPossiblesCours(b, cours), cas.Possibles);
        EXPECT_EQ(ChangementFractionnementMobilitePossible(b, cours, cas.Fractionnable, cas.Cible), cas.Possible);
    }
}

TEST(ReglesFractionnementCours, FractionnementSelonParenteEtSemaines)
{
    struct TCas
    {
        const char* Nom;
        TCoursRegle Cours;
        bool Fractionnable, PeutEtreNonFractionnable;
    };
    // The first row is a parent that passes because it is already not splittable. In the third, 3
    // potential weeks are fewer than 6 lessons. The last has enough weeks, 6 for 6, but is refused
    // for being a parent.
    const TCas cas[] = {
        {"not splittable", {P::CoursPere, E::Pose, Fr::NonFractionnable}, false, true},
        {"simple, enough weeks", {P::CoursSimple, E::Pose, Fr::SansSuperposition}, true, true},
        {"simple, too few weeks", {P::CoursSimple, E::Pose, Fr::Superposable, false, Vide::Semaines(1, 3), 6}, true, false},
        {"parent", {P::CoursPere, E::Pose, Fr::SansSuperposition}, true, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Vide base;
        const uint32_t n = CreerCoursRegle(base, c.Cours);
        EXPECT_EQ(CoursEstFractionnable(*base.Base, n), c.Fractionnable);
        EXPECT_EQ(CoursPeutEtreNonFractionnable(*base.Base, n), c.PeutEtreNonFractionnable);
    }
}

} // namespace
} // namespace orv
