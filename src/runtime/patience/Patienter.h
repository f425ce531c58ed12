#pragma once
// TPatienter: the plain waiting form of the routine that runs an action: the logo on white and
// the text in white bold on navy at the bottom; the form widens for a long text.

#include "runtime/patience/FormePatience.h"

class QLabel;

namespace orv {

class TPatienter : public TFormePatience
{
public:
    TPatienter(QWidget* AOwner, const QString& AText);

    QLabel* Texte() const { return FTexte; }

private:
    QLabel* FImage;
    QLabel* FTexte;
};

} // namespace orv
