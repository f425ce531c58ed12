#pragma once
// The program's check box: a square box of a size set in pixels beside its caption. A click
// moves the state on (unchecked, grey when AllowGrayed, checked, unchecked); every change made
// through State or Checked fires OnClick. Releasing Space or Enter on the focused box clicks it.

#include "controls/cases/SXCustomCBRB.h"

namespace orv {

class TSXCustomCheckBox : public TSXCustomCBRB
{
public:
    explicit TSXCustomCheckBox(QWidget* AParent = nullptr);

    // The box and the tick, in pixels. Each setter keeps the tick inside the box and only
    // repaints: the control's own size follows at the next automatic sizing.
    int HauteurDessinCadre() const { return FHauteurDessinCadre; }
    void SetHauteurDessinCadre(int AValeur);
    int LargeurDessinCadre() const { return FLargeurDessinCadre; }
    void SetLargeurDessinCadre(int AValeur);
    int HauteurDessinCoche() const { return FHauteurDessinCoche; }
    void SetHauteurDessinCoche(int AValeur);
    int LargeurDessinCoche() const { return FLargeurDessinCoche; }
    void SetLargeurDessinCoche(int AValeur);

protected:
    void NotifierChangement() override;
    void ActionClic() override;
    bool AccepteToucheValidation() const override { return true; }
    void AjusterTaille() override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void Dessiner(QImage& AImage);

    int FHauteurDessinCadre = 11;
    int FLargeurDessinCadre = 11;
    int FHauteurDessinCoche = 7;
    int FLargeurDessinCoche = 7;
    bool FDessinEnCours = false;
};

} // namespace orv
