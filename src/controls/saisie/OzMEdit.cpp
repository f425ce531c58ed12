/*
 * Edits a number as text of a fixed shape: the text is the only place where the number is kept,
 * and AsFloat parses it when it is needed. keyPressEvent sends printable characters and backspace
 * to TaperCaractere, and the Delete key to EraseChar or EraseSelection. Pasting feeds the
 * clipboard through TaperCaractere one character at a time, so it obeys the same rules as typing.
 * The bounds are checked only when focus leaves.
 */
#include "controls/saisie/OzMEdit.h"

#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr QChar RetourArriere(u'\b');

} // namespace

// Only the address of AFormat is kept, so the format must outlive the field.
TOzMEdit::TOzMEdit(QWidget* AParent, const TFormatSettings* AFormat)
    : QLineEdit(AParent), FFormat(AFormat ? AFormat : &FormatSettingsFrancais())
{
    resize(73, height());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The value 0 written before any mask, then with the mask of two decimals.
    setText(FormatFloat(FFormatMask, 0, *FFormat));
    // Reads the number back from the text, so the text must already hold one.
    UpdateFormatMask();
}

void TOzMEdit::SetAlignment(Qt::Alignment AAlignement)
{
    setAlignment(AAlignement | Qt::AlignVCenter);
}

void TOzMEdit::SetDecimals(int ADecimales)
{
    if (ADecimales == FDecimals)
        return;
    FDecimals = std::clamp(ADecimales, 0, 9);
    UpdateFormatMask();
}

// The mask is written with a point whatever the format; FormatFloat puts in the format's own
// separator, so 2 decimals give the mask 0.00 and the text 0,00. Going to fewer decimals rounds
// the number for good: 3,50 becomes 4 with none.
void TOzMEdit::UpdateFormatMask()
{
    FFormatMask = FDecimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(FDecimals, QLatin1Char('0'));
    setText(FormatFloat(FFormatMask, AsFloat(), *FFormat));
}

double TOzMEdit::AsFloat() const
{
    return StrToFloat(text(), *FFormat);
}

int TOzMEdit::AsInteger() const
{
    return int(std::trunc(AsFloat()));
}

double TOzMEdit::AsCurrency() const
{
    return std::round(AsFloat() * 10000.0) / 10000.0;
}

void TOzMEdit::SetAsFloat(double AValeur)
{
    setText(FormatFloat(FFormatMask, AValeur, *FFormat));
}

void TOzMEdit::DoInvalidEntry()
{
    if (OnInvalidEntry)
        OnInvalidEntry(this);
}

// p is the position of the character to erase, counted from 1: in 12,57, Delete with the caret at
// 3 gives p = 4, a decimal, and the text 12,70. Backspace at the start gives 0 and Delete at the
// end gives l + 1, where there is nothing to erase.
void TOzMEdit::EraseChar(int AKey)
{
    const int p = cursorPosition() + (AKey == Qt::Key_Delete ? 1 : 0);
    QString texte = text();
    const int l = int(texte.size());
    const int d = FDecimals;
    if (p == 0 || p == l + 1)
        return;
    int curseur = p - 1;
    if (d == 0) {
        if (p == 1 && l == 1) {
            texte = QStringLiteral("0");
            curseur = 1;
        } else {
            texte.remove(p - 1, 1);
        }
    } else if (p > l - d) {
        // A decimal: the following ones move left and a zero closes the text.
        texte.remove(p - 1, 1);
        texte += QLatin1Char('0');
    } else if (p == l - d) {
        // The separator stays; the caret steps over it.
        setCursorPosition(AKey == Qt::Key_Delete ? l - d : l - d - 1);
        return;
    } else if (p == 1 && p == l - d - 1) {
        // The only integer digit becomes a zero.
        texte[0] = QLatin1Char('0');
        curseur = 1;
    } else {
        texte.remove(p - 1, 1);
    }
    setText(texte);
    // setText leaves the caret at the end, so it is placed afterwards.
    setCursorPosition(curseur);
}

// Repeats backspace once per selected character. With 123,45 wholly selected, the decimals become
// 00, the separator is stepped over and the integer digits go until a single 0 remains: 0,00.
void TOzMEdit::EraseSelection()
{
    if (!hasSelectedText())
        return;
    // Read before the caret moves, since moving it drops the selection.
    const int debut = selectionStart();
    const int longueur = int(selectedText().size());
    setCursorPosition(debut + longueur);
    for (int i = 0; i < longueur; ++i)
        EraseChar(Qt::Key_Backspace);
    setCursorPosition(debut);
}

