#pragma once
// The skinned gauge: its progress part drawn from a private copy of the skin's gauge picture,
// recoloured from the picture's dominant colour to SXCouleur.

#include "controls/boutons/ControleSkinPack.h"

#include <QImage>
#include <QProgressBar>

#include <cstdint>

namespace orv {

class TSXbsSkinGauge : public TControleSkinPack<QProgressBar>
{
public:
    explicit TSXbsSkinGauge(QWidget* AParent = nullptr);

    // The colour of the progress part (0x00BBGGRR).
    int32_t SXCouleur() const { return FSXCouleur; }
    void SetSXCouleur(int32_t ACouleur);
    // Minimum, maximum and value at once: the maximum raised to the minimum, the value clamped.
    void InitialiserLimites(int AMin, int AMax, int AVal);
    // The colour the progress part of the skin picture is drawn in.
    int32_t CouleurDominante() const { return FCouleurDominante; }
    const QImage& ImagePrivee() const { return FImage; }

protected:
    void LireEnregistrement(const TEnregistrementSkin& AEnregistrement) override;
    void ChangeSkinData() override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    int32_t FSXCouleur = 0x33FF33;
    int32_t FCouleurDominante = 0x33FF33;
    QImage FImage; // private copy of the skin picture, taken once
};

} // namespace orv
