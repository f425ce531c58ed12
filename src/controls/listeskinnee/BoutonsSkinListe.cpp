// The skinned list's right-panel buttons, its cumulation levels and the buttons screens add.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurHListe.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/SXSkinListe.h"

namespace orv {

// Tests isHidden() rather than isVisible(): a Qt child is not visible while its parent is not
// shown, so isVisible() would answer false for a button that is on in a list not yet displayed.
bool TSXSkinListe::AvecBouton(TBoutonListe AGenre) const
{
    const TSXFlatBoutonImage* bouton = FPanelDroite->Bouton(AGenre);
    return bouton && !bouton->isHidden();
}

void TSXSkinListe::SetAvecBouton(TBoutonListe AGenre, bool AValeur)
{
    FPanelDroite->ActiverBouton(AGenre, AValeur);
    // The panels are evaluated after the button has been created or freed, so that they see the
    // new set of buttons.
    EvaluerPanneaux();
}

// The expanded state lives only in the button. While the feature is off there is no button and the
// answer is false; EstStatistique follows the same rule.
bool TSXSkinListe::EstDeployee() const
{
    const TSXFlatBoutonImage* bouton = FPanelDroite->Bouton(TBoutonListe::Deploiement);
    return bouton && bouton->Down();
}

bool TSXSkinListe::EstStatistique() const
{
    const TSXFlatBoutonImage* bouton = FPanelDroite->Bouton(TBoutonListe::Stat);
    return bouton && bouton->Down();
}

bool TSXSkinListe::BoutonActive(TBoutonListe AGenre) const
{
    const TSXFlatBoutonImage* bouton = FPanelDroite->Bouton(AGenre);
    return bouton && bouton->isEnabled();
}

// The enabled state is kept by the button alone. Set it after SetAvecBouton(AGenre, true): without
// a button the value is dropped, not remembered for a later one.
void TSXSkinListe::SetBoutonActive(TBoutonListe AGenre, bool AValeur)
{
    if (TSXFlatBoutonImage* bouton = FPanelDroite->Bouton(AGenre))
        bouton->setEnabled(AValeur);
    EvaluerPanneaux();
}

QString TSXSkinListe::HintBouton(TBoutonListe AGenre) const
{
    const TSXFlatBoutonImage* bouton = FPanelDroite->Bouton(AGenre);
    return bouton ? bouton->toolTip() : QString();
}

void TSXSkinListe::SetHintBouton(TBoutonListe AGenre, const QString& AHint)
{
    if (TSXFlatBoutonImage* bouton = FPanelDroite->Bouton(AGenre))
        bouton->setToolTip(AHint);
}

void TSXSkinListe::CliquerBouton(TBoutonListe AGenre)
{
    // During an in-place input a side button only ends it (validated), as a click elsewhere
    // would; the expand button then goes on when the screen handles it.
    if (AGenre != TBoutonListe::Deploiement && TerminerSaisieDynamique(false))
        return;
    switch (AGenre) {
    case TBoutonListe::Cle:
        if (OnBoutonCleClick)
            OnBoutonCleClick(this);
        break;
    case TBoutonListe::Crayon:
        if (OnBoutonCrayonClick)
            OnBoutonCrayonClick(this);
        // The pencil pops back up once the handler has returned, or at once when there is none. It
        // is fetched from the panel again at this point because the handler may have switched the
        // feature off, which frees the button.
        if (TSXFlatBoutonImage* crayon = FPanelDroite->Bouton(TBoutonListe::Crayon))
            crayon->SetDown(false);
        break;
    case TBoutonListe::Poubelle:
        if (OnBoutonPoubelleClick)
            OnBoutonPoubelleClick(this);
        break;
    case TBoutonListe::Deploiement:
        if (OnBoutonDeploiementClick) {
            TerminerSaisieDynamique(false);
            OnBoutonDeploiementClick(this);
        }
        break;
    case TBoutonListe::Stat:
        if (OnBoutonStatClick)
            OnBoutonStatClick(this);
        break;
    }
}

// Replaces the whole set of level buttons. A count that is out of range or unchanged is ignored,
// so setting the same count again keeps the buttons and the current level. NombreMaxNiveaux must
// not exceed PlaceSansCumul (5), or a level button would take the place of the no-cumulation
// button.
void TSXSkinListe::SetNombreNiveaux(int AValeur)
{
    if (AValeur < 0 || AValeur > Dimensions().NombreMaxNiveaux || AValeur == FNombreNiveaux)
        return;
    // Runs on the old count, so it has to come before FNombreNiveaux is overwritten; otherwise
    // going from 4 levels to 2 would leave places 2 and 3 occupied.
    for (int place = 0; place < FNombreNiveaux; ++place)
        FPanelDroite->LibererBoutonCumul(place);
    FNombreNiveaux = AValeur;
    // With no level left the no-cumulation button goes too, in line with SetAvecBoutonSansCumul,
    // which refuses to show it without levels.
    if (AValeur == 0)
        FPanelDroite->LibererBoutonCumul(TSXAscenseurVListe::PlaceSansCumul);
    for (int place = 0; place < AValeur; ++place)
        FPanelDroite->CreerBoutonCumul(place);
    ActualiserLibellesNiveaux();
    EvaluerPanneaux();
    // The current level restarts at 1, or at 0 without levels, and OnBoutonNiveauClick is not
    // called.
    FNiveauCourant = AValeur == 0 ? 0 : 1;
}

// Captions count down from the number of levels: with 3 levels, places 0, 1 and 2 read 3, 2 and 1.
// FNombreNiveaux must already hold the new count.
void TSXSkinListe::ActualiserLibellesNiveaux()
{
    // Place 0 shows the highest level and, laid out last, sits lowest.
    for (int place = 0; place < TSXAscenseurVListe::PlaceSansCumul; ++place)
        if (TSXFlatBoutonImage* bouton = FPanelDroite->BoutonCumul(place); bouton && !bouton->isHidden())
            bouton->SetCaption(QString::number(FNombreNiveaux - place));
}

void TSXSkinListe::SetNiveauCourant(int AValeur)
{
    if (AValeur < 0 || AValeur > FNombreNiveaux || AValeur == FNiveauCourant)
        return;
    // Level 0 means no cumulation and can be chosen only while its button is shown. A refused
    // value leaves the current level as it was, and an accepted one is not reported to the screen.
    if (AValeur == 0 && !AvecBoutonSansCumul())
        return;
    FNiveauCourant = AValeur;
}

bool TSXSkinListe::AvecBoutonSansCumul() const
{
    const TSXFlatBoutonImage* bouton = FPanelDroite->BoutonCumul(TSXAscenseurVListe::PlaceSansCumul);
    return bouton && !bouton->isHidden();
}

void TSXSkinListe::SetAvecBoutonSansCumul(bool AValeur)
{
    if (FNombreNiveaux == 0 && AValeur)
        return;
    // An existing button is only shown or hidden, so it keeps its hint; it is created the first
    // time it is asked for. Switching off a button that was never created does nothing.
    if (TSXFlatBoutonImage* bouton = FPanelDroite->BoutonCumul(TSXAscenseurVListe::PlaceSansCumul))
        bouton->setVisible(AValeur);
    else if (AValeur)
        FPanelDroite->CreerBoutonCumul(TSXAscenseurVListe::PlaceSansCumul);
    EvaluerPanneaux();
}

void TSXSkinListe::CliquerNiveau(int APlace)
{
    if (TerminerSaisieDynamique(false))
        return;
    // Turns the place back into a level: with 3 levels, place 0 gives 3, place 2 gives 1, and
    // place 5 gives 0. The field is written before the event so that the handler reads the new
    // level, and directly, so that a click on the current level is reported again.
    FNiveauCourant = APlace == TSXAscenseurVListe::PlaceSansCumul ? 0 : FNombreNiveaux - APlace;
    if (OnBoutonNiveauClick)
        OnBoutonNiveauClick(this);
}

void TSXSkinListe::DefinirHintNiveau(int ANiveau, const QString& AHint)
{
    if (ANiveau > FNombreNiveaux || ANiveau < 0)
        return;
    // The inverse of the conversion in CliquerNiveau: with 4 levels, level 3 is at place 1. The
    // hint is stored on the button itself, so it is lost when that button does not exist.
    const int place = ANiveau == 0 ? TSXAscenseurVListe::PlaceSansCumul : FNombreNiveaux - ANiveau;
    if (TSXFlatBoutonImage* bouton = FPanelDroite->BoutonCumul(place))
        bouton->setToolTip(AHint);
}

TSXFlatBoutonImage* TSXSkinListe::AjouterUnBouton(Qt::Orientation AGenre, int APosition)
{
    // The cast gives both branches of the conditional one common pointer type. Any orientation
    // other than Qt::Vertical selects the bottom panel.
    TSXAscenseurListe* panneau = AGenre == Qt::Vertical ? static_cast<TSXAscenseurListe*>(FPanelDroite) : FPanelBas;
    return panneau->AjouterUnBouton(APosition);
}

// AGenre must be the orientation given to AjouterUnBouton, since it alone decides which panel is
// asked to remove the button.
void TSXSkinListe::EnleverUnBouton(Qt::Orientation AGenre, TSXFlatBoutonImage* ABouton)
{
    TSXAscenseurListe* panneau = AGenre == Qt::Vertical ? static_cast<TSXAscenseurListe*>(FPanelDroite) : FPanelBas;
    panneau->EnleverUnBouton(ABouton);
}

} // namespace orv
