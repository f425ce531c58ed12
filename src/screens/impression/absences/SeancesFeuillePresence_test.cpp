// Which courses give attendance sheets: the state, parent and call filters, the time slot with
// and without the starting box, and a course's lessons over several weeks.

#include "screens/impression/absences/SeancesFeuillePresence.h"

#include "domain/cours/Cours.h"
#include "screens/impression/absences/OptionsFeuillePresence.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// One-hour places from 07:00: place 1 starts at 08:00, place 3 at 10:00.
constexpr int32_t KPlacesDUneJournee = 12;

// Builds a course that passes all the filters of CoursImprimable unless an argument says
// otherwise: placed, not a parent, with a compulsory call. A table row then spells out only what
// it changes.
TypeCours Cours(uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat = TypeEtatCours::Pose,
                TypeParenteCours AParente = TypeParenteCours::CoursSimple, bool AAppel = true)
{
    TypeCours c;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = AEtat;
    c.ParenteCours = AParente;
    c.AppelOblig = AAppel;
    return c;
}

// Runs each course through the slot test twice, with the starting box on and then off, because the
// box decides whether the last place of a course counts as well as its first.
TEST(SeancesFeuillePresence, CoursDansLeCreneau)
{
    // The slot from 08:00 to 10:00: the end item names the place that starts at 10:00.
    struct TCas
    {
        const char* Nom;
        TypeCours Cours;
        // The expected answers with FCoursDuCreneau on and off; they differ only for the course
        // that starts before the slot and ends inside it.
        bool AvecBoite;
        bool SansBoite;
    };
    // The first place of Tuesday, 12. Tuesday 10:00 is then place 15, which must reduce to 3 and
    // give the same answers as Monday 10:00.
    const uint32_t mardi = KPlacesDUneJournee;
    // The course from 7h to 9h fills places 0 and 1: place 0 is before the slot and place 1 is in
    // it, so it counts only with the box off. The one at 11h starts at place 4, just past the
    // inclusive end 3.
    for (const TCas& c : {TCas{"lundi 10h-12h debute a la fin du creneau", Cours(3, 2), true, true},
                          TCas{"mardi 10h-12h", Cours(mardi + 3, 2), true, true},
                          TCas{"7h-9h finit dans le creneau", Cours(0, 2), false, true},
                          TCas{"8h-9h", Cours(1, 1), true, true},
                          TCas{"7h-8h avant", Cours(0, 1), false, false},
                          TCas{"11h-12h apres", Cours(4, 1), false, false}}) {
        TOptionsFeuillePresence o(KPlacesDUneJournee);
        o.FPlaceDebut = 1;
        o.FPlaceFin = 3;
        o.FCoursDuCreneau = true;
        EXPECT_EQ(CoursDansLeCreneau(c.Cours, o), c.AvecBoite) << c.Nom;
        o.FCoursDuCreneau = false;
        EXPECT_EQ(CoursDansLeCreneau(c.Cours, o), c.SansBoite) << c.Nom;
    }
}

// Checks that the state, the parent role and the call filter can each reject a course on their
// own.
TEST(SeancesFeuillePresence, CoursImprimable)
{
    struct TCas
    {
        const char* Nom;
        TypeCours Cours;
        bool AvecAppel;
        bool Imprimable;
    };
    using E = TypeEtatCours;
    using P = TypeParenteCours;
    // The rows for rejected states and for the parent course leave the call filter off, so the
    // call cannot be what rejects them. The last two rows use the same course and change only the
    // filter.
    for (const TCas& c : {TCas{"pose", Cours(3, 2, E::Pose), true, true},
                          TCas{"impose", Cours(3, 2, E::Impose), true, true},
                          TCas{"en echec", Cours(3, 2, E::EnEchec), false, false},
                          TCas{"a poser", Cours(3, 2, E::APoser), false, false},
                          TCas{"non placable", Cours(3, 2, E::NonPlacable), false, false},
                          TCas{"pere", Cours(3, 2, E::Pose, P::CoursPere), false, false},
                          TCas{"fils", Cours(3, 2, E::Pose, P::CoursFils), true, true},
                          TCas{"sans appel, appel demande", Cours(3, 2, E::Pose, P::CoursSimple, false), true, false},
                          TCas{"sans appel, appel libre", Cours(3, 2, E::Pose, P::CoursSimple, false), false, true}})
        EXPECT_EQ(CoursImprimable(c.Cours, c.AvecAppel), c.Imprimable) << c.Nom;
}

// The weeks are added as 9, 7, 8 and must come back as 7, 8, 9, one lesson each, whatever the
// order of insertion.
TEST(SeancesFeuillePresence, UneSeanceParSemaineEnOrdre)
{
    TypeCours c = Cours(3, 2);
    c.DomaineCours.AjouterIntervalle(1, 52);
    TypeDomaine affichage;
    affichage.Ajouter(9);
    affichage.Ajouter(7);
    affichage.Ajouter(8);
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 40);
    const auto seances = SeancesDuCours(12, c, affichage, annee, true);
    ASSERT_EQ(seances.size(), 3u);
    for (size_t i = 0; i < seances.size(); ++i) {
        EXPECT_EQ(seances[i].NumeroCours, 12u);
        EXPECT_EQ(seances[i].DomaineSeance.EnTableau(), (std::vector<uint32_t>{uint32_t(7 + i)}));
    }
    // Weeks the course is not taught in, or past the year, give nothing.
    c.DomaineCours = TypeDomaine();
    // Taught in week 8 only, the course keeps a single lesson out of the three displayed weeks.
    c.DomaineCours.Ajouter(8);
    EXPECT_EQ(SeancesDuCours(12, c, affichage, annee, true).size(), 1u);
    TypeDomaine fin;
    fin.Ajouter(45);
    // Week 45 is now both taught and asked for, so only the year, which stops at week 40, can
    // exclude it.
    c.DomaineCours.Ajouter(45);
    EXPECT_TRUE(SeancesDuCours(12, c, fin, annee, true).empty());
    EXPECT_TRUE(SeancesDuCours(12, Cours(3, 2, TypeEtatCours::APoser), affichage, annee, false).empty());
}

} // namespace

} // namespace orv
