#pragma once
// The skinned time field: hours and minutes (and seconds when asked) typed over a mask.

#include "controls/saisie/SXbsCustomSkinEdit.h"

#include <QTime>

namespace orv {

class TSXbsSkinTimeEdit : public TSXbsCustomSkinEdit
{
public:
    explicit TSXbsSkinTimeEdit(QWidget* AParent = nullptr);

    bool ShowSeconds() const { return FShowSeconds; }
    void SetShowSeconds(bool AValeur);
    // The time typed; an invalid time while the text is incomplete or out of range.
    QTime Time() const;
    void SetTime(const QTime& AHeure);

private:
    QString Format() const;

    bool FShowSeconds = false;
};

} // namespace orv
