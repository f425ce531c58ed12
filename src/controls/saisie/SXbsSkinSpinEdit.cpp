/*
 * Adapts QDoubleSpinBox, which holds the value itself, to the bounds, value type and length limit
 * set here. The class keeps its own copy of the bounds and decimals, which AppliquerBornes and
 * SetValueType hand on to Qt. The outline is applied again on a skin change and after a resize.
 */
#include "controls/saisie/SXbsSkinSpinEdit.h"

#include "controls/boutons/ContourArrondi.h"

#include <QLineEdit>

#include <limits>

namespace orv {

TSXbsSkinSpinEdit::TSXbsSkinSpinEdit(QWidget* AParent) : TControleSkinPack<QDoubleSpinBox>(QStringLiteral("spinedit"), AParent)
{
    resize(width(), 17);
    SetValueType(TValueType::vtInteger);
    // Replaces Qt's default range of 0 to 99.99.
    AppliquerBornes();
    QObject::connect(this, &QDoubleSpinBox::valueChanged, this, [this](double) {
        if (OnChange)
            OnChange();
    });
}

TSXbsSkinSpinEdit::~TSXbsSkinSpinEdit()
{
    FEnDestruction = true;
}

void TSXbsSkinSpinEdit::SetMinValue(double AValeur)
{
    FMinValue = AValeur;
    AppliquerBornes();
}

void TSXbsSkinSpinEdit::SetMaxValue(double AValeur)
{
    FMaxValue = AValeur;
    AppliquerBornes();
}

void TSXbsSkinSpinEdit::AppliquerBornes()
{
    // The int limits stand in for no bound. A bound set alone leaves the other at 0, so a maximum
    // of 10 gives 0 to 10.
    if (FMinValue == 0 && FMaxValue == 0)
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        setRange(FMinValue, FMaxValue);
}

void TSXbsSkinSpinEdit::SetValueType(TValueType AType)
{
    FValueType = AType;
    // FDecimal is kept while the type is whole, so going back to vtFloat shows the same decimals
    // again.
    setDecimals(AType == TValueType::vtInteger ? 0 : FDecimal);
}

void TSXbsSkinSpinEdit::SetDecimal(int ANombre)
{
    FDecimal = ANombre;
    SetValueType(FValueType);
}

int TSXbsSkinSpinEdit::MaxLength() const
{
    const int longueur = lineEdit()->maxLength();
    // 32767 is QLineEdit's default maximum length, reported here as no limit.
    return longueur == 32767 ? 0 : longueur;
}

void TSXbsSkinSpinEdit::SetMaxLength(int ANombre)
{
    lineEdit()->setMaxLength(ANombre > 0 ? ANombre : 32767);
}

void TSXbsSkinSpinEdit::AppliquerContour()
{
    AppliquerContourArrondi(*this, SkinData() != nullptr && SkinData()->AvecSkin());
}

void TSXbsSkinSpinEdit::ChangeSkinData()
{
    AppliquerContour();
}

void TSXbsSkinSpinEdit::resizeEvent(QResizeEvent* AEvent)
{
    QDoubleSpinBox::resizeEvent(AEvent);
    AppliquerContour();
}

void TSXbsSkinSpinEdit::paintEvent(QPaintEvent* AEvent)
{
    if (!FEnDestruction)
        QDoubleSpinBox::paintEvent(AEvent);
}

} // namespace orv
