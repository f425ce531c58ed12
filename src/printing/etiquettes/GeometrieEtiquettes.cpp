/*
 * Works out, in tenths of a millimetre, whether a grid of labels fits the paper. Each check starts
 * from the paper less its margins, then counts n labels and the n - 1 gutters between them.
 * Counts, sizes, margins and gutters are read from the options on each call, so a change to them
 * shows in the next answer. The setters write to those same shared options, and fitting a size can
 * also change the count.
 */
#include "printing/etiquettes/GeometrieEtiquettes.h"

#include "printing/options/OptionsEtiquette.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The tolerance a total may pass the length by and still fit.
constexpr long double ToleranceAdequation = 0.01L;

// Cuts toward zero: 12.39 mm gives 123. Each margin is cut on its own before it is subtracted, so
// two margins of 0.05 mm take nothing off.
int32_t EnDixiemes(long double AMillimetres)
{
    return int32_t(std::trunc(AMillimetres * 10.0L));
}

} // namespace

TGeometrieEtiquettes::TGeometrieEtiquettes(TOptionsImprimableEtiquette& AOptions, QSize APapier10eMM)
    : FOptions(AOptions), FPapier(APapier10eMM)
{
}

int32_t TGeometrieEtiquettes::LongueurSansMarges(TSensEtiquettes ASens) const
{
    const TMarges& m = FOptions.RenduPlanche().Marges;
    if (ASens == TSensEtiquettes::Horizontal)
        return FPapier.width() - EnDixiemes(m.GaucheEnMillimetres()) - EnDixiemes(m.DroiteEnMillimetres());
    return FPapier.height() - EnDixiemes(m.HautEnMillimetres()) - EnDixiemes(m.BasEnMillimetres());
}

int32_t TGeometrieEtiquettes::Gouttiere10eMM(TSensEtiquettes ASens) const
{
    const TGouttieres& g = FOptions.RenduPlanche().Gouttieres;
    // Across, the gutter between columns (the vertical one); down, between lines.
    return int32_t(std::trunc((ASens == TSensEtiquettes::Horizontal ? g.Vertical() : g.Horizontal()) * 100.0L));
}

int32_t TGeometrieEtiquettes::LongueurDisponible(TSensEtiquettes ASens) const
{
    // Three labels with gutters of 50 on 2100 leave 2000. The result is zero or negative when the
    // gutters fill the length.
    return LongueurSansMarges(ASens) - Gouttiere10eMM(ASens) * (Nombre(ASens) - 1);
}

bool TGeometrieEtiquettes::EnAdequation(TSensEtiquettes ASens) const
{
    const int32_t longueur = LongueurSansMarges(ASens);
    // Without this test, tiny labels could pass on the tolerance although the gutters alone take
    // the whole length.
    if (LongueurDisponible(ASens) <= 0)
        return false;
    const int32_t n = Nombre(ASens);
    const long double total = (long double)(n) * Taille(ASens) + (long double)(n - 1) * Gouttiere10eMM(ASens);
    // On 2100, three labels of 706 without gutter (2118) pass and three of 708 (2124) do not.
    return total <= longueur * (1.0L + ToleranceAdequation);
}

bool TGeometrieEtiquettes::EnAdequationDansMargeErreur(TSensEtiquettes ASens) const
{
    const int32_t n = Nombre(ASens);
    return EnAdequation(ASens) && n * Taille(ASens) + (n - 1) * Gouttiere10eMM(ASens) > LongueurSansMarges(ASens);
}

int32_t TGeometrieEtiquettes::NombreQuiTient(int32_t ALongueur, int32_t ATaille, int32_t AGouttiere)
{
    // A size of zero without gutter would never make the total grow, and the loop below would not
    // end.
    if (ALongueur <= 0 || ATaille <= 0)
        return 1;
    const long double l = ALongueur;
    for (int32_t n = 1;; ++n) {
        const long double total = (long double)(n) * ATaille + (long double)(n - 1) * AGouttiere;
        // The total may lie on either side of the length: 334 on 1000 goes 334, 668, 1002 and
        // stops at 3.
        if (std::fabs(1.0L - total / l) <= ToleranceAdequation)
            return n;
        if (total > l * (1.0L + ToleranceAdequation))
            return std::max(1, n - 1);
    }
}

