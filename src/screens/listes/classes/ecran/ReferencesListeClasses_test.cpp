// The promotion list compared with its reference picture: the small test base listed by the
// sub-families of its promotion family, with the parts as rows of their own, one promotion
// selected.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/classes/ecran/testing/MondeListeClasseEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>

#include <memory>
#include <vector>

namespace orv {
namespace {

TEST(ReferencesListeClasses, ListeParFamillesAvecParties)
{
    ReinitialiserInfosListes();
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                                     {QStringLiteral("EcrListePromotionsTitreOrdonneesPar"),
                                      QStringLiteral("Promotions ordonnées par")}}));
    {
        test::TMondeListeClasseEssai monde;
        monde.ParCumul = true;
        monde.AvecPartitions = true;
        Possede<TFicheListeClasse> ecran = test::MontrerEcranListe<TFicheListeClasse>(monde, QRect(0, 0, 760, 320));
        ecran->ActualiserListe();
        test::SelectionnerRangs(*ecran, std::vector<uint32_t>{2});
        QApplication::processEvents();
        EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("liste_promotions_par_familles")));
    }
    ReinitialiserInfosListes();
}

} // namespace
} // namespace orv
