/*
 * Stores the time only as the field's text, which Format describes for both reading and writing,
 * so the input mask and FShowSeconds have to change together.
 */
#include "controls/saisie/SXbsSkinTimeEdit.h"

namespace orv {

TSXbsSkinTimeEdit::TSXbsSkinTimeEdit(QWidget* AParent) : TSXbsCustomSkinEdit(AParent)
{
    SetShowSeconds(false);
    SetTime(QTime(0, 0));
}

QString TSXbsSkinTimeEdit::Format() const
{
    return FShowSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");
}

void TSXbsSkinTimeEdit::SetShowSeconds(bool AValeur)
{
    // Read before the flag changes: "12:34" does not parse as hh:mm:ss. Hiding the seconds drops
    // them, so 12:34:56 becomes 12:34.
    const QTime heure = Time();
    FShowSeconds = AValeur;
    setInputMask(FShowSeconds ? QStringLiteral("00:00:00;_") : QStringLiteral("00:00;_"));
    SetTime(heure.isValid() ? heure : QTime(0, 0));
}

QTime TSXbsSkinTimeEdit::Time() const
{
    return QTime::fromString(text(), Format());
}

void TSXbsSkinTimeEdit::SetTime(const QTime& AHeure)
{
    setText(AHeure.toString(Format()));
}

} // namespace orv
