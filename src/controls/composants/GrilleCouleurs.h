#pragma once
// TGrilleCouleurs: a grid of colour cells of the colour dialog (the base colours, or the custom
// colours of which only the first Nombre() are in use). A click on a cell in use selects it and
// hands its colour to OnChoix.

#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace orv {

class TGrilleCouleurs : public QWidget
{
public:
    TGrilleCouleurs(QWidget* AParent, int ALignes, int AColonnes);

    // Colours as the program stores them (red in the low byte).
    const QList<int32_t>& Couleurs() const { return FCouleurs; }
    int Nombre() const { return FNombre; }
    // The cells take AColeurs (completed with white); ANombre of them are in use.
    void SetCouleurs(const QList<int32_t>& ACouleurs, int ANombre);
    // Puts a colour in the next free cell; a full grid drops its oldest colour.
    void Ajouter(int32_t ACouleur);
    // Selects the first cell in use holding the colour (none when no cell holds it).
    void Selectionner(int32_t ACouleur);
    int Selection() const { return FSelection; }
    QRect Cellule(int AIndex) const;

    std::function<void(int32_t ACouleur)> OnChoix;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;

private:
    int FLignes;
    int FColonnes;
    QList<int32_t> FCouleurs;
    int FNombre = 0;
    int FSelection = -1;
};

} // namespace orv
