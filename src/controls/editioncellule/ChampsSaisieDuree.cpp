/*
 * Keeps a duration text in one fixed shape, an optional minus sign, hours, a separator and two
 * digits, by sending typed, pasted and erased characters through Taper and EraseChar instead of
 * the plain line edit. Both work on the digits without their sign and add the sign back when they
 * write the text. The end of the input travels through the shared flags: keys, the loss of focus
 * and TerminerSaisie set bits there, and VerifierBornes compares the duration with the bounds.
 */
#include "controls/editioncellule/ChampsSaisieDuree.h"

#include "controls/editioncellule/FinSaisie.h"
#include "controls/editioncellule/Messages.h"

#include "controls/socle/MessageOzm.h"

#include "values/temps/CustomTime.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRect>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

constexpr int DecimalesDuree = 2;

// The number of hours digits of a bound written out: less the separator, the two digits after it
// and the minus sign.
int32_t LongueurHeures(const QString& ATexte, int32_t ABorne)
{
    // For a negative bound written in 6 characters, 6 - 2 - 1 - 1 leaves 2 hours digits; a
    // positive one of 5 characters also gives 5 - 2 - 1 = 2.
    return int32_t(ATexte.length()) - DecimalesDuree - 1 - (ABorne < 0 ? 1 : 0);
}

} // namespace

TChampsSaisieDuree::TChampsSaisieDuree(QWidget* AParent, int32_t ATailleBordure, int32_t ADureeMin,
                                       int32_t ADureeMax, bool ADureesEnCentiemes)
    : TOzMEdit(AParent)
{
    hide();
    IndicateursSaisieDynamique() = 0;
    setFrame(ATailleBordure > 0);
    SetDecimals(DecimalesDuree);
    SetMinValue(ADureeMin);
    SetMaxValue(ADureeMax);
    // The unit has to be set before the two texts below, because TexteDuree picks its format from
    // FSaisieEnCentieme.
    DefinirUnite(ADureesEnCentiemes, ADureesEnCentiemes);
    const QString min = TexteDuree(ADureeMin);
    const QString max = TexteDuree(ADureeMax);
    FLongueurDuMin = LongueurHeures(min, ADureeMin);
    FLongueurDuMax = LongueurHeures(max, ADureeMax);
    setMaxLength(std::max(FLongueurDuMin, FLongueurDuMax) + DecimalesDuree + 1);
    // Out of the tab order: only the routine gives it the focus.
    setFocusPolicy(Qt::ClickFocus);
}

void TChampsSaisieDuree::DefinirUnite(bool AVariableEnCentieme, bool ASaisieEnCentieme)
{
    FVariableEnCentieme = AVariableEnCentieme;
    FSaisieEnCentieme = ASaisieEnCentieme;
}

QString TChampsSaisieDuree::TexteDuree(int32_t ADuree) const
{
    return FSaisieEnCentieme ? TCustomTime::CentihourToString(ADuree) : TCustomTime::MinuteToString(ADuree);
}

// The unit of the text and the unit of the result are independent, so a conversion is made only
// when they differ: 150 centi-hours typed for a variable in minutes come back as 90.
int32_t TChampsSaisieDuree::DureeDuTexte() const
{
    if (FSaisieEnCentieme) {
        const int32_t centiemes = TCustomTime::StringToCentihour(text());
        return FVariableEnCentieme ? centiemes : TCustomTime::CentihourToMinute(centiemes);
    }
    const int32_t minutes = TCustomTime::StringToMinute(text());
    return FVariableEnCentieme ? TCustomTime::MinuteToCentihour(minutes) : minutes;
}

QChar TChampsSaisieDuree::Separateur() const
{
    return FSaisieEnCentieme ? TCustomTime::SeparateurCentiemes() : TCustomTime::CaractereHeure();
}

