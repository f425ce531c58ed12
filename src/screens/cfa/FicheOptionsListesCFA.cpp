/*
 * Builds the shared frame of the list settings dialogs in two steps: the constructor makes the
 * empty options group, then the derived dialog fills and sizes it before asking for the Close
 * button.
 */
#include "screens/cfa/FicheOptionsListesCFA.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

TFicheOptionsListesCFA::TFicheOptionsListesCFA(IMondeListesProfesseursCFA& AMonde, const QString& ANom,
                                               const QString& ATitre, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FMonde(AMonde)
{
    setObjectName(ANom);
    SetCaption(ATitre);
    SetAide(false);
    SetMaximiser(false);
    FGroupe = FairePossede<TSXSkinGroupBox>(Client()).release(); // owned by the client area
    FGroupe->setObjectName(QStringLiteral("GB_Options"));
    FGroupe->SetCaption(Txt_(u"SupConstPreferencesDAffichage"));
}

int TFicheOptionsListesCFA::PlacerBoutonFermer(int ALargeurClient, int AModalResult)
{
    FBtnFermer = FairePossede<TSXbsSkinButton>(Client()).release(); // owned by the client area
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    FBtnFermer->SetModalResult(AModalResult);
    FBtnFermer->OnClick = [this] { hide(); };
    // The group's geometry must be final here, since the button is placed from it. QRect's
    // bottom() is the last row inside, hence the + 1: a group at 10, 99 high, ends at 108 and
    // gives 119.
    const int haut = FGroupe->geometry().bottom() + 1 + KBord;
    FBtnFermer->setGeometry(ALargeurClient - KBord - KLargeurBouton, haut, KLargeurBouton, KHauteurBouton);
    return haut;
}

} // namespace orv
