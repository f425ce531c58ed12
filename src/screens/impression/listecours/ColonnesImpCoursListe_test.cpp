/*
 * Checks the column rules at the two extremes, no right and every right, then the required columns
 * and the capacity sign.
 */
#include "screens/impression/listecours/ColonnesImpCoursListe.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(ColonnesImpCoursListe, ColonnesSelonLesDroitsEtLaConfiguration)
{
    using C = TypeColonneCours;
    // All four members are written out because ConsulterProfs is true by default: empty braces
    // would still allow the teacher column.
    const TypeDroitsColonnesCoursListe aucun{false, false, false, false};
    const TypeDroitsColonnesCoursListe tous{true, true, true, true};
    struct Cas { C Colonne; bool SansDroits; bool AvecDroits; };
    // The dummy column stays refused with every right, while room and curriculum stay offered with
    // none, which covers the default branch.
    const Cas cas[] = {
        {C::ColCoursBidon, false, false},      {C::ColCoursSite, false, true},
        {C::ColCoursProf, false, true},        {C::ColCoursPondT2, false, true},
        {C::ColCoursDemandeReservation, false, true}, {C::ColCoursSalle, true, true},
        {C::ColCoursCursus, true, true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ColonneAutoriseeCoursListe(c.Colonne, aucun), c.SansDroits) << int(c.Colonne);
        EXPECT_EQ(ColonneAutoriseeCoursListe(c.Colonne, tous), c.AvecDroits) << int(c.Colonne);
    }
    // Without the consult right the teacher column is neither offered nor required.
    EXPECT_TRUE(ColonneObligatoireCoursListe(C::ColCoursProf, tous));
    // The teacher is the one required column whose answer changes with the rights.
    EXPECT_FALSE(ColonneObligatoireCoursListe(C::ColCoursProf, aucun));
    EXPECT_TRUE(ColonneObligatoireCoursListe(C::ColCoursDuree, aucun));
    EXPECT_TRUE(ColonneObligatoireCoursListe(C::ColCoursMatiere, aucun));
    EXPECT_FALSE(ColonneObligatoireCoursListe(C::ColCoursSalle, tous));

    EXPECT_TRUE(SigneCapaciteDisponible({C::ColCoursMatiere, C::ColCoursSalle}));
    EXPECT_FALSE(SigneCapaciteDisponible({C::ColCoursMatiere, C::ColCoursProf}));
    // With no printed column the search finds nothing and the sign is refused.
    EXPECT_FALSE(SigneCapaciteDisponible({}));
}