bool TChampsSaisieDuree::EstSeparateur(QChar ACaractere) const
{
    // Point and comma count as separators in both units, so the decimal key of a numeric keypad
    // works for minutes too; h, H and the colon are accepted for minutes only.
    if (ACaractere == QLatin1Char('.') || ACaractere == QLatin1Char(','))
        return true;
    return !FSaisieEnCentieme && QStringLiteral("hH:").contains(ACaractere);
}

void TChampsSaisieDuree::Move(const QRect& ARect)
{
    if (ARect.isEmpty()) {
        hide();
        return;
    }
    setGeometry(ARect.left(), ARect.top(), ARect.width() - 1, ARect.height() - 1);
    setTextMargins(2, 0, 0, 0);
    // Shown before setFocus, since a hidden widget does not take the focus at once.
    show();
    update();
    setFocus(Qt::OtherFocusReason);
}

void TChampsSaisieDuree::TerminerSaisie(bool AValider)
{
    // Ending a duration input from outside never keeps what was typed.
    IndicateursSaisieDynamique() |= SaisieAnnulee;
    // SaisieTerminee joins SaisieAnnulee here and does not replace it, so code reading the flags
    // must look at both bits. A mandatory field left empty gets SaisieAnnulee alone.
    if (AValider && !(SaisieObligatoire && text().isEmpty()))
        IndicateursSaisieDynamique() |= SaisieTerminee;
}

