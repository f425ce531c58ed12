#pragma once
// TFormePatience: the common part of the plain waiting forms the older waiting routines show
// when no skinned replacement is installed: a borderless window centred on the screen that
// disables the application's other windows while shown, and the logo they show.

#include "platform/rtl/Possede.h"

#include <QWidget>

#include <memory>

class QImage;

namespace orv {

class TDesactivationFenetres;

class TFormePatience : public QWidget
{
public:
    ~TFormePatience() override;

    // Shows the form (not modally) and paints it at once.
    void Montrer();
    // The logo of the waiting forms.
    static QImage Logo();

protected:
    TFormePatience(QWidget* AOwner, int ALargeur, int AHauteur, const QString& ACaption);
    void Centrer();

    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    Possede<TDesactivationFenetres> FWindowList;
};

} // namespace orv
