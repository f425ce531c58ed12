#pragma once
// The fixed-decimals numeric field of durations: its text is always a non-negative number
// written with a fixed number of decimals ("0,00"), typed like a calculator: a leading zero is
// replaced, the decimals are typed over, the separator keys jump to the decimals, and erasing a
// decimal shifts the following ones left and fills in a zero. Leaving the field with a number
// outside the range fires OnInvalidEntry (the number is kept). Tab is kept by the field.
//
// Positions below count from 1 over a text of length L with D decimals: the separator stands at
// L - D. The caret position is the number of characters before the caret.

#include <QLineEdit>

#include <functional>

namespace orv {

struct TFormatSettings;

class TOzMEdit : public QLineEdit
{
public:
    // AFormat: the number format of the text; the program's French format when none is given.
    explicit TOzMEdit(QWidget* AParent = nullptr, const TFormatSettings* AFormat = nullptr);

    std::function<void(TOzMEdit*)> OnInvalidEntry;

    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment AAlignement);
    int Decimals() const { return FDecimals; }
    // Clamped to 0..9; the text is written again with the new number of decimals.
    void SetDecimals(int ADecimales);
    double MinValue() const { return FMinValue; }
    void SetMinValue(double AValeur) { FMinValue = AValeur; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double AValeur) { FMaxValue = AValeur; }
    // The whole text is selected when the field is entered, unless by a click.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool AValeur) { FAutoSelect = AValeur; }
    QString FormatMask() const { return FFormatMask; }

    // The text as a number; raise EConvertError when the text is no number (which only a text
    // written through SetAsString can make).
    double Value() const { return AsFloat(); }
    double AsFloat() const;
    int AsInteger() const;
    // Rounded to four decimals, as an amount.
    double AsCurrency() const;
    QString AsString() const { return text(); }
    // The number written with the field's decimals.
    void SetValue(double AValeur) { SetAsFloat(AValeur); }
    void SetAsFloat(double AValeur);
    void SetAsInteger(int AValeur) { SetAsFloat(AValeur); }
    void SetAsCurrency(double AValeur) { SetAsFloat(AValeur); }
    // The text as given.
    void SetAsString(const QString& ATexte) { setText(ATexte); }

    // Erases the character before the caret (backspace) or after it (delete) under the rules of
    // the field.
    virtual void EraseChar(int AKey);
    // Erases the selected characters one by one from the end, the caret back at its start.
    void EraseSelection();

protected:
    void DoInvalidEntry();
    void UpdateFormatMask();

    bool event(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

private:
    // One character as typed (backspace is '\b'), under the typing rules.
    void TaperCaractere(QChar ACaractere);
    void Couper();
    void Coller();

    const TFormatSettings* FFormat;
    int FDecimals = 2;
    double FMinValue = 0;
    double FMaxValue = 0;
    bool FAutoSelect = true;
    QString FFormatMask;
};

} // namespace orv
