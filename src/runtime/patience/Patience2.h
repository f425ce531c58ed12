#pragma once
// TPatience2: the small plain waiting form: the logo and the text in white bold on blue,
// centred vertically when it is shorter than the panel.

#include "runtime/patience/FormePatience.h"

class QLabel;

namespace orv {

class TPatience2 : public TFormePatience
{
public:
    TPatience2(QWidget* AOwner, const QString& AText, int ALargeurForme = 218, int ALargeurTexte = 160);

    QLabel* Texte() const { return FTexte; }
    QLabel* Image() const { return FImage; }
    QWidget* Panel() const { return FPanel; }

private:
    QWidget* FPanel;
    QLabel* FImage;
    QLabel* FTexte;
};

} // namespace orv
