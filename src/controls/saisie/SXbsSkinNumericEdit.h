#pragma once
// The skinned numeric field: a whole or decimal number typed with the decimal separator of the
// number format it is given (the "." key enters that separator), brought back within its bounds
// when the field is left. Bounds both 0: no bound.

#include "controls/saisie/SXbsCustomSkinEdit.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"

#include <functional>

namespace orv {

struct TFormatSettings;

class TSXbsSkinNumericEdit : public TSXbsCustomSkinEdit
{
public:
    // AFormat: the number format of the text; the program's French format when none is given.
    explicit TSXbsSkinNumericEdit(QWidget* AParent = nullptr, const TFormatSettings* AFormat = nullptr);

    // Fired whenever the text changes (not while InitText writes it).
    std::function<void()> OnChange;
    // Fired when the field is left holding a number outside its bounds, before the number is
    // brought back within them.
    std::function<void()> OnAutoCorrectionMinMax;

    const TFormatSettings& Format() const { return *FFormat; }
    void SetFormat(const TFormatSettings& AFormat);

    double Value() const;
    void SetValue(double AValeur);
    double MinValue() const { return FMinValue; }
    void SetMinValue(double AValeur) { FMinValue = AValeur; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double AValeur) { FMaxValue = AValeur; }
    TValueType ValueType() const { return FValueType; }
    void SetValueType(TValueType AType);
    // Decimals written for float values; 2 at creation.
    int Decimal() const { return FDecimal; }
    void SetDecimal(int ANombre);
    // Sets the text without firing OnChange.
    void InitText(const QString& ATexte);

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

private:
    // The text read as a number of the value type; false when it is none.
    bool LireNombre(double& AValeur) const;
    bool AvecBornes() const { return FMinValue != 0 || FMaxValue != 0; }
    QString Texte(double AValeur) const;

    const TFormatSettings* FFormat;
    double FMinValue = 0;
    double FMaxValue = 0;
    double FValeur = 0; // the last number the text held
    TValueType FValueType = TValueType::vtInteger;
    int FDecimal = 2;
    bool FChangementCoupe = false;
};

} // namespace orv