void TChampsSaisieDuree::SignalerDureeInvalide()
{
    if (IndicateursSaisieDynamique() & SaisieErreurAffichee)
        return;
    // Set before the alert opens, so a later bounds check of the same input, for instance from
    // focusOutEvent, returns above instead of showing a second alert.
    IndicateursSaisieDynamique() |= SaisieErreurAffichee;
    const QString message = editioncellule::MsgBornesDuree().arg(TexteDuree(int32_t(MinValue())),
                                                                   TexteDuree(int32_t(MaxValue())));
    OzmMessage(true, message, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TChampsSaisieDuree::VerifierBornes()
{
    // Equal bounds mean that no check is made, and an empty text passes as well. Otherwise both
    // bounds are allowed values: with 0 and 600, 600 passes and 601 raises the alert.
    if (text().isEmpty() || MinValue() == MaxValue())
        return;
    const int32_t duree = DureeDuTexte();
    if (duree < MinValue() || duree > MaxValue())
        SignalerDureeInvalide();
}

bool TChampsSaisieDuree::event(QEvent* AEvenement)
{
    try {
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of
        // firing a shortcut bound to it.
        if (AEvenement->type() == QEvent::ShortcutOverride) {
            switch (static_cast<QKeyEvent*>(AEvenement)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Left:
            case Qt::Key_Right: AEvenement->accept(); return true;
            default: break;
            }
        }
        // The base event() would use Tab and Backtab to move the focus, so they are passed
        // straight to keyPressEvent, which ends the input with them.
        if (AEvenement->type() == QEvent::KeyPress) {
            auto* touche = static_cast<QKeyEvent*>(AEvenement);
            if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
                keyPressEvent(touche);
                return true;
            }
        }
        return TOzMEdit::event(AEvenement);
    } catch (const std::exception& e) {
        TFinSaisie::SignalerErreur(QString::fromUtf8(e.what()));
        return true;
    }
}

void TChampsSaisieDuree::keyPressEvent(QKeyEvent* AEvenement)
{
    // Accepted first, so that a character Taper refuses does not travel on to the parent widget.
    AEvenement->accept();
    switch (AEvenement->key()) {
    case Qt::Key_Escape: TFinSaisie::Annuler(); return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With a mandatory field still empty the key is swallowed and the input stays open.
        // Otherwise SaisieParToucheValidation also keeps focusOutEvent from adding SaisieAnnulee
        // when the focus leaves afterwards.
        if (!(SaisieObligatoire && text().isEmpty())) {
            IndicateursSaisieDynamique() |= SaisieTerminee | SaisieParToucheValidation;
            // The bounds are checked before the loop sees the input ended.
            VerifierBornes();
        }
        return;
    default: break;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(AEvenement);
        return;
    }
    // Pasted text is typed one character at a time, so it follows the rules of the keyboard:
    // letters are dropped and a separator only moves the caret.
    if (AEvenement->matches(QKeySequence::Paste)) {
        const QString colle = QApplication::clipboard()->text();
        for (const QChar c : colle)
            Taper(c);
        return;
    }
    if (AEvenement->matches(QKeySequence::Cut)) {
        copy();
        EraseSelection();
        return;
    }
    if (AEvenement->key() == Qt::Key_Backspace) {
        Taper(QLatin1Char('\b'));
        return;
    }
    if (AEvenement->key() == Qt::Key_Delete) {
        if (hasSelectedText())
            EraseSelection();
        else
            EraseChar(Qt::Key_Delete);
        return;
    }
    const QString texte = AEvenement->text();
    if (texte.length() == 1 && texte[0].isPrint() && !(AEvenement->modifiers() & Qt::ControlModifier)) {
        Taper(texte[0]);
        return;
    }
    // Moves of the caret, copying, selecting.
    QLineEdit::keyPressEvent(AEvenement);
}

void TChampsSaisieDuree::Taper(QChar ACaractere)
{
    const bool separateur = EstSeparateur(ACaractere);
    const bool retour = ACaractere == QLatin1Char('\b');
    // Remembered for Backspace: once it has erased the selection, it must not erase one more
    // character.
    bool selectionEffacee = false;
    if (separateur) {
        const int position = cursorPosition();
        deselect();
        setCursorPosition(position);
    } else if (hasSelectedText()) {
        EraseSelection();
        selectionEffacee = true;
    }
    const bool chiffre = ACaractere >= QLatin1Char('0') && ACaractere <= QLatin1Char('9');
    const bool signe = ACaractere == QLatin1Char('+') || ACaractere == QLatin1Char('-');
    if (!chiffre && !retour && !separateur && !signe)
        return;
    if (signe && MinValue() >= 0)
        return;
    const QString texte = text();
    // A caret behind the last digit has nothing to type over, so digits and signs stop here, as
    // they do in an empty text; a separator or Backspace still works.
    if (cursorPosition() >= texte.length() && !retour && !separateur)
        return;
    if (separateur) {
        // In 12:30 this is 5 - 2 = 3, just after the separator.
        setCursorPosition(int(texte.length()) - DecimalesDuree);
        return;
    }
    if (retour) {
        if (!selectionEffacee)
            EraseChar(Qt::Key_Backspace);
        return;
    }
    // The digits without their sign.
    bool negatif = texte.startsWith(QLatin1Char('-'));
    QString chiffres = negatif ? texte.mid(1) : texte;
    // A caret before the minus sign stands at the first hours digit.
    int position = std::max(cursorPosition() - (negatif ? 1 : 0), 0);
    // Also the index of the separator in chiffres: 2 for 12:30.
    const int heures = int(chiffres.length()) - DecimalesDuree - 1;
    // Plus clears the sign, minus toggles it, and both bring the caret to the end of the hours.
    if (ACaractere == QLatin1Char('+')) {
        negatif = false;
        position = heures;
    } else if (ACaractere == QLatin1Char('-')) {
        negatif = !negatif;
        position = heures;
    } else if (position > heures) {
        // After the separator: typed over; in minutes, no first digit above 5.
        if (!FSaisieEnCentieme && position == heures + 1 && ACaractere >= QLatin1Char('6'))
            return;
        chiffres[position] = ACaractere;
        ++position;
    } else {
        // Typing 4 at the end of the hours of 12:30, with room for 2 hours digits, drops the 1 and
        // inserts the 4, which gives 24:30. A leading zero is dropped even when there is room, so
        // 5 typed after the hour of 0:00 gives 5:00 and not 05:00.
        const int32_t limite = negatif ? FLongueurDuMin : FLongueurDuMax;
        if (heures == limite || chiffres.startsWith(QLatin1Char('0'))) {
            chiffres.remove(0, 1);
            position = std::max(position - 1, 0);
        }
        chiffres.insert(position, ACaractere);
        ++position;
    }
    // The caret jumps over the separator once the hours are full.
    const int heuresApres = int(chiffres.length()) - DecimalesDuree - 1;
    const int32_t limiteApres = negatif ? FLongueurDuMin : FLongueurDuMax;
    // A negative text whose hours start with zero keeps its caret before the separator, up to four
    // hours digits. With one hours digit allowed, minus turns 0:00 into -0:00 and the next 5 still
    // lands in the hours, giving -5:00.
    if (heuresApres == limiteApres && position == heuresApres
        && (!negatif || !chiffres.startsWith(QLatin1Char('0')) || heuresApres > 4))
        position = heuresApres + 1;
    setText((negatif ? QStringLiteral("-") : QString()) + chiffres);
    // setText leaves the caret at the end of the text, so it is placed again, one further right
    // when there is a minus sign.
    setCursorPosition(position + (negatif ? 1 : 0));
}

void TChampsSaisieDuree::EraseChar(int AKey)
{
    const QString texte = text();
    const bool negatif = texte.startsWith(QLatin1Char('-'));
    QString chiffres = negatif ? texte.mid(1) : texte;
    const int caret = cursorPosition() - (negatif ? 1 : 0);
    // p is the caret position just after the character to erase, so both keys share the code
    // below: in 12:30, Delete at 1 and Backspace at 2 both give p = 2, remove the 2 and leave
    // 1:30. At either end there is nothing to erase, and the minus sign is not erased here.
    const int p = AKey == Qt::Key_Delete ? caret + 1 : caret;
    const int n = int(chiffres.length());
    if (p <= 0 || p > n)
        return;
    const int indice = p - 1;
    const int separateur = n - DecimalesDuree - 1;
    int position = caret;
    // Erasing the 3 of 12:30 gives 12:00 with the caret still after the separator, so two digits
    // remain there.
    if (indice > separateur) {
        // The later digits move left and a zero comes in at the end.
        chiffres.remove(indice, 1);
        chiffres.append(QLatin1Char('0'));
        // The separator itself stays; the caret only steps over it, to the right for Delete and to
        // the left for Backspace.
        position = indice;
    } else if (indice == separateur) {
        position = AKey == Qt::Key_Delete ? separateur + 1 : separateur;
    } else if (separateur == 1) {
        chiffres[0] = QLatin1Char('0');
        position = 1;
    } else {
        chiffres.remove(indice, 1);
        position = indice;
    }
    setText((negatif ? QStringLiteral("-") : QString()) + chiffres);
    setCursorPosition(position + (negatif ? 1 : 0));
}

void TChampsSaisieDuree::focusOutEvent(QFocusEvent* AEvenement)
{
    // The base's own check and exit handler are not run: the bounds are checked here.
    QLineEdit::focusOutEvent(AEvenement);
    // Once the loop has cleared the registration or an inner input has taken it over, losing the
    // focus no longer touches the flags.
    if (AEvenement->reason() == Qt::PopupFocusReason || ControleDynamiqueSaisie() != this)
        return;
    // Another window becoming active ends an input that is still undecided, without a bounds
    // check; flags already set are left as they are.
    if (AEvenement->reason() == Qt::ActiveWindowFocusReason) {
        if (IndicateursSaisieDynamique() == 0)
            IndicateursSaisieDynamique() |= SaisieTerminee | SaisieAnnulee;
        return;
    }
    if (!(IndicateursSaisieDynamique() & SaisieParToucheValidation))
        IndicateursSaisieDynamique() |= SaisieAnnulee;
    VerifierBornes();
}

} // namespace orv
