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

TFicheSaisieEffectifCours::TFicheSaisieEffectifCours(QWidget* AParent)
    : TFicheSaisieEnPlace(AParent, QStringLiteral("Effectif de cours"))
{
    MsgAide = FairePossede<QLabel>(Txt_(u"EcrEffectifCoursNouvelEffectif"), Client()).release();
    FairePanelSaisie(QStringLiteral("PanelSaisieEffectif"))->setFixedWidth(KLargeurPanelEffectif);
    AjouterLigne(MsgAide);
    AjouterBoutons();
}

QString TFicheSaisieEffectifCours::TexteEffectif(int32_t AEffectif)
{
    return AEffectif == 0 ? QStringLiteral("-") : QString::number(AEffectif);
}

void TFicheSaisieEffectifCours::AfficherValeur() { PanelSaisie->SetTexte(TexteEffectif(EffectifSaisi)); }

void TFicheSaisieEffectifCours::SaisirValeur()
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    int32_t valeur = EffectifSaisi;
    if (SaisirEntier(PanelSaisie, PanelSaisie->ClientRectEdit(EnumTypeEdition::TE_NOMBRE), false, 0, KEffectifCoursMax,
                     true, false, {}, touche, valeur, false, QString()))
        EffectifSaisi = valeur;
    AfficherValeur();
    BtnValider->setFocus();
}

bool SaisirEffectifCours(uint32_t& AEffectif)
{
    const Possede<TFicheSaisieEffectifCours> fiche = CreerFicheSkinnee<TFicheSaisieEffectifCours>();
    fiche->EffectifSaisi = int32_t(std::min<uint32_t>(AEffectif, uint32_t(KEffectifCoursMax)));
    const bool valide = fiche->Executer();
    // The value typed comes back even when the dialog was cancelled.
    AEffectif = uint32_t(fiche->EffectifSaisi);
    return valide;
}

bool SaisirEffectifDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t& AValeur)
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    int32_t valeur = AValeur;
    if (!SaisirEntier(AListe->viewport(), AListe->CellRect(ACol, ARow), false, 0, KEffectifCoursMax, true, false, {},
                      touche, valeur, false, QString()))
        return false;
    AValeur = valeur;
    return true;
}

} // namespace orv
