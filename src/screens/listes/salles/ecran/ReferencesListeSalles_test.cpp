// The room list compared with its reference picture: the small test base listed by the
// sub-families of its room family, the group's rooms under their group, one room selected.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/testing/MondeListeSalleEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QRect>

#include <memory>
#include <vector>

namespace orv {
namespace {

TEST(ReferencesListeSalles, ListeParFamilles)
{
    ReinitialiserInfosListes();
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}}));
    test::TMondeListeSalleEssai monde;
    monde.ParCumul = true;
    {
        Possede<TFicheListeSalle> ecran = test::MontrerEcranListe<TFicheListeSalle>(monde, QRect(0, 0, 760, 300));
        ecran->ActualiserListe();
        test::SelectionnerRangs(*ecran, std::vector<uint32_t>{2});
        EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("liste_salles_par_familles")));
    }
    ReinitialiserInfosListes();
}

} // namespace
} // namespace orv