void TOzMEdit::Couper()
{
    copy();
    EraseSelection();
}

// Characters the typing rules refuse are skipped: 1a2 pasted into 0,00 gives 12,00.
void TOzMEdit::Coller()
{
    const QClipboard* pressePapiers = QApplication::clipboard();
    if (pressePapiers == nullptr)
        return;
    const QString texte = pressePapiers->text();
    EraseSelection();
    for (const QChar c : texte)
        TaperCaractere(c);
}

void TOzMEdit::TaperCaractere(QChar ACaractere)
{
    if (isReadOnly())
        return;
    const bool separateur = ACaractere == QLatin1Char('.') || ACaractere == QLatin1Char(',');
    const bool retour = ACaractere == RetourArriere;
    if (separateur) {
        if (hasSelectedText())
            setCursorPosition(selectionStart());
    } else if (retour && hasSelectedText()) {
        EraseSelection();
        return;
    } else {
        // Done before the length and the caret are read below, as it changes both.
        EraseSelection();
    }
    const int l = int(text().size());
    const int d = FDecimals;
    const int curseur = cursorPosition();
    if (!ACaractere.isDigit() && !separateur && !retour)
        return;
    // isDigit also accepts digits of other scripts; only 0 to 9 go further.
    if (ACaractere.isDigit() && ACaractere.unicode() > u'9')
        return;
    if (separateur && d == 0)
        return;
    // No digit after the last decimal.
    if (curseur == l && d > 0 && !retour && !separateur)
        return;
    if (separateur) {
        setCursorPosition(l - d);
        return;
    }
    if (retour) {
        EraseChar(Qt::Key_Backspace);
        return;
    }
    // The selection made here is what insert replaces. In 123,00 a 9 typed at caret 1 gives
    // 193,00; at caret 3, just before the separator, nothing is selected and the integer part
    // grows to 1239,00.
    if (curseur <= 1 && text().startsWith(QLatin1Char('0'))) {
        // The leading zero is replaced.
        setSelection(0, 1);
    } else if (d > 0 && (curseur >= l - d || curseur < l - d - 1)) {
        // Typed over: a decimal, or an integer digit before the last one.
        setSelection(curseur, 1);
    }
    insert(QString(ACaractere));
}

bool TOzMEdit::event(QEvent* AEvent)
{
    // Tab is no move to the next field here: it reaches the typing rules, which refuse it.
    if (AEvent->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(AEvent);
        if (touche->key() == Qt::Key_Tab && touche->modifiers() == Qt::NoModifier) {
            keyPressEvent(touche);
            return true;
        }
    }
    return QLineEdit::event(AEvent);
}

void TOzMEdit::keyPressEvent(QKeyEvent* AEvent)
{
    // Accepted at once, so that a refused key does not travel on to the parent widget.
    AEvent->accept();
    if (AEvent->key() == Qt::Key_Delete) {
        if (!isReadOnly()) {
            if (hasSelectedText())
                EraseSelection();
            else
                EraseChar(Qt::Key_Delete);
        }
        return;
    }
    if (AEvent->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (AEvent->matches(QKeySequence::Cut)) {
        if (!isReadOnly())
            Couper();
        return;
    }
    if (AEvent->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            Coller();
        return;
    }
    if (AEvent->key() == Qt::Key_Backspace) {
        TaperCaractere(RetourArriere);
        return;
    }
    const QString texte = AEvent->text();
    if (texte.size() == 1 && texte.at(0).isPrint() && !(AEvent->modifiers() & Qt::ControlModifier)) {
        TaperCaractere(texte.at(0));
        return;
    }
    if (AEvent->key() == Qt::Key_Tab)
        return;
    // Moves of the caret and the other keys of the edit.
    QLineEdit::keyPressEvent(AEvent);
}

void TOzMEdit::focusInEvent(QFocusEvent* AEvent)
{
    // The edit's own selection on entering by the keyboard gives way to AutoSelect.
    QFocusEvent entree(AEvent->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&entree);
    if (FAutoSelect && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

void TOzMEdit::focusOutEvent(QFocusEvent* AEvent)
{
    double valeur = 0;
    // Equal bounds turn the check off, and a text that is no number is passed over without an
    // exception. The bounds themselves are valid: 10,00 is accepted for 0 to 10.
    if (FMinValue != FMaxValue && TryStrToFloat(text(), valeur, *FFormat) && (valeur < FMinValue || valeur > FMaxValue))
        DoInvalidEntry();
    QLineEdit::focusOutEvent(AEvent);
}

} // namespace orv
