#pragma once
// The program's radio button: a round button of a diameter set in pixels beside its caption.
// A click checks it; checking it unchecks the other radio buttons of its group (the same
// GroupeIndex under the same parent), takes them out of the tab order, puts itself in it and
// fires OnClick on this button only. A click on a checked button does nothing. The second press
// of a double click comes as OnDblClick; the keyboard's Space and Enter do nothing.

#include "controls/cases/SXCustomCBRB.h"

namespace orv {

class TSXCustomRadioButton : public TSXCustomCBRB
{
public:
    explicit TSXCustomRadioButton(QWidget* AParent = nullptr);
    // The focus follower goes first: the base's destruction moves the focus, whose notice must
    // not reach a button already half destroyed.
    ~TSXCustomRadioButton() override;

    int GroupeIndex() const { return FGroupeIndex; }
    void SetGroupeIndex(int AValeur) { FGroupeIndex = AValeur; }
    // Diameters in pixels; the dot never exceeds the button (negative values count as 0).
    int DiametreCadre() const { return FDiametreCadre; }
    void SetDiametreCadre(int AValeur);
    int DiametreCoche() const { return FDiametreCoche; }
    void SetDiametreCoche(int AValeur);

protected:
    void NotifierChangement() override;
    void ActionClic() override;
    bool AccepteToucheValidation() const override { return false; }
    void AjusterTaille() override;
    bool AvecDoubleClic() const override { return true; }
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void DecocherAutresBoutons();
    // The focus coming from another plain radio button selects this one.
    void FocusChange(QWidget* AAncien, QWidget* ANouveau);

    int FGroupeIndex = 0;
    int FDiametreCadre = 11;
    int FDiametreCoche = 5;
    QMetaObject::Connection FSuiviFocus;
};

} // namespace orv
