// The group list compared with its reference picture: the small test base, the group Sciences
// unfolded over its two TD parts (italic, behind their partition's colour), the group without
// components in red, the unfolded group selected.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "screens/listes/groupes/testing/MondeListeGroupeEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QRect>

#include <memory>
#include <vector>

namespace orv {
namespace {

TEST(ReferencesListeGroupes, GroupeDeplie)
{
    ReinitialiserInfosListes();
    test::TTraductionsEssai traductions;
    test::TMondeListeGroupeEssai monde;
    for (size_t c = 1; c < TColonnesListe<TypeColonneGroupe>::Nombre; ++c)
        monde.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageGroupe,
                                                  NomColonneGroupe(TypeColonneGroupe(c)),
                                                  TypeAttributsColonne({TypeAttributColonne::ColVisible}), true);
    {
        Possede<TFicheListeGroupe> ecran = test::MontrerEcranListe<TFicheListeGroupe>(monde, QRect(0, 0, 760, 260));
        ecran->ActualiserListe();
        test::SelectionnerRangs(*ecran, std::vector<uint32_t>{1});
        EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("liste_groupes_deplie")));
    }
    ReinitialiserInfosListes();
}

} // namespace
} // namespace orv
