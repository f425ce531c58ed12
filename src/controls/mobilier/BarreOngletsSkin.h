#pragma once
// A tab strip that, in SXMode, paints its tabs in the program's own look (flat, in the colours of
// the colour set, top-right corner rounded) over a background of its own colour, and tracks the
// tab under the pointer; with SXMode off Qt's tab drawing stands for the skin pack's.

#include "controls/mobilier/PeintureOnglet.h"

#include <QTabBar>

namespace orv {

class TFlechesOnglets;

class TBarreOngletsSkin : public QTabBar
{
public:
    explicit TBarreOngletsSkin(QWidget* AParent = nullptr);

    bool SXMode() const { return FSXMode; }
    void SetSXMode(bool AValeur);
    int SXRayonCourbure() const { return FRayonCourbure; }
    void SetSXRayonCourbure(int ARayon);
    const TCouleursOnglets& Couleurs() const { return FCouleurs; }
    void SetCouleurs(const TCouleursOnglets& ACouleurs);
    // The tab under the pointer, -1 for none.
    int OngletSurvole() const { return FSurvole; }
    // The height of the tabs the skin asks for, 0 for Qt's.
    void SetHauteurOnglets(int AHauteur);
    // The state a tab is painted in.
    TEtatOnglet EtatOnglet(int AIndice) const;
    // In SXMode, the program's arrows while some tabs are out of view; nullptr otherwise.
    TFlechesOnglets* Fleches() const;
    // The first tab shown whole, and the number of tabs out of view with the strip at its start.
    int PremierOngletVisible() const;
    int NombreOngletsCaches() const;

protected:
    QSize tabSizeHint(int AIndice) const override;
    void paintEvent(QPaintEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void leaveEvent(QEvent* AEvenement) override;
    void tabLayoutChange() override;
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void ChangerSurvole(int AIndice);
    // Shows, places or removes the arrows after every change of the strip's layout.
    void EvaluerFleches();
    void Defiler(int ASens);

    bool FSXMode = true;
    int FRayonCourbure = 7;
    int FSurvole = -1;
    int FHauteurOnglets = 0;
    TCouleursOnglets FCouleurs;
    TFlechesOnglets* FFleches = nullptr;
};

} // namespace orv
