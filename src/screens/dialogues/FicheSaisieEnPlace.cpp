/*
 * Lays out a small dialog around one value panel and routes its clicks and keys to the derived
 * dialog. AjouterLigne and AjouterBoutons append to the same column, so their order of call is the
 * order on screen. Showing the dialog writes the value and posts a click on the panel, which leads
 * to SaisirValeur; the two buttons and Escape end it through Fermer.
 */
#include "screens/dialogues/FicheSaisieEnPlace.h"

#include "controls/boutons/PanelSaisieValeur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsSaisieEnPlace{75, 26};

} // namespace

TFicheSaisieEnPlace::TFicheSaisieEnPlace(QWidget* AParent, const QString& ATitre) : TFicheValidee(AParent, ATitre)
{
    SetCaption(Txt_(u"SupConstAffecter"));
    FColonne = FairePossede<QVBoxLayout>(Client()).release();
}

TPanelSaisieValeur* TFicheSaisieEnPlace::FairePanelSaisie(const QString& ANom)
{
    PanelSaisie = FairePossede<TPanelSaisieValeur>(Client(), Qt::AlignRight).release();
    PanelSaisie->setObjectName(ANom);
    PanelSaisie->OnClick = [this] { SaisirValeur(); };
    return PanelSaisie;
}

// Needs the panel already made by FairePanelSaisie, as PanelSaisie is null until then.
void TFicheSaisieEnPlace::AjouterLigne(QLabel* ALibelle)
{
    auto* ligne = FairePossede<QHBoxLayout>().release();
    ligne->addWidget(ALibelle);
    ligne->addStretch();
    ligne->addWidget(PanelSaisie);
    FColonne->addLayout(ligne);
}

// QSize() is -1 by -1, hence invalid, and gives 75 x 26; QSize(0, 0) is valid and would be used as
// it is.
void TFicheSaisieEnPlace::AjouterBoutons(QSize ATailleBoutons)
{
    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler1"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { Fermer(false); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(Txt_(u"SupConstValider1"));
    BtnValider->OnClick = [this] { Fermer(true); };
    // Beside the stretch a skinned button gets only the size it is given: with none the layout
    // would leave it no room, so a form that names no size gets the button's own.
    const QSize taille = ATailleBoutons.isValid() ? ATailleBoutons : KTailleBoutonsSaisieEnPlace;
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(taille);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    FColonne->addLayout(boutons);
}

void TFicheSaisieEnPlace::showEvent(QShowEvent* AEvent)
{
    TFicheValidee::showEvent(AEvent);
    // Written before the click is posted, so the editor opens on the current value.
    AfficherValeur();
    // The input opens as soon as the dialog shows.
    const QPoint coin(1, 1);
    PanelSaisie->PosterClic(&coin);
}

void TFicheSaisieEnPlace::keyPressEvent(QKeyEvent* AEvent)
{
    // Escape stops here and does not reach the base class, so it answers false exactly as
    // BtnAnnuler does.
    if (AEvent->key() == Qt::Key_Escape) {
        Fermer(false);
        return;
    }
    TFicheValidee::keyPressEvent(AEvent);
}

} // namespace orv
