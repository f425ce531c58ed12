#include "screens/cours/dialogues/internal/FicheSaisieEffectifCours.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/dialogues/SaisiesCours.h"
#include "controls/formes/CreationFicheSkinnee.h"
#include "controls/boutons/PanelSaisieValeur.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int32_t KLargeurPanelEffectif = 80;

} // namespace

TFicheSaisieEffectifCours::TFicheSaisieEffectifCours(QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("Effectif de cours"))
{
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(false); };
    SetCaption(Txt_(u"SupConstAffecter"));

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    auto* ligne = FairePossede<QHBoxLayout>().release();
    MsgAide = FairePossede<QLabel>(Txt_(u"EcrEffectifCoursNouvelEffectif"), Client()).release();
    PanelSaisieEffectif = FairePossede<TPanelSaisieValeur>(Client(), Qt::AlignRight).release();
    PanelSaisieEffectif->setFixedWidth(KLargeurPanelEffectif);
    PanelSaisieEffectif->OnClick = [this] { PanelSaisieEffectifClick(); };
    ligne->addWidget(MsgAide);
    ligne->addStretch();
    ligne->addWidget(PanelSaisieEffectif);
    colonne->addLayout(ligne);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler1"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { Fermer(false); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetCaption(Txt_(u"SupConstValider1"));
    BtnValider->OnClick = [this] { Fermer(true); };
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
}

QString TFicheSaisieEffectifCours::TexteEffectif(int32_t AEffectif)
{
    return AEffectif == 0 ? QStringLiteral("-") : QString::number(AEffectif);
}

void TFicheSaisieEffectifCours::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    PanelSaisieEffectif->SetTexte(TexteEffectif(EffectifSaisi));
    // The input opens as soon as the dialog shows.
    const QPoint coin(1, 1);
    PanelSaisieEffectif->PosterClic(&coin);
}

void TFicheSaisieEffectifCours::PanelSaisieEffectifClick()
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    int32_t valeur = EffectifSaisi;
    if (SaisirEntier(PanelSaisieEffectif, PanelSaisieEffectif->ClientRectEdit(EnumTypeEdition::TE_NOMBRE), false, 0,
                     KEffectifCoursMax, true, false, {}, touche, valeur, false, QString()))
        EffectifSaisi = valeur;
    PanelSaisieEffectif->SetTexte(TexteEffectif(EffectifSaisi));
    BtnValider->setFocus();
}

bool TFicheSaisieEffectifCours::Executer()
{
    FValide = false;
    Afficher();
    return FValide;
}

void TFicheSaisieEffectifCours::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        Fermer(false);
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

void TFicheSaisieEffectifCours::Fermer(bool AValide)
{
    FValide = AValide;
    hide();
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
