#pragma once
// TLibelleLegende: one label of a grid's legend band (an hour, a day or a slice), a real label
// widget on the grid so that it carries its hint, an icon and text written at 90 degrees. It
// draws nothing outside its band (FClipRect), passes pointer moves on to the grid, and, when it
// has a commit callback, opens the time editor over itself on a double-click.
//
// The hour legend ends each label where the next one starts (oFermerBas), but never before the
// end of its own text, so that an hour without label leaves the label before it whole.

#include "controls/grillemodele/TypesInfoGrille.h"

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <climits>
#include <cstdint>
#include <functional>

namespace orv {

class TSaisieHeure;

// Answers whether the text edited for the label of number AIndiceGrille is accepted.
using TypeEditLibelle = std::function<bool(int32_t AIndiceGrille, const QString& AStr)>;

// Where a label puts its text and its icon in its drawing rectangle.
struct TypePlacementTexte
{
    QRect Texte;
    // Top left of the icon; meaningless without icon.
    QPoint Icone;
};

// The placement of a single-line text of ALargeurTexte x AHauteurTexte pixels and of an icon of
// AIcone pixels (empty for none) in ARect, the text aligned by AAlignH and AAlignV, the icon at
// an edge of the rectangle or beside the text; AReserve is the room kept for icons (empty when
// none is kept).
TypePlacementTexte PlacerTexteEtIcone(const QRect& ARect, int32_t ALargeurTexte, int32_t AHauteurTexte, QSize AIcone,
                                      QSize AReserve, TypeAlignementIcone AAlignIcone, Qt::Alignment AAlignH,
                                      Qt::Alignment AAlignV);

class TLibelleLegende : public QLabel
{
public:
    // ARect and AClipRect in the grid's client coordinates; AOnEdit empty for a label that cannot
    // be edited.
    TLibelleLegende(QWidget* AGrille, TypeEditLibelle AOnEdit, QSize AReserveIcone, int32_t AMargeCellule, bool AEcrireVertical,
                    Qt::Alignment AAlignV, Qt::Alignment AAlignH, const QString& AHint, const QString& ATexte,
                    int32_t AIndiceGrille, const QRect& AClipRect, const QRect& ARect);
    ~TLibelleLegende() override;

    int32_t IndiceGrille() const { return FIndiceGrille; }
    bool EcritVertical() const { return FEcrireVertical; }
    bool EstEditable() const { return bool(FOnEdit); }
    const QString& NomIcone() const { return FNomIcone; }
    TypeAlignementIcone AlignIcone() const { return FAlignIcone; }
    QSize ReserveIcone() const { return FReserveIcone; }
    // A text-attached icon becomes an edge icon when the text is aligned on that side.
    void DeclarerIcone(const QString& ANom, TypeAlignementIcone AAlign);

    // Ends the label at AoBottom along the hours axis (its right edge when ATransposer); forced,
    // at the smaller of that edge and the end of its text. Answers whether it was ended.
    bool oFermerBas(int32_t AoBottom, bool ATransposer, bool AForcer);
    // Sizes the label to its text along the hours axis (its width when ATransposer).
    void TailleAutomatique(bool ATransposer);

    // The editor opened over the label (its caption as the time), none without commit callback.
    TSaisieHeure* Editer();
    // The commit of the edited text: the callback's answer (true without one); an accepted
    // text becomes the caption.
    bool ValiderSaisie(const QString& ATexte);

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;

private:
    QPointer<QWidget> FGrille;
    int32_t FFrontiereTexte = INT_MAX;
    int32_t FIndiceGrille;
    int32_t FMarge;
    Qt::Alignment FAlignV;
    Qt::Alignment FAlignH;
    bool FEcrireVertical;
    QRect FClipRect;
    TypeEditLibelle FOnEdit;
    QString FNomIcone;
    TypeAlignementIcone FAlignIcone = TypeAlignementIcone::cIconeGauche;
    QSize FReserveIcone;
};

} // namespace orv
