// The row events of the apprenticeship teacher lists: the cursors on the row's relation and
// resource, the next row, and the totals computed again only with the follow-up on.

#include "screens/listes/edition/LignesProfesseurCFA.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/edition/ListeCouranteRessourcesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(LignesProfesseurCFA, LesCurseursSuiventLaLigneEtLaSuivante)
{
    test::TBaseEssaiRelations f;
    TXiRelationRessources* relations = f.Base->XiRelationRessources();
    const auto relation = [&](uint32_t p) {
        return relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(TypeGenreRessource::Professeur, p,
                                                                             TypeGenreRessource::Professeur, p);
    };
    test::TListeCouranteRessourcesEssai liste;
    liste.Lignes = {relation(f.Durand), relation(f.Martin)};
    int calculs = 0;
    const auto recalculer = [&] { ++calculs; };

    EXPECT_EQ(AccederLigneProfesseurCFA(*f.Base, liste, 2, recalculer), 0);
    EXPECT_EQ(relations->_Courant()->Numero(), liste.Lignes[1]);
    EXPECT_EQ(f.Base->XiRessource()->_Courant()->Numero(), f.Martin);
    EXPECT_EQ(calculs, 0) << "the follow-up is off";

    f.Base->ParametresConfiguration()->FActivationCFA = true;
    EXPECT_EQ(AccederLigneProfesseurCFA(*f.Base, liste, 1, recalculer), 0);
    EXPECT_EQ(f.Base->XiRessource()->_Courant()->Numero(), f.Durand);
    EXPECT_EQ(AvancerLigneProfesseurCFA(*f.Base, liste, recalculer), 0);
    EXPECT_EQ(f.Base->XiRessource()->_Courant()->Numero(), f.Martin);
    EXPECT_EQ(calculs, 2);
    // Past the last row nothing moves.
    EXPECT_EQ(AvancerLigneProfesseurCFA(*f.Base, liste, recalculer), 0);
    EXPECT_EQ(f.Base->XiRessource()->_Courant()->Numero(), f.Martin);
    EXPECT_EQ(calculs, 2);
}

} // namespace
} // namespace orv
