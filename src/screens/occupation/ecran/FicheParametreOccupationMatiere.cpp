#include "screens/occupation/ecran/FicheParametreOccupationMatiere.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <memory>

namespace orv {

namespace {

constexpr int KMatLargeurClient = 424;
constexpr int KMatHauteurClient = 139;
constexpr int KMatBord = 5;
constexpr int KMatPasCase = 22;
constexpr int KMatHautTitreGroupe = 20;
constexpr int KMatLargeurBouton = 75;
constexpr int KMatHauteurBouton = 25;

TSXSkinCheckBox* CreerCaseMatiere(QWidget* AParent, const char* ANom, const QString& ALibelle, int ARang, bool AValeur)
{
    auto* c = FairePossede<TSXSkinCheckBox>(AParent).release(); // owned by the group
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(2 * KMatBord, KMatHautTitreGroupe + ARang * KMatPasCase, KMatLargeurClient - 6 * KMatBord, 20);
    c->SetCaption(ALibelle);
    c->InitialiserChecked(AValeur);
    return c;
}

} // namespace

TFicheParametreOccupationMatiere::TFicheParametreOccupationMatiere(TParametresUtilisateur& AParametres, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FParametres(AParametres)
{
    setObjectName(QStringLiteral("FicheParametreOccupationMatiere"));
    SetCaption(Txt_(u"EcrParametresOccupationMatiereTitre"));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    auto* groupe = FairePossede<TSXSkinGroupBox>(client).release(); // owned by the client area
    groupe->setObjectName(QStringLiteral("GBPrefCalcul"));
    groupe->SetCaption(Txt_(u"SupConstPreferencesDeCalcul") + QLatin1Char(' '));
    groupe->setGeometry(KMatBord, KMatBord, KMatLargeurClient - 2 * KMatBord, KMatHautTitreGroupe + 3 * KMatPasCase + KMatBord);
    FCoursExtrait = CreerCaseMatiere(groupe, "CheckBoxOccupationCoursExtrait",
                                     Txt_(u"EcrParametresTauxOccupationCBCoursExtrait"), 0,
                                     AParametres.OccupationMatiereCompterCoursExtrait());
    FJoursFeries = CreerCaseMatiere(groupe, "CheckBoxOccupationJoursFeries",
                                    Txt_(u"SupConstComptabiliser_les_jours_fériés6"), 1,
                                    AParametres.OccupationMatiereCompterJoursFeries());
    FCoursNonPlaces = CreerCaseMatiere(groupe, "CheckBoxOccupationCoursNonPlaces",
                                       Txt_(u"SupConstComptabiliserCoursNonPlacesEtNonPlacables"), 2,
                                       AParametres.OccupationMatiereCompterCoursNonPlaces());
    FBtnValider = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client area
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(Txt_(u"SupConstValider"));
    FBtnValider->SetModalResult(1);
    FBtnValider->OnClick = [this] {
        FParametres.SetOccupationMatiereCompterCoursExtrait(FCoursExtrait->Checked());
        FParametres.SetOccupationMatiereCompterJoursFeries(FJoursFeries->Checked());
        FParametres.SetOccupationMatiereCompterCoursNonPlaces(FCoursNonPlaces->Checked());
        FValide = true;
        hide();
    };
    FBtnAnnuler = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client area
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    FBtnAnnuler->SetModalResult(2);
    FBtnAnnuler->OnClick = [this] {
        FValide = false;
        hide();
    };
    SetTailleClient(KMatLargeurClient, KMatHauteurClient);
    const int bas = client->height() - KMatHauteurBouton - KMatBord;
    FBtnAnnuler->setGeometry(client->width() - 8 - KMatLargeurBouton, bas, KMatLargeurBouton, KMatHauteurBouton);
    FBtnValider->setGeometry(FBtnAnnuler->x() - 4 - KMatLargeurBouton, bas, KMatLargeurBouton, KMatHauteurBouton);
}

} // namespace orv
