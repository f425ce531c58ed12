// The tests of the current display, as a table of identifiers and answers: each grid answers its
// own test and the common one; the unavailability grids by kind, a kind beyond 2 never.

#include "screens/cours/domaine/TestsAffichageCourant.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(AffichageCourant, ChaqueGrilleSelonSonIdentifiant)
{
    struct Cas
    {
        const char* Identifiant;
        bool EmploiDuTemps, Hebdo, Ressource, General, Indispo0, Indispo1, Indispo2, Indispo3, Grille1;
    };
    const Cas cas[] = {
        {"GRILLEOZMNG", true, false, false, false, false, false, false, false, true},
        {"PLANNINGHEBDONG", false, true, false, false, false, false, false, false, true},
        {"PLANNINGRESSNG", false, false, true, false, false, false, false, false, true},
        {"PLANNINGGENERALNG", false, false, false, true, false, false, false, false, true},
        {"GRILLEINDISPO", false, false, false, false, true, false, true, false, false},
        {"GRILLEINDISPONG", false, false, false, false, false, true, true, false, true},
        {"LISTE", false, false, false, false, false, false, false, false, false},
        {"", false, false, false, false, false, false, false, false, false},
    };
    for (const Cas& c : cas) {
        const QString id = QString::fromUtf8(c.Identifiant);
        EXPECT_EQ(EstAffichageGrilleEmploiDuTemps(id), c.EmploiDuTemps) << c.Identifiant;
        EXPECT_EQ(EstAffichagePlanningHebdo(id), c.Hebdo) << c.Identifiant;
        EXPECT_EQ(EstAffichagePlanningRessource(id), c.Ressource) << c.Identifiant;
        EXPECT_EQ(EstAffichagePlanningGeneral(id), c.General) << c.Identifiant;
        EXPECT_EQ(EstAffichageGrilleIndisponibilite(id, 0), c.Indispo0) << c.Identifiant;
        EXPECT_EQ(EstAffichageGrilleIndisponibilite(id, 1), c.Indispo1) << c.Identifiant;
        EXPECT_EQ(EstAffichageGrilleIndisponibilite(id, 2), c.Indispo2) << c.Identifiant;
        EXPECT_EQ(EstAffichageGrilleIndisponibilite(id, 3), c.Indispo3) << c.Identifiant;
        EXPECT_EQ(EstAffichageCourantGrille(id, 1), c.Grille1) << c.Identifiant;
    }
    // Without a display engine nothing is current.
    EXPECT_FALSE(EstAffichageCourantGrille(2));
}

} // namespace
} // namespace orv
