// The teacher list compared with its reference picture: the small test base listed by the
// sub-families of its teacher family, with the apprenticeship-centre period columns, one teacher
// selected.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/professeurs/testing/MondeListeProfesseurEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QRect>

#include <memory>
#include <vector>

namespace orv {
namespace {

// Compares one rendered picture, so whatever changes the drawing is fixed here: the texts, the
// columns shown, the window size and the selected row. The list settings are reset at both ends,
// so that the test neither inherits nor leaves any.
TEST(ReferencesListeProfesseurs, ListeParFamillesAvecColonnesCFA)
{
    ReinitialiserInfosListes();
    test::TTraductionsEssai traductions;
    // Petit Léa is in no sub-family, so her row goes under the header that takes its title from
    // this text.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}}));
    test::TMondeListeProfesseurEssai monde;
    monde.ParCumul = true;
    monde.CFA = true;
    // The period columns are switched on before the screen is created, each addressed by its
    // stored name.
    for (TypeColonneProf c : {TypeColonneProf::ColProfT1Periode, TypeColonneProf::ColProfT2ThPeriode,
                              TypeColonneProf::ColProfT2ThRealisePeriode, TypeColonneProf::ColProfT3RealisePeriode})
        monde.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageProf, NomColonneProf(c),
                                                  TypeAttributsColonne({TypeAttributColonne::ColVisible}), true);
    {
        // The inner block destroys the screen before the last reset, while its world is still
        // alive.
        Possede<TFicheListeProfesseur> ecran =
            test::MontrerEcranListe<TFicheListeProfesseur>(monde, QRect(0, 0, 1100, 220));
        ecran->ActualiserListe();
        // A header sorts before its teachers, so the second rank falls on a teacher row.
        test::SelectionnerRangs(*ecran, std::vector<uint32_t>{2});
        EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("liste_professeurs_cfa")));
    }
    ReinitialiserInfosListes();
}

} // namespace
} // namespace orv
