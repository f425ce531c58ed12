// The teacher list compared with its reference picture: the small test base listed by the
// sub-families of its teacher family, with the apprenticeship-centre period columns, one teacher
// selected.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/professeurs/testing/MondeListeProfesseurEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QRect>

#include <memory>

namespace orv {
namespace {

TEST(ReferencesListeProfesseurs, ListeParFamillesAvecColonnesCFA)
{
    ReinitialiserInfosListes();
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}}));
    test::TMondeListeProfesseurEssai monde;
    monde.ParCumul = true;
    monde.CFA = true;
    for (TypeColonneProf c : {TypeColonneProf::ColProfT1Periode, TypeColonneProf::ColProfT2ThPeriode,
                              TypeColonneProf::ColProfT2ThRealisePeriode, TypeColonneProf::ColProfT3RealisePeriode})
        monde.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageProf, NomColonneProf(c),
                                                  TypeAttributsColonne({TypeAttributColonne::ColVisible}), true);
    {
        Possede<TFicheListeProfesseur> ecran(
            TImplFrameAffichage::Construire<TFicheListeProfesseur>(nullptr, monde));
        QRect r(0, 0, 1100, 220);
        ecran->RetaillerAffichage(nullptr, r);
        ecran->show();
        ecran->InitialiserListe();
        ecran->ActualiserListe();
        ecran->Liste()->DeselectionnerLignes();
        ecran->Liste()->AjouterSelection(2);
        ecran->ListeSurSelection();
        EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("liste_professeurs_cfa")));
    }
    ReinitialiserInfosListes();
}

} // namespace
} // namespace orv
