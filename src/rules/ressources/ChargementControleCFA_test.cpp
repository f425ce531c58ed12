/*
 * Checks the week numbering at its bounds, then the loading and computing of a teacher's figures
 * on a test base. Today's date is fixed in the tests, so the results do not depend on the day they
 * run.
 */
#include "rules/ressources/ChargementControleCFA.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(SemaineDuJourCFA, AvantPendantApresLAnnee)
{
    const TDateTime debut(46265.0);
    struct Cas
    {
        double jours;
        uint32_t semaine;
    };
    // The offsets in days sit on both sides of each bound: 6 closes week 1 and 7 opens week 2,
    // while 363 is still in week 52 and 364 is past it.
    const Cas cas[] = {{-1, 0}, {0, 1}, {6, 1}, {7, 2}, {363, 52}, {364, 53}};
    for (const Cas& c : cas)
        EXPECT_EQ(SemaineDuJourCFA(debut, TDateTime(debut.Valeur() + c.jours)), c.semaine) << c.jours;
}

// The apprenticeship figures are computed for a teacher while the mode is on; a refused
// computation keeps the previous teacher's figures. A teacher without a weekly-quota record has
// weekly quotas of 0.
TEST(ControleCFABase, ModeEtGenreDeRessource)
{
    test::TBaseEssaiRelations f;
    test::TParametresUtilisateurEssai p;
    TypeRessource durand = f.Base->XiRessource()->Get(f.Durand);
    durand.QuotiteService = 100000;
    durand.QuotiteT1 = 60000;
    f.Base->XiRessource()->ModifierCS(f.Durand, durand);
    TControleCFA cfa(*f.Base, p, [] { return TDateTime(46300.0); });

    // The same teacher is refused and then accepted, with only the flag changed in between, so the
    // refusal can come from nothing else.
    f.Base->ParametresConfiguration()->FActivationCFA = false;
    EXPECT_FALSE(cfa.Calculer(f.Durand));
    f.Base->ParametresConfiguration()->FActivationCFA = true;
    EXPECT_TRUE(cfa.Calculer(f.Durand));
    EXPECT_EQ(cfa.Professeur(), f.Durand);
    EXPECT_EQ(cfa.Figures().QuotiteT1Actualisee, 60000);
    EXPECT_EQ(cfa.Figures().T1Disponible, 36000);
    EXPECT_EQ(cfa.Figures().HebdoDisponible.SommeSurDomaine(DomainePlein), 0) << "no weekly quota";
    // The mode is still on here: the class is refused for its genre.
    EXPECT_FALSE(cfa.Calculer(f.Classe6A));
    EXPECT_EQ(cfa.Professeur(), f.Durand);

    TEntreesControleCFA e;
    EXPECT_TRUE(ChargerEntreesControleCFA(*f.Base, f.Durand, p, TDateTime(46300.0), e));
    // The value-initialised array holds 52 zeros.
    EXPECT_EQ(e.QuotitesHebdomadaires, (std::array<int32_t, 52>{}));
}

} // namespace
} // namespace orv
