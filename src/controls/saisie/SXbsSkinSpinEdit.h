#pragma once
// The skinned spin edit: a number with up and down buttons, whole or with decimals, within
// bounds (both bounds 0: no bound).

#include "controls/boutons/ControleSkinPack.h"

#include <QDoubleSpinBox>

#include <cstdint>
#include <functional>

namespace orv {

enum class TValueType : uint8_t
{
    vtInteger,
    vtFloat,
};

class TSXbsSkinSpinEdit : public TControleSkinPack<QDoubleSpinBox>
{
public:
    explicit TSXbsSkinSpinEdit(QWidget* AParent = nullptr);
    ~TSXbsSkinSpinEdit() override;

    // Fired whenever the value changes.
    std::function<void()> OnChange;

    double Value() const { return value(); }
    void SetValue(double AValeur) { setValue(AValeur); }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double AValeur);
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double AValeur);
    double Increment() const { return singleStep(); }
    void SetIncrement(double AValeur) { setSingleStep(AValeur); }
    TValueType ValueType() const { return FValueType; }
    void SetValueType(TValueType AType);
    // Decimals shown for float values; 2 at creation.
    int Decimal() const { return FDecimal; }
    void SetDecimal(int ANombre);
    // Most characters the text may hold; 0 for no limit.
    int MaxLength() const;
    void SetMaxLength(int ANombre);

protected:
    void ChangeSkinData() override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void AppliquerBornes();
    void AppliquerContour();

    double FMinValue = 0;
    double FMaxValue = 0;
    TValueType FValueType = TValueType::vtInteger;
    int FDecimal = 2;
    // Nothing is painted while the control is being destroyed.
    bool FEnDestruction = false;
};

} // namespace orv
