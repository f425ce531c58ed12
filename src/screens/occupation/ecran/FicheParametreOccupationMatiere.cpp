/*
 * Builds a small settings dialog in its constructor: a titled group with three tick boxes, and a
 * confirm and a cancel button below it. The boxes start from the settings object passed in, which
 * is kept by reference and must outlive the dialog. Nothing is written back until the confirm
 * callback runs, so ticking a box alone changes no setting.
 */
#include "screens/occupation/ecran/FicheParametreOccupationMatiere.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/occupation/ecran/ControlesParametresOccupation.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <memory>

namespace orv {

namespace {

constexpr int KMatLargeurClient = 424;
constexpr int KMatHauteurClient = 139;
constexpr int KMatBord = 5;
constexpr int KMatPasCase = 22;
constexpr int KMatHautTitreGroupe = 20;
constexpr int KMatHauteurBouton = 25;

} // namespace

TFicheParametreOccupationMatiere::TFicheParametreOccupationMatiere(TParametresUtilisateur& AParametres, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FParametres(AParametres)
{
    setObjectName(QStringLiteral("FicheParametreOccupationMatiere"));
    SetCaption(Txt_(u"EcrParametresOccupationMatiereTitre"));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    auto* groupe = ControleNomme<TSXSkinGroupBox>(client, "GBPrefCalcul");
    groupe->SetCaption(Txt_(u"SupConstPreferencesDeCalcul") + QLatin1Char(' '));
    // The height leaves room for three box rows under the title: 20 + 3 × 22 + 5 = 91 pixels, so
    // the group ends at 96. A fourth box needs a larger factor here and a taller client area.
    groupe->setGeometry(KMatBord, KMatBord, KMatLargeurClient - 2 * KMatBord, KMatHautTitreGroupe + 3 * KMatPasCase + KMatBord);
    FCoursExtrait = CreerCaseOccupation(groupe, "CheckBoxOccupationCoursExtrait",
                                     Txt_(u"EcrParametresTauxOccupationCBCoursExtrait"), 0,
                                     AParametres.OccupationMatiereCompterCoursExtrait());
    FJoursFeries = CreerCaseOccupation(groupe, "CheckBoxOccupationJoursFeries",
                                    Txt_(u"SupConstComptabiliser_les_jours_fériés6"), 1,
                                    AParametres.OccupationMatiereCompterJoursFeries());
    FCoursNonPlaces = CreerCaseOccupation(groupe, "CheckBoxOccupationCoursNonPlaces",
                                       Txt_(u"SupConstComptabiliserCoursNonPlacesEtNonPlacables"), 2,
                                       AParametres.OccupationMatiereCompterCoursNonPlaces());
    const TBoutonsValidationOccupation boutons = CreerBoutonsValidationOccupation(
        client,
        [this] {
            FParametres.SetOccupationMatiereCompterCoursExtrait(FCoursExtrait->Checked());
            FParametres.SetOccupationMatiereCompterJoursFeries(FJoursFeries->Checked());
            FParametres.SetOccupationMatiereCompterCoursNonPlaces(FCoursNonPlaces->Checked());
            // Both callbacks only hide the window, so the object survives and a caller can still
            // read Valide() afterwards.
            FValide = true;
            hide();
        },
        [this] {
            FValide = false;
            hide();
        });
    FBtnValider = boutons.Valider;
    FBtnAnnuler = boutons.Annuler;
    SetTailleClient(KMatLargeurClient, KMatHauteurClient);
    // Read after SetTailleClient, since the position comes from the final client height: 139 - 25
    // - 5 puts the buttons at 109, below the group.
    const int bas = client->height() - KMatHauteurBouton - KMatBord;
    PlacerBoutonsValidationOccupation(boutons, client->width(), bas);
}

} // namespace orv