int32_t TGeometrieEtiquettes::Nombre(TSensEtiquettes ASens) const
{
    const TRenduPlanche& p = FOptions.RenduPlanche();
    return ASens == TSensEtiquettes::Horizontal ? p.EtiquettesParLigne() : p.EtiquettesParColonne();
}

void TGeometrieEtiquettes::SetNombre(TSensEtiquettes ASens, int32_t ANombre)
{
    TRenduPlanche& p = FOptions.RenduPlanche();
    if (ASens == TSensEtiquettes::Horizontal)
        p.SetEtiquettesParLigne(std::max(1, ANombre));
    else
        p.SetEtiquettesParColonne(std::max(1, ANombre));
}

int32_t TGeometrieEtiquettes::Taille(TSensEtiquettes ASens) const
{
    const TRenduEtiquette& e = FOptions.RenduEtiquette();
    return ASens == TSensEtiquettes::Horizontal ? e.Largeur10eMM : e.Hauteur10eMM;
}

void TGeometrieEtiquettes::SetTaille(TSensEtiquettes ASens, int32_t A10eMM)
{
    TRenduEtiquette& e = FOptions.RenduEtiquette();
    (ASens == TSensEtiquettes::Horizontal ? e.Largeur10eMM : e.Hauteur10eMM) = A10eMM;
}

bool TGeometrieEtiquettes::AjusterTaille(TSensEtiquettes ASens)
{
    // The division rounds down, so the fitted labels stay within the length: 2000 for 3 labels
    // gives 666, with 2 left over.
    const int32_t taille = LongueurDisponible(ASens) / std::max(1, Nombre(ASens));
    if (taille >= TailleMinimaleEtiquette10eMM) {
        SetTaille(ASens, taille);
        return true;
    }
    // The size is written first because the recount reads it back.
    SetTaille(ASens, TailleMinimaleEtiquette10eMM);
    RecalculerNombre(ASens);
    return false;
}

void TGeometrieEtiquettes::RecalculerNombre(TSensEtiquettes ASens)
{
    // The length still includes the gutters, since NombreQuiTient adds them for each count it
    // tries.
    SetNombre(ASens, NombreQuiTient(LongueurSansMarges(ASens), Taille(ASens), Gouttiere10eMM(ASens)));
}

long double TGeometrieEtiquettes::MargeAdmise(int ASlot, long double AMillimetres) const
{
    const TMarges& m = FOptions.RenduPlanche().Marges;
    // Slots run round the sheet, so two further on is the opposite side: 1 gives 3, and 3 gives 1.
    const long double opposee = m.GetMargeEnMillimetres((ASlot + 2) % 4);
    const long double limite = std::min(FPapier.width(), FPapier.height()) / 10.0L * 2.0L / 3.0L;
    const long double marge = std::max(0.0L, AMillimetres);
    // Only the requested margin gives way: with a limit of 140 and 50 opposite, 99 becomes 90.
    return marge + opposee > limite ? std::max(0.0L, limite - opposee) : marge;
}

bool TGeometrieEtiquettes::TailleAdmise(TSensEtiquettes ASens, int32_t A10eMM, int32_t& AMax) const
{
    // Set whatever the answer. No tolerance applies here: 2101 on 2100 is refused.
    AMax = LongueurDisponible(ASens);
    return A10eMM >= TailleMinimaleEtiquette10eMM && A10eMM <= AMax;
}

QString TGeometrieEtiquettes::TexteTotal() const
{
    const int32_t total = FOptions.RenduPlanche().Dimension();
    return total == 1 ? QStringLiteral("soit une seule étiquette") : QStringLiteral("soit un total de %1 étiquettes").arg(total);
}

} // namespace orv
