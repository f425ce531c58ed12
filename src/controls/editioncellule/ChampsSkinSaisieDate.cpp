#include "controls/editioncellule/ChampsSkinSaisieDate.h"

#include "controls/calendrier/SXbsSkinPopupMonthCalendar.h"
#include "platform/rtl/Possede.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRect>

#include <exception>

namespace orv {

// The calendar hides when a date is picked, on Escape or on a press outside it: each closing
// ends the input as validated.
class TChampsSkinSaisieDate::TSuiviCalendrier : public QObject
{
public:
    explicit TSuiviCalendrier(TChampsSkinSaisieDate& AChamps) : FChamps(AChamps) {}

    bool eventFilter(QObject*, QEvent* AEvenement) override
    {
        if (AEvenement->type() == QEvent::Hide)
            FChamps.CalendrierFerme();
        return false;
    }

private:
    TChampsSkinSaisieDate& FChamps;
};

TChampsSkinSaisieDate::TChampsSkinSaisieDate(QWidget* AParent)
    : TSXbsSkinDateEdit(AParent), FSuiviCalendrier(FairePossede<TSuiviCalendrier>(*this))
{
    hide();
    IndicateursSaisieDynamique() = 0;
    Calendrier().installEventFilter(FSuiviCalendrier.get());
}

TChampsSkinSaisieDate::~TChampsSkinSaisieDate()
{
    Calendrier().removeEventFilter(FSuiviCalendrier.get());
}

void TChampsSkinSaisieDate::Move(const QRect& ARect)
{
    if (ARect.isEmpty()) {
        hide();
        return;
    }
    setGeometry(ARect.left() + 2, ARect.top() + 1, ARect.width() - 4, sizeHint().height());
    show();
    update();
    setFocus(Qt::OtherFocusReason);
}

void TChampsSkinSaisieDate::TerminerSaisie(bool AValider)
{
    TFinSaisie::Terminer(AValider, ObligatoireEtVide());
}

void TChampsSkinSaisieDate::CalendrierFerme()
{
    if (ControleDynamiqueSaisie() != this)
        return;
    IndicateursSaisieDynamique() = (IndicateursSaisieDynamique() & ~SaisieAnnulee) | SaisieTerminee;
    FFin.ToucheFinale = TypeToucheDeValidation::tvRetour;
}

bool TChampsSkinSaisieDate::Tester(QKeyEvent* AEvenement)
{
    int touche = AEvenement->key();
    Qt::KeyboardModifiers shift = AEvenement->modifiers();
    if (touche == Qt::Key_Backtab) {
        touche = Qt::Key_Tab;
        shift |= Qt::ShiftModifier;
    }
    const bool gauche = !hasSelectedText() && cursorPosition() == 0;
    const bool droite = !hasSelectedText() && cursorPosition() >= displayText().size();
    return FFin.Tester(touche, shift, gauche, droite);
}

bool TChampsSkinSaisieDate::event(QEvent* AEvenement)
{
    try {
        if (AEvenement->type() == QEvent::ShortcutOverride) {
            const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
            if (touche == Qt::Key_Escape || touche == Qt::Key_Return || touche == Qt::Key_Enter
                || touche == Qt::Key_Delete) {
                AEvenement->accept();
                return true;
            }
        }
        if (AEvenement->type() == QEvent::KeyPress) {
            auto* touche = static_cast<QKeyEvent*>(AEvenement);
            switch (touche->key()) {
            case Qt::Key_Escape:
                TFinSaisie::Annuler();
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                // Tab is the caller's first: when its test takes it, it ends the input.
                if (Tester(touche))
                    TFinSaisie::ValiderParTouche(ObligatoireEtVide());
                else
                    QWidget::focusNextPrevChild(touche->key() == Qt::Key_Tab
                                                && !(touche->modifiers() & Qt::ShiftModifier));
                return true;
            case Qt::Key_Delete:
                // An optional date is emptied and validated at once.
                if (!FFin.Obligatoire) {
                    InitDate(0);
                    FFin.ToucheFinale = TypeToucheDeValidation::tvRetour;
                    IndicateursSaisieDynamique() |= SaisieTerminee;
                    return true;
                }
                break;
            case Qt::Key_Backspace:
                // Erasing the whole selected text empties the date as well.
                if (hasSelectedText() && selectedText() == displayText())
                    InitDate(0);
                break;
            default:
                break;
            }
        }
        return TSXbsSkinDateEdit::event(AEvenement);
    } catch (const std::exception& e) {
        TFinSaisie::SignalerErreur(QString::fromUtf8(e.what()));
        return true;
    }
}

void TChampsSkinSaisieDate::keyPressEvent(QKeyEvent* AEvenement)
{
    if (Tester(AEvenement)) {
        TFinSaisie::ValiderParTouche(ObligatoireEtVide());
        AEvenement->accept();
        return;
    }
    if (AEvenement->key() == Qt::Key_Return || AEvenement->key() == Qt::Key_Enter) {
        AEvenement->accept();
        if (!ObligatoireEtVide())
            IndicateursSaisieDynamique() |= SaisieTerminee;
        return;
    }
    TSXbsSkinDateEdit::keyPressEvent(AEvenement);
}

void TChampsSkinSaisieDate::focusOutEvent(QFocusEvent* AEvenement)
{
    TSXbsSkinDateEdit::focusOutEvent(AEvenement);
    // The drop-down calendar taking the keyboard is no leaving; an inner input taking over is
    // none either.
    if (AEvenement->reason() == Qt::PopupFocusReason || Calendrier().isVisible() || ControleDynamiqueSaisie() != this)
        return;
    // Another window taking the focus cancels; another control of this window validates.
    if (AEvenement->reason() == Qt::ActiveWindowFocusReason) {
        if (IndicateursSaisieDynamique() == 0)
            TFinSaisie::Annuler();
        TFinSaisie::AnnulerSiObligatoireVide(ObligatoireEtVide());
        return;
    }
    TFinSaisie::Quitter(ObligatoireEtVide());
}

} // namespace orv
