/*
 * Three check boxes edit the annual recap's set of optional columns, box e standing for element e
 * of the set. There is nothing to confirm: each click stores the set in the world and resets the
 * current list, so closing the dialog only hides it. The layout is computed once, in the
 * constructor, from the widths of the captions.
 */
#include "screens/cfa/FicheParamRecapitulatifAnnuelCFA.h"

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
constexpr int KRecapHauteurCase = 20;
constexpr int KRecapPasCase = 24;

} // namespace

TFicheParamRecapitulatifAnnuelCFA::TFicheParamRecapitulatifAnnuelCFA(IMondeListesProfesseursCFA& AMonde,
                                                                     QWidget* AParent)
    : TFicheOptionsListesCFA(AMonde, QStringLiteral("FicheParamRecapitulatifAnnuelCFA"),
                             Txt_(u"EcrListeProfesseurCFATitre"), AParent)
{
    TSXSkinGroupBox* groupe = Groupe();
    const char16_t* cles[3] = {u"EcrParamRecapitulatifAnnuelCFA/CheckBoxHSS", u"EcrParamRecapitulatifAnnuelCFA/CheckBoxHSA",
                               u"EcrParamRecapitulatifAnnuelCFA/CheckBoxHC"};
    const char* noms[3] = {"CheckBoxHSS", "CheckBoxHSA", "CheckBoxHC"};
    const BitSet reglage = FMonde.RecapitulatifAnnuel();
    for (int e = 0; e < 3; ++e) {
        auto* c = FairePossede<TSXSkinCheckBox>(groupe).release(); // owned by the group
        c->setObjectName(QString::fromLatin1(noms[e]));
        c->SetCaption(Txt_(cles[e]));
        c->InitialiserChecked(reglage.Contient(uint8_t(e)));
        c->OnClick = [this, e](TSXCustomCBRB& ACase) {
            // The set is read again at each click, not captured from the constructor, so that
            // changing one element keeps what the other boxes have stored since.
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
    // Measured before setGeometry below, which overwrites the widths the boxes took from their
    // captions.
    for (const TSXSkinCheckBox* c : FCases)
        largeurCases = std::max(largeurCases, c->width());
    // The 3 * KBord are 20 at the left of a box and 10 at its right. A widest box of 250 gives a
    // group of 280 and a client area of 300; up to 230 the minimum of 260 holds.
    const int largeurGroupe = std::max(KRecapLargeurClient - 2 * KBord, largeurCases + 3 * KBord);
    const int largeurClient = largeurGroupe + 2 * KBord;
    for (int e = 0; e < 3; ++e)
        FCases[e]->setGeometry(2 * KBord, KHautTitreGroupe + e * KRecapPasCase, largeurGroupe - 3 * KBord,
                               KRecapHauteurCase);
    groupe->setGeometry(KBord, KBord, largeurGroupe, KHautTitreGroupe + 3 * KRecapPasCase + KBord / 2);
    const int hautBouton = PlacerBoutonFermer(largeurClient, 2);
    SetTailleClient(largeurClient, hautBouton + KHauteurBouton + KBord);
}

TSXSkinCheckBox* TFicheParamRecapitulatifAnnuelCFA::Case(int AElement) const
{
    // Null for an index outside 0 to 2.
    return AElement >= 0 && AElement < 3 ? FCases[AElement] : nullptr;
}

} // namespace orv
