// The promotion list compared with its reference picture: the small test base listed by the
// sub-families of its promotion family, with the parts as rows of their own, one promotion
// selected.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/classes/ecran/testing/MondeListeClasseEssai.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>

#include <memory>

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
        Possede<TFicheListeClasse> ecran(TImplFrameAffichage::Construire<TFicheListeClasse>(nullptr, monde));
        QRect r(0, 0, 760, 320);
        ecran->RetaillerAffichage(nullptr, r);
        ecran->show();
        ecran->InitialiserListe();
        ecran->ActualiserListe();
        ecran->Liste()->DeselectionnerLignes();
        ecran->Liste()->AjouterSelection(2);
        ecran->ListeSurSelection();
        QApplication::processEvents();
        EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("liste_promotions_par_familles")));
    }
    ReinitialiserInfosListes();
}

} // namespace
} // namespace orv
