#pragma once
// The in-place duration editor: hours, a separator and two digits (minutes after the hour
// character, or centi-hours after the centi-hour separator), kept in that form while the user
// types like on a calculator: digits typed in the hours push the older ones left up to the number
// of digits of the bound, digits after the separator overwrite, Backspace and Delete shift the
// text instead of breaking it, a separator key jumps to the digits after the separator. The sign
// can be typed only when the minimum is negative.
//
// Escape cancels; Tab or Enter validates and checks the bounds at once; the focus moving away
// cancels (and checks the bounds); ending it through the registration always cancels. A duration
// out of bounds is told as an alert and ends the input unvalidated.

#include "controls/listes/SaisieDynamique.h"
#include "controls/saisie/OzMEdit.h"

#include <cstdint>

class QRect;

namespace orv {

class TChampsSaisieDuree : public TOzMEdit, public IControleDynamiqueSaisie
{
public:
    // ATailleBordure 0 or less: no border. The bounds are in centi-hours with
    // ADureesEnCentiemes, else in minutes; so is the text.
    TChampsSaisieDuree(QWidget* AParent, int32_t ATailleBordure, int32_t ADureeMin, int32_t ADureeMax,
                       bool ADureesEnCentiemes);

    bool SaisieObligatoire = false;
    bool VariableEnCentieme() const { return FVariableEnCentieme; }
    bool SaisieEnCentieme() const { return FSaisieEnCentieme; }
    void DefinirUnite(bool AVariableEnCentieme, bool ASaisieEnCentieme);
    int32_t LongueurDuMin() const { return FLongueurDuMin; }
    int32_t LongueurDuMax() const { return FLongueurDuMax; }

    // The duration of the text in the unit of the bounds.
    int32_t DureeDuTexte() const;
    // The text of a duration in the input's unit.
    QString TexteDuree(int32_t ADuree) const;

    // Lays the editor on the rectangle (less its last column and row), the text two pixels from
    // its left edge, and gives it the focus; an empty rectangle hides it.
    void Move(const QRect& ARect);
    // Tells the bounds (once an input), ending the input unvalidated.
    void SignalerDureeInvalide();

    void EraseChar(int AKey) override;
    void TerminerSaisie(bool AValider) override;
    bool EstVisible() override { return isVisible(); }

protected:
    bool event(QEvent* AEvenement) override;
    void keyPressEvent(QKeyEvent* AEvenement) override;
    void focusOutEvent(QFocusEvent* AEvenement) override;

private:
    void Taper(QChar ACaractere);
    // The bounds check of leaving the field.
    void VerifierBornes();
    QChar Separateur() const;
    bool EstSeparateur(QChar ACaractere) const;

    bool FVariableEnCentieme = false;
    bool FSaisieEnCentieme = false;
    int32_t FLongueurDuMin = 0;
    int32_t FLongueurDuMax = 0;
};

} // namespace orv
