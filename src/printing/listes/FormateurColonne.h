#pragma once
// TFormateurColonne: sizes the columns of a printed list in millimetres from the texts they will
// hold, measured on the report's canvas, and fits them to the usable page width. A print screen
// measures its column texts with it before it defines its columns: each column takes the width
// of its widest text (never wider than the page), texts are broken into lines over a group of
// columns or over the whole page, and columns that together exceed the page shrink in
// proportion.
//
//   TFormateurColonne f(canevas);
//   f.Initialiser(3, police, 180);
//   f.AdapterColonneSelonChaine(0, QStringLiteral("Mathématiques"));
//   f.ReduireColonnesEnProportionnelSurPage();
//   const long double mm = f.LargeurColonne(0);

#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PoliceCanevas.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <cstdint>
#include <vector>

namespace orv {

class TCanevasImp;

// A group of columns, by index.
using TEnsembleColonnes = std::bitset<256>;

class TFormateurColonne
{
public:
    // Measures on ACanvas (not owned), at its resolution; no column, page width 0.
    explicit TFormateurColonne(TCanevasImp& ACanvas);

    // AColonnes columns of width 0, the canvas given APolice, the usable page width in
    // millimetres.
    void Initialiser(int32_t ANombreColonnes, const TPoliceCanevas& APolice, long double ALargeurPageMM);

    int32_t NombreColonnes() const { return static_cast<int32_t>(FColonnes.size()); }
    long double LargeurPageMM() const { return FLargeurPageMM; }
    long double LargeurColonne(int32_t AIndex) const;
    void SetLargeurColonne(int32_t AIndex, long double ALargeurMM);
    int32_t LargeurColonneEnPixels(int32_t AIndex) const;

    // The horizontal text margin of a cell: the width of "i" in the canvas's font.
    int32_t MargeHorizontaleEnPixels() const;
    long double GetMargeHorizontaleEnMM() const;

    // The text's width with the given styles; the canvas's styles are put back afterwards.
    long double LargeurChaineEnMM(const QString& ATexte, TFontStyles AStyles) const;

    // The column takes the width the text needs (its width and a margin on either side) unless
    // that is wider than the page: it then takes the page width and the answer is false.
    bool AdapterColonneSelonChaine(int32_t AIndex, const QString& ATexte);

    // Breaks the text into ALignes (emptied first), each at most as wide as the columns of
    // AColonnes together less the two margins; with AGarderRetours the text's own CR LF breaks
    // are kept. The number of lines; 0 when the width left is not positive.
    int32_t DecomposerTexteSurColonnes(const TEnsembleColonnes& AColonnes, const QString& ATexte,
                                       QStringList& ALignes, bool AGarderRetours, const QString& ASeparateur);
    // The same over the whole page width.
    int32_t DecomposerTextePage(const QString& ATexte, const QString& ASeparateur, QStringList& ALignes,
                                bool AGarderRetours);

    // Columns wider together than the page shrink in proportion to take exactly the page
    // width; true when the widths changed.
    bool ReduireColonnesEnProportionnelSurPage();

private:
    int32_t MillimetresEnPixels(long double AMM) const;
    long double PixelsEnMillimetres(int32_t APixels) const;
    int32_t Decomposer(const QString& ATexte, int32_t ALargeurPixels, QStringList& ALignes, bool AGarderRetours,
                       const QString& ASeparateur);

    TCanevasImp& FCanvas;
    TConvertisseurUnitesImp FConvert;
    std::vector<long double> FColonnes;
    long double FLargeurPageMM = 0;
};

} // namespace orv
