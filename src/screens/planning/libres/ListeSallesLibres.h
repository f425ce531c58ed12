#pragma once
// The room list of the free-room screen: a title row, one row per room free at the chosen place
// (tick, name, access, capacity, and its free weeks painted across the year), and below them the
// cumulative row of the weeks the course already has and the ticked rooms add. The weeks are
// drawn in the rows rather than edited per row, so that hundreds of rooms scroll at once.
//
// Threads: the user-interface thread only.

#include "screens/planning/libres/ResultatSallesLibres.h"

#include <QWidget>

#include <functional>

class QScrollBar;

namespace orv {

class TSXSkinCustomDomaine;

class TListeSallesLibres : public QWidget
{
public:
    using TFonctionLigne = std::function<bool(uint32_t ARang, TResultatSallesLibres::TLigne& ALigne)>;

    TListeSallesLibres(QWidget* AParent, const TReglagesEcranSallesLibres& AReglages);

    // The rows to show (0 empties the list); keeps the scroll position when it still fits.
    void DefinirNombreLignes(uint32_t ANombre);
    uint32_t NombreLignes() const { return FNombreLignes; }
    // The cumulative row: its weeks and its 52-character text.
    void DefinirCumul(const TypeDomaine& ASemaines, const QString& ATexte);
    // The rows shown at once, and the first one (from 1).
    int32_t LignesVisibles() const;
    uint32_t PremiereLigneVisible() const;
    void DefilerVers(uint32_t ARang);
    // The rectangle of row ARang (from 1) in the widget; empty when it is not visible.
    QRect RectangleLigne(uint32_t ARang) const;
    // The left edge of the weeks column, and the strip of week ASemaine within a row's rectangle.
    int32_t GaucheSemaines() const;
    QRect RectangleSemaine(const QRect& ALigne, uint32_t ASemaine) const;
    QRect RectangleCumul() const;

    // The week editor over a ticked room's row, where the user narrows the weeks taken in the
    // room; one at most, hidden when the list scrolls or changes.
    void EditerSemaines(uint32_t ARang);
    void MasquerEditeur();
    TSXSkinCustomDomaine* Editeur() const { return FEditeur; }
    uint32_t RangEdite() const { return FRangEdite; }

    TFonctionLigne Ligne;
    // A click on the left columns of a row.
    std::function<void(uint32_t ARang)> SurClic;
    // The weeks taken in a room changed in the editor.
    std::function<void()> SurModificationSemaines;
    // The hint of week ASemaine (from 1) over the cumulative row and in the room's week editor.
    std::function<QString(uint32_t ASemaine)> HintSemaine;
    // The hint at a point of the list: a week of the cumulative row's; empty elsewhere.
    QString HintEn(const QPoint& APoint) const;

protected:
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void PeindreLigne(QPainter& APeintre, const QRect& ARect, const TResultatSallesLibres::TLigne& ALigne);
    void PeindreSemaines(QPainter& APeintre, const QRect& ARect, const TypeDomaine& ASemaines, const QColor& ACouleur,
                         const QString& ATexte);
    void AjusterAscenseur();

    const TReglagesEcranSallesLibres& FReglages;
    QScrollBar* FAscenseur;
    TSXSkinCustomDomaine* FEditeur = nullptr;
    uint32_t FRangEdite = 0;
    uint32_t FNombreLignes = 0;
    TypeDomaine FSemainesCumul;
    QString FTexteCumul;
};

} // namespace orv
