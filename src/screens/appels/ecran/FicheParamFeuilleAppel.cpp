/*
 * Builds a small dialog around one check box whose state is mirrored in a plain bool. The bool
 * starts with the caller's value and is rewritten on each click, so the getter never has to ask
 * the box. The close button only hides the window, so the answer can still be read afterwards.
 */
#include "screens/appels/ecran/FicheParamFeuilleAppel.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <memory>

namespace orv {

namespace {

constexpr int LargeurClientParam = 380;
constexpr int HauteurClientParam = 90;
constexpr int BordParam = 10;

} // namespace

TFicheParamFeuilleAppel::TFicheParamFeuilleAppel(bool AAvecPromos, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FAvecPromos(AAvecPromos)
{
    setObjectName(QStringLiteral("FicheParamFeuilleAppel"));
    SetCaption(TxtOuDefaut(u"EcrFeuilleAppelParametres", QStringLiteral("Feuille d'appel")));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    FCaseAvecPromos = FairePossede<TSXSkinCheckBox>(client).release(); // owned by the dialog
    FCaseAvecPromos->setObjectName(QStringLiteral("CBAvecPromos"));
    FCaseAvecPromos->setGeometry(BordParam, BordParam, LargeurClientParam - 2 * BordParam, 20);
    FCaseAvecPromos->SetCaption(TxtOuDefaut(u"EcrFeuilleAppelAvecPromos",
                                            QStringLiteral("Afficher les promotions, TD et options des étudiants")));
    FCaseAvecPromos->InitialiserChecked(AAvecPromos);
    FCaseAvecPromos->OnClick = [this](TSXCustomCBRB& ACase) { FAvecPromos = ACase.Checked(); };
    FBtnFermer = FairePossede<TSXbsSkinButton>(client).release(); // owned by the dialog
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(TxtOuDefaut(u"EcrFeuilleAppelFermer", QStringLiteral("Fermer")));
    // Left is 380 - 10 - 90 = 280 and top is 90 - 10 - 26 = 54, which leaves the margin of 10 at
    // the right and at the bottom.
    FBtnFermer->setGeometry(LargeurClientParam - BordParam - 90, HauteurClientParam - BordParam - 26, 90, 26);
    FBtnFermer->SetModalResult(1);
    FBtnFermer->OnClick = [this] { hide(); };
    // The difference between window and client is what the frame and title take up; adding it aims
    // at a client area of 380 by 90.
    resize(LargeurClientParam + width() - client->width(), HauteurClientParam + height() - client->height());
}

TFicheParamFeuilleAppel::~TFicheParamFeuilleAppel() = default;

} // namespace orv
