#pragma once
// TRegleEditeur: a ruler of the letter editor in centimetres, across (over the editor) or down
// (on its left), following its scrolling. The page's margins are shaded; across, the current
// paragraph's indents and tab stops are marked, and a click in the text's width adds a tab stop
// of the kind chosen with the tab selector (left, centred, right) to the paragraphs selected.
//
// Threads: the user-interface thread.

#include <QColor>
#include <QTextOption>
#include <QWidget>

namespace orv {

class TEditeurCourrier;

class TRegleEditeur : public QWidget
{
public:
    TRegleEditeur(Qt::Orientation AOrientation, TEditeurCourrier* AEditeur, QWidget* AParent = nullptr);

    Qt::Orientation Orientation() const { return FOrientation; }
    // Numbers in a smaller font.
    void SetPetitsNombres(bool A);
    bool PetitsNombres() const { return FPetitsNombres; }
    void SetCouleurFond(const QColor& ACouleur);
    QColor CouleurFond() const { return FFond; }
    // From the ruler's start to the editor's viewport: the editor lies that far along.
    void SetDecalageEditeur(int APixels);

    QTextOption::TabType GenreTabulation() const { return FGenreTabulation; }
    // The next kind: left, centred, right, left.
    void ChangerGenreTabulation();
    // Adds a tab stop of the chosen kind at that place of the ruler (pixels from its start);
    // false outside the text's width.
    bool AjouterTabulation(int APosition);

    static constexpr int Epaisseur = 20;
    // The square of the tab selector at the start of the ruler across.
    static constexpr int LargeurSelecteur = 20;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;

private:
    // Document units (96 dpi) to the ruler's pixels.
    double VersRegle(double AUnites) const;

    Qt::Orientation FOrientation;
    TEditeurCourrier* FEditeur;
    bool FPetitsNombres = false;
    QColor FFond = QColor(0xFE, 0xFF, 0xE5);
    int FDecalageEditeur = 0;
    QTextOption::TabType FGenreTabulation = QTextOption::LeftTab;
};

} // namespace orv
