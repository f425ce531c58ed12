// The students' absence list compared with its reference picture: three absences of two
// students over two weeks, one justified, one with a letter sent, the second row selected.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleveEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QRect>

#include <memory>

namespace orv {
namespace {

// Everything the picture shows is fixed here, data, size and selection alike, so changing any of
// them calls for a new reference picture.
TEST(ReferencesListeAbsences, ListeSimple)
{
    // The list settings are program-wide; resetting them before and after keeps other tests from
    // altering this picture, and this one from altering theirs.
    ReinitialiserInfosListes();
    test::TMondeListeAbsenceEleveEssai monde;
    const uint32_t lea = monde.Etudiants.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Léa"));
    const uint32_t tom = monde.Etudiants.AjouterEleve(QStringLiteral("Martin"), QStringLiteral("Tom"));
    monde.Etudiants.Eleves[lea].Promotions = QStringLiteral("BTS 1");
    monde.Etudiants.Eleves[tom].Promotions = QStringLiteral("BTS 2");
    monde.Etudiants.Lettres[4] = QStringLiteral("Convocation");
    // With 20 places a day, places 40 to 43 fall on the third day of the week, Wednesday.
    const uint32_t a1 = monde.Etudiants.AjouterAbsence(lea, 2, 40, 43);
    monde.Etudiants.AjouterAbsence(tom, 2, 60, 61, true);
    // Places 0 to 19 fill the whole Monday of week 3.
    monde.Etudiants.AjouterAbsence(lea, 3, 0, 19);
    monde.Etudiants.Absences[a1].NumeroLettreTypeEleve = 4;
    monde.Etudiants.Absences[a1].CompteurLettresEnvoyees = 2;
    // TDateTime counts in days, so 4.0 / 24 is four hours.
    monde.Etudiants.Heures[a1] = {TDateTime(4.0 / 24), TDateTime(0)};
    {
        // The inner block destroys the screen before the settings are reset and before the world
        // it refers to.
        Possede<TFicheListeAbsenceEleve> ecran =
            test::MontrerEcranListe<TFicheListeAbsenceEleve>(monde, QRect(0, 0, 1120, 220));
        ecran->ActualiserListe();
        test::CliquerLignes(*ecran->Liste(), {2});
        EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("liste_absences")));
    }
    ReinitialiserInfosListes();
}

} // namespace
} // namespace orv
