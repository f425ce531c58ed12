/*
 * Edits a multi-line text in place and reports its end through the shared input flags. event()
 * settles Escape and Tab, keyPressEvent puts the other keys to the caller's test and then treats
 * Enter by the options, and focusOutEvent decides an input that no key has ended. Independently of
 * these, a change of the text runs Couper, which holds it to the length limit.
 */
#include "controls/editioncellule/ChampsSaisieTexte.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRect>
#include <QTextCursor>

#include <algorithm>
#include <exception>

namespace orv {

TChampsSaisieTexte::TChampsSaisieTexte(QWidget* AParent) : QPlainTextEdit(AParent)
{
    hide();
    IndicateursSaisieDynamique() = 0;
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // textChanged also fires for text set by code and for the removal made by Couper itself; that
    // nested call finds the text short enough and returns.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Couper(); });
}

void TChampsSaisieTexte::SetLongueurMax(int AValeur)
{
    FLongueurMax = AValeur;
    // A lowered limit cuts the text already present.
    Couper();
}

void TChampsSaisieTexte::Couper()
{
    if (FLongueurMax <= 0)
        return;
    const QString texte = toPlainText();
    if (texte.length() <= FLongueurMax)
        return;
    // The characters past the limit are taken back where they were typed.
    QTextCursor curseur = textCursor();
    const int position = curseur.position();
    const int enTrop = texte.length() - FLongueurMax;
    // With a limit of 10, pasting 2 characters into a full text leaves 12 with the caret at, say,
    // 5: positions 3 to 5 are selected and removed, and the earlier text is back.
    curseur.setPosition(std::max(0, position - enTrop));
    curseur.setPosition(position, QTextCursor::KeepAnchor);
    // When fewer characters stand before the caret than must go, for example with the caret at 0
    // after the text was set by code, the selection is too short and the tail past the limit is
    // cut instead.
    if (curseur.selectedText().length() == enTrop) {
        curseur.removeSelectedText();
        return;
    }
    curseur.setPosition(FLongueurMax);
    curseur.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    curseur.removeSelectedText();
}

void TChampsSaisieTexte::Move(const QRect& ARect)
{
    if (ARect.isEmpty()) {
        hide();
        return;
    }
    setGeometry(ARect.left(), ARect.top(), ARect.width() - 1, ARect.height() - 1);
    setViewportMargins(2, 0, 0, 0);
    show();
    update();
    setFocus(Qt::OtherFocusReason);
}

void TChampsSaisieTexte::TerminerSaisie(bool AValider)
{
    TFinSaisie::Terminer(AValider, ObligatoireEtVide());
}

bool TChampsSaisieTexte::Tester(QKeyEvent* AEvenement)
{
    int touche = AEvenement->key();
    Qt::KeyboardModifiers shift = AEvenement->modifiers();
    // Qt reports Shift+Tab as Key_Backtab; the caller's test sees it as Tab with Shift down.
    if (touche == Qt::Key_Backtab) {
        touche = Qt::Key_Tab;
        shift |= Qt::ShiftModifier;
    }
    const QTextCursor curseur = textCursor();
    const bool gauche = !curseur.hasSelection() && curseur.position() == 0;
    const bool droite = !curseur.hasSelection() && curseur.atEnd();
    return FFin.Tester(touche, shift, gauche, droite);
}

bool TChampsSaisieTexte::event(QEvent* AEvenement)
{
    try {
        if (AEvenement->type() == QEvent::ShortcutOverride) {
            auto* touche = static_cast<QKeyEvent*>(AEvenement);
            // Accepted so that a shortcut using these keys does not fire and they arrive as
            // KeyPress.
            if (touche->key() == Qt::Key_Escape || touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
                AEvenement->accept();
                return true;
            }
        }
        if (AEvenement->type() == QEvent::KeyPress) {
            auto* touche = static_cast<QKeyEvent*>(AEvenement);
            // Escape and Tab are decided before anything else sees them.
            if (touche->key() == Qt::Key_Escape) {
                TFinSaisie::Annuler();
                return true;
            }
            // QPlainTextEdit would otherwise insert a tab character. A refused Tab moves the focus
            // forward, or backward with Shift, and focusOutEvent then decides the input.
            if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
                if (Tester(touche))
                    TFinSaisie::ValiderParTouche(ObligatoireEtVide());
                else
                    QWidget::focusNextPrevChild(touche->key() == Qt::Key_Tab
                                                && !(touche->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        return QPlainTextEdit::event(AEvenement);
    } catch (const std::exception& e) {
        TFinSaisie::SignalerErreur(QString::fromUtf8(e.what()));
        return true;
    }
}

void TChampsSaisieTexte::keyPressEvent(QKeyEvent* AEvenement)
{
    FShift = (AEvenement->modifiers() & Qt::ShiftModifier) != 0;
    if (Tester(AEvenement)) {
        TFinSaisie::ValiderParTouche(ObligatoireEtVide());
        AEvenement->accept();
        return;
    }
    if (AEvenement->key() == Qt::Key_Return || AEvenement->key() == Qt::Key_Enter) {
        AEvenement->accept();
        // Shift+Enter validates too when WantReturns is off. With both options off, Enter is
        // swallowed and does nothing.
        if (ValiderSurEntree && !(FShift && WantReturns)) {
            if (!ObligatoireEtVide())
                IndicateursSaisieDynamique() |= SaisieTerminee;
        } else if (WantReturns) {
            // A paragraph break, whatever Shift says.
            insertPlainText(QStringLiteral("\n"));
        }
        return;
    }
    QPlainTextEdit::keyPressEvent(AEvenement);
}

void TChampsSaisieTexte::focusOutEvent(QFocusEvent* AEvenement)
{
    QPlainTextEdit::focusOutEvent(AEvenement);
    // Its own context menu opening is no leaving; an inner input taking over is none either.
    if (AEvenement->reason() == Qt::PopupFocusReason || ControleDynamiqueSaisie() != this)
        return;
    // Flags already set by a key or by TerminerSaisie stand; only an undecided input is settled
    // here. Unlike in the one-line editors, the window losing the activation counts as leaving.
    if (IndicateursSaisieDynamique() == 0) {
        if (!ValiderSurClickAilleurs || ObligatoireEtVide())
            TFinSaisie::Annuler();
        else
            IndicateursSaisieDynamique() |= SaisieTerminee | SaisieParSortie;
    }
    TFinSaisie::AnnulerSiObligatoireVide(ObligatoireEtVide());
}

} // namespace orv
