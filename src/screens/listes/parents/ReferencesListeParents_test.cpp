// The parents list compared with its reference picture: four extracted parents (one with three
// address lines, one with a phone and an email, one with a post code only), a fifth left out,
// the second row selected.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/parents/EcrListeParents.h"
#include "screens/listes/parents/testing/MondeListeParentsEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "timetable/tables/Responsable.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QRect>

#include <vector>

namespace orv {
namespace {

TEST(ReferencesListeParents, ListeDesParentsExtraits)
{
    // The list settings are shared state outside the test's own objects, hence a reset before the
    // screen is built.
    ReinitialiserInfosListes();
    test::TMondeListeParentsEssai monde;
    const auto completer = [&](uint32_t AParent, auto AModifier) {
        // r is a copy: the modifier's changes reach the base only through ModifierCS.
        TypeResponsable r = monde.B.Base->XiResponsable()->Get(AParent);
        AModifier(r);
        monde.B.Base->XiResponsable()->ModifierCS(AParent, r);
    };
    // The fourth line stays empty, so the address is shown as "3 rue des Lilas - Bâtiment B -
    // Escalier 2".
    completer(monde.Parent(QStringLiteral("Martin")), [](TypeResponsable& R) {
        R.Adresse.Adresse1 = QStringLiteral("3 rue des Lilas");
        R.Adresse.Adresse2 = QStringLiteral("Bâtiment B");
        R.Adresse.Adresse3 = QStringLiteral("Escalier 2");
        R.Adresse.CodePostal = QStringLiteral("69003");
    });
    completer(monde.Parent(QStringLiteral("Bernard")), [](TypeResponsable& R) {
        R.TelephoneFixe = QStringLiteral("04 78 00 00 01");
        R.TelephoneBureau = QStringLiteral("04 78 00 00 02");
        R.EMail = QStringLiteral("bernard@exemple.fr");
    });
    completer(monde.Parent(QStringLiteral("Durand")), [](TypeResponsable& R) { R.Adresse.CodePostal = QStringLiteral("38000"); });
    (void)monde.Parent(QStringLiteral("Petit"));
    (void)monde.Parent(QStringLiteral("Leroy"), false);
    {
        // Leroy was added with AExtrait false and is not in the extracted set, which leaves four
        // parents for the picture. The inner block destroys the screen before the settings are
        // reset again.
        Possede<TFicheListeParents> ecran = test::MontrerEcranListe<TFicheListeParents>(monde, QRect(0, 0, 900, 200));
        // Ranks count from 1. Under the world's default sort on the name the order is Bernard,
        // Durand, Martin, Petit, so rank 2 is Durand.
        test::SelectionnerRangs(*ecran, std::vector<uint32_t>{2});
        EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("liste_parents_extraits")));
    }
    // Leaves the shared settings reset for the tests that run next in the same process.
    ReinitialiserInfosListes();
}

} // namespace
} // namespace orv
