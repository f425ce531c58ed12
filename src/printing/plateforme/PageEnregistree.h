#pragma once
// A printed page recorded once and replayed anywhere: the drawing operations of the page, in
// device pixels of the reference device it was drawn for, kept in order and played onto any
// painter (a picture, a PDF writer, a printer, a preview) at a scale. A recording canvas
// (TCanevasImp) fills it; tests read the operations back instead of pixels.
//
//   TPageEnregistree page(QSize(4960, 7016), 600);      // A4 at 600 pixels per inch
//   TCanevasImp canevas(page);
//   canevas.TextOut(600, 600, "Emploi du temps");
//   QImage image(827, 1169, QImage::Format_RGB32);      // the same page at 100 pixels per inch
//   QPainter p(&image);
//   page.Rejouer(p, 100.0 / 600.0);
//
// Each note below describes one library or family; it moves, shortened, to the comment block at the
// top of that library's main header, and leaves this file.
//
// `printing/` is the floor of the print engine, below the screens: it reads the base and every
// floor below it but no screen, so that any screen, the program and the print dialogs can print.
// Its platform library (`printing/plateforme`) records pages and reaches the printers, its drawing
// library (`printing/dessin`) draws on them; the list printing (`printing/listes`) and the print
// dialogs stand above them on the same floor as long as they need no screen, and a print dialog
// that does goes with the screens that open it.
//
// `mail/` is the floor of mail delivery, between the print engine (whose e-mail target mails its
// pages) and the screens: it knows no widget and opens no dialog.

#include "printing/plateforme/OutilsCanevas.h"
#include "printing/plateforme/PoliceCanevas.h"
#include "printing/plateforme/Rect.h"
#include "printing/plateforme/TamponsOperationsPage.h"

#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QSize>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <variant>
#include <vector>

class QPainter;

namespace orv {

struct TOpLigne
{
    QPoint De;
    QPoint A;
    TStylo Stylo;
};
// Outlined with the pen, filled with the brush (right and bottom edges outside).
struct TOpRectangle
{
    TRect Rect;
    TStylo Stylo;
    TPinceau Pinceau;
};
// Filled with a colour, no outline.
struct TOpRemplissage
{
    TRect Rect;
    TColor Couleur = clWhite;
};
struct TOpPolygone
{
    QPolygon Points;
    TStylo Stylo;
    TPinceau Pinceau;
};
struct TOpEllipse
{
    TRect Rect;
    TStylo Stylo;
    TPinceau Pinceau;
};
// A run of text whose cell's top-left corner is at Origine, turned by Angle (tenths of a degree,
// counterclockwise) about it; its measures are the recording canvas's, so that every device
// places it alike.
struct TOpTexte
{
    QPoint Origine;
    QString Texte;
    QString Famille;
    int32_t TaillePixels = 0;
    TFontStyles Style = 0;
    TColor Couleur = clBlack;
    int32_t Angle = 0;
    // The colour of the cell behind the text, clNone for a transparent background.
    TColor Fond = clNone;
    double Ascendante = 0;
    int32_t Largeur = 0;
    int32_t HauteurCellule = 0;
    // The text is cut at this rectangle when AvecClip.
    bool AvecClip = false;
    TRect Clip;
};
// A picture stretched into the rectangle.
struct TOpImage
{
    TRect Rect;
    QImage Image;
};
// From here on, drawing is clipped to the rectangle (Actif) or no longer clipped.
struct TOpClip
{
    bool Actif = false;
    TRect Rect;
};
// From here on, page coordinates go through this transformation (the identity puts them back).
struct TOpTransformation
{
    QTransform Transformation;
};

using TOperationPage = std::variant<TOpLigne, TOpRectangle, TOpRemplissage, TOpPolygone, TOpEllipse, TOpTexte,
                                    TOpImage, TOpClip, TOpTransformation>;
// A page's operations, their buffers drawn from the thread's pool (TamponsOperationsPage.h).
using TOperationsPage = std::vector<TOperationPage, TAllocateurOperations<TOperationPage>>;

class TPageEnregistree
{
public:
    // ATaille: the page in pixels of the reference device; APixelsParPouce: its resolution.
    TPageEnregistree(QSize ATaille, int32_t APixelsParPouce);

    QSize Taille() const { return FTaille; }
    int32_t PixelsParPouce() const { return FPixelsParPouce; }

    void Ajouter(TOperationPage AOperation) { FOperations.push_back(std::move(AOperation)); }
    // Appends another page's operations drawn with its top-left corner at AOrigine, as a
    // picture is stamped: its transformations are moved by the origin, and clipping and
    // transformation are back to none afterwards. (A sheet carrying several copies of a page
    // for cutting is made so.)
    void Inclure(const TPageEnregistree& ASource, QPoint AOrigine);
    const TOperationsPage& Operations() const { return FOperations; }
    void Vider() { FOperations.clear(); }
    // Only the first ANombre operations kept (a part of the page drawn again replaces its
    // earlier attempt).
    void Tronquer(size_t ANombre)
    {
        if (ANombre < FOperations.size())
            FOperations.resize(ANombre);
    }

    // Plays the page onto the painter, every coordinate multiplied by AEchelle (the target's
    // resolution over the reference's) and then by the painter's own transformation. The
    // painter's state is the same afterwards.
    void Rejouer(QPainter& APeintre, double AEchelle) const;

private:
    QSize FTaille;
    int32_t FPixelsParPouce;
    TOperationsPage FOperations;
};

} // namespace orv
