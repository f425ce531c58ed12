#include "screens/cfa/FicheParamRecapitulatifAnnuelCFA.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cfa/ListesProfesseursCFA.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int KRecapLargeurClient = 280;
constexpr int KRecapBord = 10;
constexpr int KRecapHautTitreGroupe = 22;
constexpr int KRecapHauteurCase = 20;
constexpr int KRecapPasCase = 24;
constexpr int KRecapLargeurBouton = 90;
constexpr int KRecapHauteurBouton = 26;

} // namespace

TFicheParamRecapitulatifAnnuelCFA::TFicheParamRecapitulatifAnnuelCFA(IMondeListesProfesseursCFA& AMonde,
                                                                     QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheParamRecapitulatifAnnuelCFA"));
    SetCaption(Txt_(u"EcrListeProfesseurCFATitre"));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    FGroupeOptions = FairePossede<TSXSkinGroupBox>(client).release(); // owned by the client area
    FGroupeOptions->setObjectName(QStringLiteral("GB_Options"));
    FGroupeOptions->SetCaption(Txt_(u"SupConstPreferencesDAffichage"));
    const char16_t* cles[3] = {u"EcrParamRecapitulatifAnnuelCFA/CheckBoxHSS", u"EcrParamRecapitulatifAnnuelCFA/CheckBoxHSA",
                               u"EcrParamRecapitulatifAnnuelCFA/CheckBoxHC"};
    const char* noms[3] = {"CheckBoxHSS", "CheckBoxHSA", "CheckBoxHC"};
    const BitSet reglage = FMonde.RecapitulatifAnnuel();
    for (int e = 0; e < 3; ++e) {
        auto* c = FairePossede<TSXSkinCheckBox>(FGroupeOptions).release(); // owned by the group
        c->setObjectName(QString::fromLatin1(noms[e]));
        c->SetCaption(Txt_(cles[e]));
        c->InitialiserChecked(reglage.Contient(uint8_t(e)));
        c->OnClick = [this, e](TSXCustomCBRB& ACase) {
            BitSet b = FMonde.RecapitulatifAnnuel();
            if (ACase.Checked())
                b.Inclure(uint8_t(e));
            else
                b.Exclure(uint8_t(e));
            FMonde.DefinirRecapitulatifAnnuel(b);
            ReinitialiserListeCourante(FMonde, false);
        };
        FCases[e] = c;
    }
    // The dialog is as wide as its longest caption needs (each box takes its caption's width).
    int largeurCases = 0;
    for (const TSXSkinCheckBox* c : FCases)
        largeurCases = std::max(largeurCases, c->width());
    const int largeurGroupe = std::max(KRecapLargeurClient - 2 * KRecapBord, largeurCases + 3 * KRecapBord);
    const int largeurClient = largeurGroupe + 2 * KRecapBord;
    for (int e = 0; e < 3; ++e)
        FCases[e]->setGeometry(2 * KRecapBord, KRecapHautTitreGroupe + e * KRecapPasCase, largeurGroupe - 3 * KRecapBord,
                               KRecapHauteurCase);
    FGroupeOptions->setGeometry(KRecapBord, KRecapBord, largeurGroupe, KRecapHautTitreGroupe + 3 * KRecapPasCase + KRecapBord / 2);

    FBtnFermer = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client area
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    FBtnFermer->SetModalResult(2);
    FBtnFermer->OnClick = [this] { hide(); };
    const int hautBouton = FGroupeOptions->geometry().bottom() + 1 + KRecapBord;
    FBtnFermer->setGeometry(largeurClient - KRecapBord - KRecapLargeurBouton, hautBouton, KRecapLargeurBouton, KRecapHauteurBouton);
    SetTailleClient(largeurClient, hautBouton + KRecapHauteurBouton + KRecapBord);
}

TSXSkinCheckBox* TFicheParamRecapitulatifAnnuelCFA::Case(int AElement) const
{
    return AElement >= 0 && AElement < 3 ? FCases[AElement] : nullptr;
}

} // namespace orv
