/*
 * Holds a number both as the field's text and as FValeur, the last number that could be read from
 * that text. The textChanged lambda refreshes FValeur when LireNombre succeeds, and Value falls
 * back on it while the text is empty or half typed, such as a lone minus sign. SetFormat,
 * SetValueType and SetDecimal read the number first, change the setting, then write the number
 * again through SetValue.
 */
#include "controls/saisie/SXbsSkinNumericEdit.h"

#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace orv {

TSXbsSkinNumericEdit::TSXbsSkinNumericEdit(QWidget* AParent, const TFormatSettings* AFormat)
    : TSXbsCustomSkinEdit(AParent), FFormat(AFormat ? AFormat : &FormatSettingsFrancais())
{
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        double valeur = 0;
        if (LireNombre(valeur))
            FValeur = valeur;
        // InitText silences only OnChange: FValeur has already been refreshed at this point.
        if (!FChangementCoupe && OnChange)
            OnChange();
    });
    SetValue(0);
}

void TSXbsSkinNumericEdit::SetFormat(const TFormatSettings& AFormat)
{
    // Read under the old format, since the text still has its separator. Only the address of
    // AFormat is kept, so that object must live as long as the field uses it.
    const double valeur = Value();
    FFormat = &AFormat;
    SetValue(valeur);
}

bool TSXbsSkinNumericEdit::LireNombre(double& AValeur) const
{
    const QString texte = text().trimmed();
    if (FValueType == TValueType::vtInteger) {
        bool ok = false;
        const qlonglong entier = texte.toLongLong(&ok);
        if (ok)
            AValeur = double(entier);
        return ok;
    }
    return TryStrToFloat(texte, AValeur, *FFormat);
}

double TSXbsSkinNumericEdit::Value() const
{
    double valeur = 0;
    return LireNombre(valeur) ? valeur : FValeur;
}

QString TSXbsSkinNumericEdit::Texte(double AValeur) const
{
    // Whole numbers drop the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (FValueType == TValueType::vtInteger)
        return QString::number(qlonglong(std::trunc(AValeur)));
    return FloatToStrF(AValeur, TFloatFormat::ffFixed, 15, FDecimal, *FFormat);
}

void TSXbsSkinNumericEdit::SetValue(double AValeur)
{
    FValeur = AValeur;
    setText(Texte(AValeur));
}

void TSXbsSkinNumericEdit::SetValueType(TValueType AType)
{
    const double valeur = Value();
    FValueType = AType;
    SetValue(valeur);
}

void TSXbsSkinNumericEdit::SetDecimal(int ANombre)
{
    const double valeur = Value();
    FDecimal = std::clamp(ANombre, 0, 15);
    SetValue(valeur);
}

void TSXbsSkinNumericEdit::InitText(const QString& ATexte)
{
    // The former state is put back rather than false, so a nested call does not switch OnChange on
    // again for the outer one.
    const bool avant = FChangementCoupe;
    FChangementCoupe = true;
    setText(ATexte);
    FChangementCoupe = avant;
}

void TSXbsSkinNumericEdit::keyPressEvent(QKeyEvent* AEvent)
{
    const QString saisi = AEvent->text();
    // Keys without a single printable character, such as the arrows, and Ctrl shortcuts reach the
    // base class unfiltered.
    if (saisi.size() != 1 || !saisi.at(0).isPrint() || (AEvent->modifiers() & Qt::ControlModifier)) {
        TSXbsCustomSkinEdit::keyPressEvent(AEvent);
        return;
    }
    QChar caractere = saisi.at(0);
    // The point of the numeric keypad or of the keyboard enters the format's separator.
    if (caractere == QLatin1Char('.'))
        caractere = FFormat->DecimalSeparator;
    const bool accepte = caractere.isDigit() || caractere == QLatin1Char('-') ||
                         (FValueType == TValueType::vtFloat && caractere == FFormat->DecimalSeparator &&
                          !text().contains(FFormat->DecimalSeparator));
    if (!accepte) {
        AEvent->accept();
        return;
    }
    // The text of a QKeyEvent cannot be changed, so a new event carries the separator, and its
    // accepted state is handed back to the original.
    QKeyEvent touche(AEvent->type(), AEvent->key(), AEvent->modifiers(), QString(caractere), AEvent->isAutoRepeat(),
                     ushort(AEvent->count()));
    TSXbsCustomSkinEdit::keyPressEvent(&touche);
    AEvent->setAccepted(touche.isAccepted());
}

void TSXbsSkinNumericEdit::focusOutEvent(QFocusEvent* AEvent)
{
    if (AvecBornes()) {
        double valeur = 0;
        if (!LireNombre(valeur))
            valeur = FValeur;
        // With bounds 1 and 10, a typed 25 calls the handler while the text still shows 25, then
        // becomes 10.
        if (valeur < FMinValue || valeur > FMaxValue) {
            if (OnAutoCorrectionMinMax)
                OnAutoCorrectionMinMax();
            SetValue(std::clamp(valeur, FMinValue, FMaxValue));
        }
    }
    TSXbsCustomSkinEdit::focusOutEvent(AEvent);
}

} // namespace orv
