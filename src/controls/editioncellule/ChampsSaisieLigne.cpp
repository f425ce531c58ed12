/*
 * Lays the same end-of-input rules over four edit classes through one template. The key and focus
 * handlers turn events into shared flags, mostly through TFinSaisie, while compile-time tests on
 * TBase choose what differs between text, numbers and reals. The constructor leaves the editor
 * hidden, and placing and showing it are separate steps for the caller.
 */
#include "controls/editioncellule/ChampsSaisieLigne.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRect>

#include <exception>

namespace orv {

namespace {

bool EstEntree(int ATouche)
{
    return ATouche == Qt::Key_Return || ATouche == Qt::Key_Enter;
}

} // namespace

template <class TBase>
TChampsSaisieLigne<TBase>::TChampsSaisieLigne(QWidget* AParent) : TBase(AParent)
{
    this->hide();
    IndicateursSaisieDynamique() = 0;
}

template <class TBase>
void TChampsSaisieLigne<TBase>::Move(const QRect& ARect)
{
    if (ARect.isEmpty()) {
        this->hide();
        return;
    }
    this->setGeometry(ARect.left(), ARect.top(), ARect.width() - 1, ARect.height() - 1);
    this->update();
    // Move does not show the editor: the focus is taken only if the caller has already made it
    // visible and enabled.
    if (this->isVisible() && this->isEnabled())
        this->setFocus(Qt::OtherFocusReason);
}

template <class TBase>
void TChampsSaisieLigne<TBase>::TerminerSaisie(bool AValider)
{
    TFinSaisie::Terminer(AValider, ObligatoireEtVide());
}

template <class TBase>
bool TChampsSaisieLigne<TBase>::event(QEvent* AEvenement)
{
    try {
        if (EstTexte && AEvenement->type() == QEvent::ShortcutOverride) {
            // Enter, Escape and the side arrows belong to the editor, not to a shortcut.
            switch (static_cast<QKeyEvent*>(AEvenement)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Left:
            case Qt::Key_Right: AEvenement->accept(); return true;
            default: break;
            }
        }
        return TBase::event(AEvenement);
    } catch (const std::exception& e) {
        TFinSaisie::SignalerErreur(QString::fromUtf8(e.what()));
        // Reported as handled, so Qt does not go on with the event after the failure.
        return true;
    }
}

template <class TBase>
void TChampsSaisieLigne<TBase>::keyPressEvent(QKeyEvent* AEvenement)
{
    int touche = AEvenement->key();
    Qt::KeyboardModifiers shift = AEvenement->modifiers();
    // Shift+Tab is Tab with Shift down for the tests.
    if (touche == Qt::Key_Backtab) {
        touche = Qt::Key_Tab;
        shift |= Qt::ShiftModifier;
    }
    if (touche == Qt::Key_Escape) {
        TFinSaisie::Annuler();
        AEvenement->accept();
        return;
    }
    bool gauche = false;
    bool droite = false;
    if constexpr (EstTexte) {
        // The caller's test uses these to know that an arrow key would leave the text. Both are
        // true in an empty text, both are false while something is selected, and they stay false
        // for the other edits.
        gauche = !this->hasSelectedText() && this->cursorPosition() == 0;
        droite = !this->hasSelectedText() && this->cursorPosition() == this->text().length();
    }
    if (touche == Qt::Key_Tab && !EstNombre) {
        // A Tab that reached the editor: an accepted one is kept from moving anything.
        if (FFin.Tester(touche, shift, gauche, droite)) {
            AEvenement->accept();
            return;
        }
        TBase::keyPressEvent(AEvenement);
        return;
    }
    // The caller's test comes before the Enter rule, so an Enter it refuses still ends the input
    // below, with SaisieTerminee alone.
    if (FFin.Tester(touche, shift, gauche, droite)) {
        TFinSaisie::ValiderParTouche(ObligatoireEtVide());
        AEvenement->accept();
        return;
    }
    if (EstEntree(touche)) {
        // On a mandatory empty field Enter is swallowed and the input stays open.
        if (!ObligatoireEtVide())
            IndicateursSaisieDynamique() |= SaisieTerminee;
        AEvenement->accept();
        return;
    }
    TBase::keyPressEvent(AEvenement);
}

template <class TBase>
void TChampsSaisieLigne<TBase>::focusInEvent(QFocusEvent* AEvenement)
{
    TBase::focusInEvent(AEvenement);
    // Done after the base handler, so that nothing it does to the selection on focus remains.
    if (AutoSelect)
        this->selectAll();
}

template <class TBase>
void TChampsSaisieLigne<TBase>::focusOutEvent(QFocusEvent* AEvenement)
{
    TBase::focusOutEvent(AEvenement);
    // The window losing the activation keeps the input; only a move to another control ends it.
    if (AEvenement->reason() == Qt::ActiveWindowFocusReason || AEvenement->reason() == Qt::PopupFocusReason)
        return;
    // An inner input taking the focus over is not a move away from this one.
    if (ControleDynamiqueSaisie() != this)
        return;
    // A real is cancelled only while no flag is set; an input already ended by a key keeps its
    // outcome.
    if constexpr (std::is_same_v<TBase, TSXEditReel>) {
        if (IndicateursSaisieDynamique() == 0)
            TFinSaisie::Annuler();
        TFinSaisie::AnnulerSiObligatoireVide(ObligatoireEtVide());
    } else {
        TFinSaisie::Quitter(ObligatoireEtVide());
    }
}

// The template bodies are visible only here, so another base class needs its own line here, and an
// extern declaration in the header to match, before it links.
template class TChampsSaisieLigne<QLineEdit>;
template class TChampsSaisieLigne<TSXEditHeure>;
template class TChampsSaisieLigne<TSXEditEntier>;
template class TChampsSaisieLigne<TSXEditReel>;

} // namespace orv
