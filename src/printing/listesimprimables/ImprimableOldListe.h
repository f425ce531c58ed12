#pragma once
// The printable of the list screens that declare their columns as cell procedures: each page is
// a band of a fixed number of lines, the fixed lines (column titles) first, then the data rows;
// every cell is drawn by its column's procedure, after Lire has made the row current in the
// screen's own table. A screen derives its own printable:
//
//   class TImprimable : public TImprimableOldListe {
//       void DefinirColonnes() override { DefinirColonneImp(300, 0, clBlack, [this](auto&... a) { Nom(a...); }); }
//       bool Lire(int32_t APosition) override { return table.Aller(APosition); }
//   };
//   imprimable.InitSourcesListes(table.Nombre());
//
// It also offers the cell drawing those procedures use: text shortened with a mark, slanted
// text, backgrounds and fonts fit for black-and-white printing, frames, merged cells, shapes.

#include "platform/rtl/Possede.h"
#include "printing/listesimprimables/ImprimableDeListes.h"
#include "printing/plateforme/OutilsCanevas.h"
#include "printing/plateforme/PoliceCanevas.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TImprimableOldListe;

class TOptionsImprimableOldListe : public TOptionsImprimableListe
{
public:
    TOptionsImprimableOldListe();

    // Data rows a band, computed before each print.
    int32_t NombreLignesParPage = 0;
    // Fixed lines at the top of each band.
    int32_t NombreLignesFixes = 1;
    // The line height as a multiple of the standard one.
    long double GonflageHauteurLigne = 1.1L;

    int32_t HauteurLigneListe() const;
    void SetNombreLigneBande(int32_t AValeur) { NombreLignesParPage = AValeur; }
};

// Which kind of line a cell is on: a fixed line (Titre) or a data line (ContenuDansXi).
struct TMarque
{
    bool Titre = false;
    bool ContenuDansXi = false;
};

// A cell procedure: the printable, the line in the band (from 0), its kind, the canvas and the
// cell. A method of an object is a callable that holds the object.
using TOzMDrawCellProc =
    std::function<void(TImprimableOldListe& ASender, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                       const TRect& ARect)>;
// The same, also given the column's index.
using TOzMDrawCellProcIndice =
    std::function<void(TImprimableOldListe& ASender, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                       const TRect& ARect, uint32_t AIndice)>;

class TColonneOldListe : public TColonneImprimable
{
public:
    // One of the two.
    TOzMDrawCellProc ProcedureAfficheContenu;
    TOzMDrawCellProcIndice ProcedureAfficheContenuSelonIndice;
    uint32_t IndiceProcedure = 0;
};

class TColonnesImprimableOldListe : public TColonnesImprimableListe
{
public:
    using TColonnesImprimableListe::AjouterColonne;

    // Clamped so that the columns never pass the visible width.
    int32_t DixiemesMMEnPixels(long double ALargeur) const override;
    // A column drawn by the procedure, ALargeurMM tenths of a millimetre wide; its identifier is
    // the new number of columns.
    TColonneOldListe& AjouterColonne(TOzMDrawCellProc AProcedure, long double ALargeurMM);
    TColonneOldListe& AjouterColonne(TOzMDrawCellProcIndice AProcedure, uint32_t AIndiceProcedure,
                                     long double ALargeurMM);
    TColonneOldListe& GetOldColonne(int32_t ANum) const;

protected:
    Possede<TColonneImprimable> CreerColonne() const override;
};

// The only list of an older-style printable: rows, no column walk, one band a page.
class TOldListe : public TListe
{
public:
    TOldListe();

    int32_t NombreLignesAbsolu = 0;

    bool EstEpuiseVertical() const override;
    // Rows and position back to 0; the pages stay.
    void Vider() override;
    void Init(int32_t ANombreLignesAbsolu);
    TColonnesImprimableOldListe& GetColonnes() const;
};

class TImprimableOldListe : public TImprimableListe
{
public:
    explicit TImprimableOldListe(TRapport& ARapport);

    TOptionsImprimableOldListe& OptionsOldListe() const;
    // The sources emptied, then one list of ANombreLignes rows.
    void InitSourcesListes(int32_t ANombreLignes);
    // Data rows a band: the page's lines less the fixed ones; "Espace insuffisant." when no
    // data line is left.
    void CalculNombreLigneParBande();

    // ---- for DefinirColonnes: widths in tenths of a millimetre; Encadre and Couleur are kept
    // for the screens' declarations and change nothing.
    void DefinirColonneImp(long double ALargeur, uint8_t AEncadre, TColor ACouleur, TOzMDrawCellProc AProcedure);
    void DefinirColonneIndice(long double ALargeur, uint8_t AEncadre, TColor ACouleur,
                              TOzMDrawCellProcIndice AProcedure, uint32_t AIndice);
    void SupprimerColonnes();
    // The columns removed, then declared again by the screen (DefinirColonnes), when the
    // printable holds its list; nothing otherwise.
    void RedefinirColonnes();
    uint32_t RecupereNombreColonnes();

