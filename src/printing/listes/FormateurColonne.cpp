/*
 * Keeps one width per column in millimetres and turns texts into widths, or into lines, by
 * measuring them on a canvas it shares with its caller. Initialiser comes first, since it sets the
 * font, the column count and the page width that the other methods work from. Widths are then set
 * or adapted to texts, and shrunk together if they exceed the page. Line breaking works in pixels,
 * so it converts the stored widths back at the canvas's resolution.
 */
#include "printing/listes/FormateurColonne.h"

#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CanevasImp.h"

#include <numeric>
#include <algorithm>

namespace orv {

namespace {

// The style bits of the canvas's font, put back however the measure ends.
class TStylesRendus
{
public:
    explicit TStylesRendus(TCanevasImp& ACanvas) : FCanvas(ACanvas), FStyles(ACanvas.Police.Style) {}
    ~TStylesRendus() { FCanvas.Police.Style = FStyles; }
    TStylesRendus(const TStylesRendus&) = delete;
    TStylesRendus& operator=(const TStylesRendus&) = delete;

private:
    TCanevasImp& FCanvas;
    TFontStyles FStyles;
};

} // namespace

TFormateurColonne::TFormateurColonne(TCanevasImp& ACanvas)
    : FCanvas(ACanvas), FConvert(QSize(ACanvas.PixelsParPouce(), ACanvas.PixelsParPouce()))
{
}

void TFormateurColonne::Initialiser(int32_t ANombreColonnes, const TPoliceCanevas& APolice,
                                    long double ALargeurPageMM)
{
    FCanvas.Police = APolice;
    // Every earlier width is dropped, and a negative count gives no column.
    FColonnes.assign(static_cast<size_t>(std::max(ANombreColonnes, 0)), 0.0L);
    FLargeurPageMM = ALargeurPageMM;
}

long double TFormateurColonne::LargeurColonne(int32_t AIndex) const
{
    // A bad index raises std::out_of_range; a negative one becomes a huge size_t and raises too.
    return FColonnes.at(static_cast<size_t>(AIndex));
}

void TFormateurColonne::SetLargeurColonne(int32_t AIndex, long double ALargeurMM)
{
    FColonnes.at(static_cast<size_t>(AIndex)) = ALargeurMM;
}

int32_t TFormateurColonne::LargeurColonneEnPixels(int32_t AIndex) const
{
    return MillimetresEnPixels(LargeurColonne(AIndex));
}

int32_t TFormateurColonne::MargeHorizontaleEnPixels() const
{
    return FCanvas.TextWidth(QStringLiteral("i"));
}

long double TFormateurColonne::GetMargeHorizontaleEnMM() const
{
    return PixelsEnMillimetres(MargeHorizontaleEnPixels());
}

long double TFormateurColonne::LargeurChaineEnMM(const QString& ATexte, TFontStyles AStyles) const
{
    TStylesRendus rendus(FCanvas);
    FCanvas.Police.Style = AStyles;
    return PixelsEnMillimetres(FCanvas.TextWidth(ATexte));
}

bool TFormateurColonne::AdapterColonneSelonChaine(int32_t AIndex, const QString& ATexte)
{
    const long double besoin = LargeurChaineEnMM(ATexte, FCanvas.Police.Style) + 2 * GetMargeHorizontaleEnMM();
    const bool tient = besoin <= FLargeurPageMM;
    // The width is replaced, not raised: a shorter text measured later narrows the column again,
    // so a column of several texts must be given its widest one.
    SetLargeurColonne(AIndex, tient ? besoin : FLargeurPageMM);
    return tient;
}

int32_t TFormateurColonne::DecomposerTexteSurColonnes(const TEnsembleColonnes& AColonnes, const QString& ATexte,
                                                      QStringList& ALignes, bool AGarderRetours,
                                                      const QString& ASeparateur)
{
    int32_t largeur = 0;
    // Bits set beyond the last column are ignored. Each column is rounded to pixels before the
    // sum, so the total can differ slightly from converting the summed millimetres.
    for (int32_t i = 0; i < NombreColonnes() && i < static_cast<int32_t>(AColonnes.size()); ++i)
        if (AColonnes.test(static_cast<size_t>(i)))
            largeur += LargeurColonneEnPixels(i);
    return Decomposer(ATexte, largeur, ALignes, AGarderRetours, ASeparateur);
}

int32_t TFormateurColonne::DecomposerTextePage(const QString& ATexte, const QString& ASeparateur,
                                               QStringList& ALignes, bool AGarderRetours)
{
    return Decomposer(ATexte, MillimetresEnPixels(FLargeurPageMM), ALignes, AGarderRetours, ASeparateur);
}

bool TFormateurColonne::ReduireColonnesEnProportionnelSurPage()
{
    const long double total = std::accumulate(FColonnes.begin(), FColonnes.end(), 0.0L);
    if (FLargeurPageMM >= total)
        return false;
    // Widths 100, 50 and 50 on a page of 160 total 200, so each is multiplied by 160 / 200 and
    // they become 80, 40 and 40.
    for (long double& largeur : FColonnes)
        largeur = largeur * FLargeurPageMM / total;
    return true;
}

int32_t TFormateurColonne::MillimetresEnPixels(long double AMM) const
{
    return FConvert.CentimetresEnPixelsX(AMM / 10);
}

long double TFormateurColonne::PixelsEnMillimetres(int32_t APixels) const
{
    return FConvert.PixelsEnMillimetresX(APixels) / 10;
}

int32_t TFormateurColonne::Decomposer(const QString& ATexte, int32_t ALargeurPixels, QStringList& ALignes,
                                      bool AGarderRetours, const QString& ASeparateur)
{
    // Emptied before the width test, so the early return leaves no lines from a previous call.
    ALignes.clear();
    const int32_t disponible = ALargeurPixels - 2 * MargeHorizontaleEnPixels();
    if (disponible <= 0)
        return 0;
    if (AGarderRetours)
        TDessinImp::DecomposerTexteAvecRetourChariot(FCanvas, ATexte, disponible, ASeparateur, &ALignes);
    else
        TDessinImp::DecomposerTexte(FCanvas, ATexte, disponible, ASeparateur, &ALignes);
    return static_cast<int32_t>(ALignes.size());
}

} // namespace orv
