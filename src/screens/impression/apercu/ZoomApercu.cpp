/*
 * Computes zoom steps and fitted zooms, and converts the two fields between text and number,
 * without keeping any state. Typed values are read as 64-bit numbers and clamped afterwards, so an
 * excessive number ends at a bound instead of being refused.
 */
#include "screens/impression/apercu/ZoomApercu.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const QString KMotPage = QStringLiteral("Page");

std::optional<int64_t> LireEntier(const QString& ATexte)
{
    bool ok = false;
    // A number too large even for 64 bits fails here like any other unreadable text.
    const qlonglong n = ATexte.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<int64_t>(n);
}

} // namespace

int32_t BornerZoom(int64_t AZoom)
{
    return static_cast<int32_t>(std::clamp<int64_t>(AZoom, ZoomMinimum, ZoomMaximum));
}

int32_t ZoomPlus(int32_t AZoom)
{
    // Off-step values are cut at the bound: 230 gives 240, although ZoomPlusPossible(230) is false
    // because a full step no longer fits.
    return AZoom > ZoomMaximum - PasZoom ? ZoomMaximum : AZoom + PasZoom;
}

int32_t ZoomMoins(int32_t AZoom)
{
    return AZoom < ZoomMinimum + PasZoom ? ZoomMinimum : AZoom - PasZoom;
}

bool ZoomPlusPossible(int32_t AZoom)
{
    return AZoom <= ZoomMaximum - PasZoom;
}

bool ZoomMoinsPossible(int32_t AZoom)
{
    return AZoom >= ZoomMinimum + PasZoom;
}

int32_t ZoomAjuste(QSizeF ADisponibleMm, QSizeF APageMm, bool ALargeurSeule)
{
    if (APageMm.width() <= 0 || APageMm.height() <= 0)
        return ZoomTailleReelle;
    const double largeur = ADisponibleMm.width() / APageMm.width();
    const double rapport = ALargeurSeule ? largeur : std::min(largeur, ADisponibleMm.height() / APageMm.height());
    // For A4 in 262.5 x 445.5 mm the ratios are 1.25 and 1.5, so the result is 125 - 1 = 124.
    return BornerZoom(static_cast<int64_t>(std::floor(100 * rapport)) - 1);
}

std::optional<int32_t> LireZoomSaisi(const QString& ATexte)
{
    const qsizetype pourcent = ATexte.indexOf(u'%');
    const std::optional<int64_t> n = LireEntier(pourcent < 0 ? ATexte : ATexte.left(pourcent));
    if (!n)
        return std::nullopt;
    return BornerZoom(*n);
}

std::optional<int32_t> LirePageSaisie(const QString& ATexte, int32_t ANombrePages)
{
    const QString texte = ATexte.trimmed();
    const std::optional<int64_t> n = LireEntier(texte.startsWith(KMotPage) ? texte.mid(KMotPage.size()) : texte);
    if (!n)
        return std::nullopt;
    // With no pages the upper bound becomes 1, since std::clamp needs its bounds in order.
    return static_cast<int32_t>(std::clamp<int64_t>(*n, 1, std::max(1, ANombrePages)));
}

QString TextePage(int32_t APage)
{
    return KMotPage + u' ' + QString::number(APage);
}

QString TexteZoom(int32_t AZoom)
{
    return QString::number(AZoom) + u'%';
}

} // namespace orv