    // ---- for the cell procedures, during a band
    // Left and right edges of columns ColDeb to ColFin (from 1) of the current block.
    void FusionColonnes(TRect& ARect, int32_t ColDeb, int32_t ColFin) const;
    // Top and bottom of lines LigneDeb to LigneFin (from 0).
    void FusionLignes(TRect& ARect, int32_t LigneDeb, int32_t LigneFin) const;
    TRect GetRectangleBloc() const;
    // The block without its fixed lines.
    TRect GetRectangleContenu() const;
    uint32_t NoPageEnCourDeCreation() const;
    // Paper less the page margins, in millimetres.
    long double LargeurBande() const;
    long double HauteurBande() const;

    // ---- cell drawing
    // Background, font, the text with "." when shortened, then the chosen sides in black.
    bool ImprimerCellule(TCanevasImp& ACanvas, const TRect& ARect, const QString& AChaine, uint32_t AFormat,
                         uint8_t ACadre, TColor ACouleurFond, TFontStyles AFontStyle, TColor ACouleurFont,
                         bool AReduireChaine) const;
    // In black and white (with AGestionCouleur) every colour but black and the greys is white;
    // white is not painted.
    void AffecterFond(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor, bool AGestionCouleur) const;
    // In black and white every font colour but black, the greys and the button face is black.
    void AffecterFont(TCanevasImp& ACanvas, TColor AColor, TFontStyles AStyle) const;
    // The sides of ATrait: 8 top, 4 right, 2 bottom, 1 left.
    static void AffecterCadre(TCanevasImp& ACanvas, const TRect& ARect, uint8_t ATrait, TColor AColorPen);
    // Within the rectangle less the width of "i" on each side, on a clear background, by the
    // DT_ flags (one line unless DT_WORDBREAK), shortened with AStr when asked.
    static void AffecterChaine(TCanevasImp& ACanvas, const TRect& ARect, const QString& AText, uint32_t Format,
                               bool AReduire, const QString& AStr);
    // Turned by AAngle degrees from the rectangle's bottom: left (0), right (2) or middle.
    static void AffecterChaineAvecAngle(TCanevasImp& ACanvas, const TRect& ARect, const QString& AText,
                                        double AAngle, uint32_t AFormat);
    // Written, then the rectangle's top moves down by AHauteur or the text's height, the larger
    // (by nothing when AHauteur is negative).
    static void EcrireChaineDansBloc(TCanevasImp& ACanvas, TRect& ARect, const QString& Text, uint32_t Format,
                                     int32_t AHauteur);
    // Shortened, the mark appended, until it fits ALargeur (the rectangle's width when 0) less
    // twice the width of "i"; emptied when no room is left. Whether it was shortened.
    static bool ReduireChaine(QString& Chaine, TCanevasImp& ACanvas, const TRect& ARect,
                              const QString& StrAAjouterSiDepassement, int32_t ALargeur = 0);
    // The font lowered a point at a time while the text is too wide and the size not below the
    // minimum; then shortened when asked and still too wide.
    static bool DiminuerTailleChaine(TCanevasImp& ACanvas, QString& Chaine, const TRect& ARect,
                                     int32_t ATailleMinimale, bool AReduire, const QString& StrAAjouterSiDepassement);
    static bool DiminuerTailleChaine(TCanevasImp& ACanvas, const QString& Chaine, int32_t ALargeur,
                                     int32_t ATailleMinimale);
    static bool DiminuerHauteurChaine(TCanevasImp& ACanvas, const QString& AChaine, int32_t AHauteur,
                                      int32_t ATailleMinimale);
    // A band slanted by AAngle degrees, ACoeffHauteur of the rectangle's height, on its bottom.
    static void AffecterParallelogrammeAuCanvas(TCanevasImp& ACanvas, const TRect& ARect, double ACoeffHauteur,
                                                double AAngle, TColor AColor);
    // The centred square of the rectangle, its side ARapport of the smaller edge.
    static TRect CreationCarreImage(const TRect& ARect, double ARapport);
    // The part of the rectangle the picture fills with its proportions kept, centred.
    static TRect CreationRectangleLimiteImage(TCanevasImp& ACanvas, const TRect& ARect, const QImage* AImage);
    // Diagonal lines every Pas pixels, Taille pixels thick.
    static void AffecterRayure(TCanevasImp& ACanvas, const TRect& ARect, int32_t Pas, int32_t Taille);

    // ---- what the report asks
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    // The walk from the list, the fonts propagated; "Aucune donnée à imprimer !" without rows.
    void DebuterImpression() override;
    void InitialiserParcours() override;
    void Avancer() override;

protected:
    // The screen declares its columns (DefinirColonneImp, DefinirColonneIndice).
    virtual void DefinirColonnes() = 0;
    // Row APosition (from 1) becomes current in the screen's table.
    virtual bool Lire(int32_t APosition) = 0;

private:
    TOldListe& ListeOld();
    const TBlocImpression& BlocExige() const;

    TBlocImpression* FBloc = nullptr;
};

} // namespace orv
