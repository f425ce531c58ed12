/*
 * Asks for the head-count of a course, either in a dialog or directly over a list cell. The
 * specialised members give a generic value dialog its label, its display text and its input, while
 * both routes use the same integer editor with the bounds 0 to KEffectifCoursMax. They differ on a
 * cancel: the dialog route writes its value back in every case, the cell route leaves the caller's
 * value alone.
 */
#include "screens/cours/dialogues/internal/FicheSaisieEffectifCours.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/dialogues/SaisiesCours.h"
#include "controls/formes/CreationFicheSkinnee.h"
#include "controls/boutons/PanelSaisieValeur.h"

#include <QLabel>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int32_t KLargeurPanelEffectif = 80;

} // namespace

template <>
TFicheSaisieEffectifCours::TFicheSaisieValeur(QWidget* AParent)
    : TFicheSaisieEnPlace(AParent, QStringLiteral("Effectif de cours"))
{
    // The help label is made first because AjouterLigne places it in the dialog's row, and the
    // buttons are added after that row.
    MsgAide = FairePossede<QLabel>(Txt_(u"EcrEffectifCoursNouvelEffectif"), Client()).release();
    FairePanelSaisie(QStringLiteral("PanelSaisieEffectif"))->setFixedWidth(KLargeurPanelEffectif);
    AjouterLigne(MsgAide);
    AjouterBoutons();
}

template <>
QString TFicheSaisieEffectifCours::Texte(int32_t AEffectif)
{
    return AEffectif == 0 ? QStringLiteral("-") : QString::number(AEffectif);
}

template <>
int32_t TFicheSaisieEffectifCours::Saisir(int32_t AEffectif)
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    int32_t valeur = AEffectif;
    // An input left without validation keeps the head-count.
    if (SaisirEntier(PanelSaisie, PanelSaisie->ClientRectEdit(EnumTypeEdition::TE_NOMBRE), false, 0, KEffectifCoursMax,
                     true, false, {}, touche, valeur, false, QString()))
        return valeur;
    return AEffectif;
}

bool SaisirEffectifCours(uint32_t& AEffectif)
{
    const Possede<TFicheSaisieEffectifCours> fiche = CreerFicheSkinnee<TFicheSaisieEffectifCours>();
    // The bound is applied while the value is still unsigned: 4294967295 becomes 99999, where a
    // direct conversion to int32_t would give -1. The bounded value is also what the caller gets
    // back if nothing is typed.
    fiche->Saisie = int32_t(std::min<uint32_t>(AEffectif, uint32_t(KEffectifCoursMax)));
    const bool valide = fiche->Executer();
    // The value typed comes back even when the dialog was cancelled.
    AEffectif = uint32_t(fiche->Saisie);
    return valide;
}

bool SaisirEffectifDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t& AValeur)
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    int32_t valeur = AValeur;
    if (!SaisirEntier(AListe->viewport(), AListe->CellRect(ACol, ARow), false, 0, KEffectifCoursMax, true, false, {},
                      touche, valeur, false, QString()))
        return false;
    // Reached after a validated input, so a cancelled one leaves AValeur as the caller set it.
    AValeur = valeur;
    return true;
}

} // namespace orv
