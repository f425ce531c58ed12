/*
 * Keeps the settings of a label sheet and moves them to and from a property tree. The options
 * object owns one label and holds the sheet by value; reading and writing run the base class
 * first, then the sheet, then hand the same tree to the label, whose keys sit at the top level.
 * Reading overlays the current values: an absent key changes nothing, and a wrongly typed one
 * throws, leaving what was already read in place.
 */
#include "printing/options/OptionsEtiquette.h"

#include "platform/rtl/Possede.h"
#include "printing/options/ProprietesOptions.h"

#include <algorithm>

namespace orv {

namespace {

// The four lengths of a margin set under a sub-tree, in the stored order.
void LireQuatreMarges(const TProprietes& AProps, const QString& APrefixe, TMarges& AMarges)
{
    // The margins are reached through getters and setters, so each value goes through a local that
    // starts from the current margin. When the key is absent the setter puts the same number back.
    // Only the numbers are read, in whatever unit AMarges already has.
    long double v = AMarges.Haut();
    LireOptionImp(AProps, CleOptionImp(APrefixe, "Haut"), v);
    AMarges.SetHaut(v);
    v = AMarges.Bas();
    LireOptionImp(AProps, CleOptionImp(APrefixe, "Bas"), v);
    AMarges.SetBas(v);
    v = AMarges.Gauche();
    LireOptionImp(AProps, CleOptionImp(APrefixe, "Gauche"), v);
    AMarges.SetGauche(v);
    v = AMarges.Droite();
    LireOptionImp(AProps, CleOptionImp(APrefixe, "Droite"), v);
    AMarges.SetDroite(v);
}

// Creates the sub-tree, then writes the numbers under the keys LireQuatreMarges reads. The unit is
// not stored, so both sides must hold the margins in the same one.
void EcrireQuatreMarges(TProprietes& AProps, const QString& APrefixe, const TMarges& AMarges)
{
    CreerSousArbreImp(AProps, APrefixe);
    EcrireOptionImp(AProps, CleOptionImp(APrefixe, "Haut"), AMarges.Haut());
    EcrireOptionImp(AProps, CleOptionImp(APrefixe, "Bas"), AMarges.Bas());
    EcrireOptionImp(AProps, CleOptionImp(APrefixe, "Gauche"), AMarges.Gauche());
    EcrireOptionImp(AProps, CleOptionImp(APrefixe, "Droite"), AMarges.Droite());
}

} // namespace

TRenduEtiquette::TRenduEtiquette(const TMarges& AMargesNonImprimable)
{
    SetMinimalPadding(AMargesNonImprimable);
}

void TRenduEtiquette::SetMinimalPadding(const TMarges& AMargesNonImprimable)
{
    // The copy keeps the old unit along with the old numbers. Once Padding.Unite changes, the
    // numbers still in Padding would be taken for centimetres, so the comparison reads from the
    // copy.
    const TMarges interieures = Padding;
    Padding.Unite = TypeUniteImp::impCentimetre;
    // Both sides are compared in millimetres, and dividing by 10 gives centimetres: 0.3 cm against
    // a printer margin of 0.42 cm is max(3, 4.2) / 10 = 0.42.
    for (int slot = 0; slot < 4; ++slot)
        Padding.SetMarge(slot, std::max(interieures.GetMargeEnMillimetres(slot),
                                        AMargesNonImprimable.GetMargeEnMillimetres(slot)) /
                                   10);
}

void TRenduEtiquette::SetPadding(const TMarges& AMargesNonImprimable)
{
    // Tenths of a millimetre divided by 100 are centimetres. The default 1050 x 370 label gives
    // 370 / 100 / 7, about 0.529 cm; the long double divisor avoids integer division.
    const long double septieme = std::min(Largeur10eMM, Hauteur10eMM) / 100.0L / 7;
    Padding.Unite = TypeUniteImp::impCentimetre;
    for (int slot = 0; slot < 4; ++slot)
        Padding.SetMarge(slot, septieme);
    // Must come last: the loop has just overwritten the four margins, and a printer margin wider
    // than the seventh still has to win.
    SetMinimalPadding(AMargesNonImprimable);
}

void TRenduEtiquette::LireProps(const TProprietes& AProps)
{
    LireOptionImp(AProps, QStringLiteral("Largeur"), Largeur10eMM);
    LireOptionImp(AProps, QStringLiteral("Hauteur"), Hauteur10eMM);
    LireQuatreMarges(AProps, QStringLiteral("Padding"), Padding);
    LireOptionImp(AProps, QStringLiteral("AvecStyleBold"), AvecStyleBold);
}

void TRenduEtiquette::EcrireProps(TProprietes& AProps) const
{
    EcrireOptionImp(AProps, QStringLiteral("Largeur"), Largeur10eMM);
    EcrireOptionImp(AProps, QStringLiteral("Hauteur"), Hauteur10eMM);
    EcrireQuatreMarges(AProps, QStringLiteral("Padding"), Padding);
    EcrireOptionImp(AProps, QStringLiteral("AvecStyleBold"), AvecStyleBold);
}

// Takes over the label. The accessors, LireProps and EcrireProps dereference it without a test, so
// it must not be null.
TOptionsImprimableEtiquette::TOptionsImprimableEtiquette(Possede<TRenduEtiquette> ARenduEtiquette)
    : FRenduEtiquette(std::move(ARenduEtiquette))
{
}

void TOptionsImprimableEtiquette::LireProps(const TProprietes& AProps)
{
    TOptionsImprimable::LireProps(AProps);
    LireOrdinalImp(AProps, QStringLiteral("OrdreParcours"), OrdreParcours, TypeOrdreParcoursEtiquette::opHautEnBas);
    // The sheet exposes its counts only through getters and setters, hence the locals seeded with
    // the present counts. Each count is stored before the next key is read.
    int32_t x = FRenduPlanche.EtiquettesParLigne();
    LireOptionImp(AProps, QStringLiteral("RenduPlanche.NombreEtiquettesX"), x);
    FRenduPlanche.SetEtiquettesParLigne(x);
    int32_t y = FRenduPlanche.EtiquettesParColonne();
    LireOptionImp(AProps, QStringLiteral("RenduPlanche.NombreEtiquettesY"), y);
    FRenduPlanche.SetEtiquettesParColonne(y);
    LireQuatreMarges(AProps, QStringLiteral("RenduPlanche.Marges"), FRenduPlanche.Marges);
    long double g = FRenduPlanche.Gouttieres.Horizontal();
    LireOptionImp(AProps, QStringLiteral("RenduPlanche.Gouttieres.Horizontal"), g);
    FRenduPlanche.Gouttieres.SetHorizontal(g);
    g = FRenduPlanche.Gouttieres.Vertical();
    LireOptionImp(AProps, QStringLiteral("RenduPlanche.Gouttieres.Vertical"), g);
    FRenduPlanche.Gouttieres.SetVertical(g);
    FRenduEtiquette->LireProps(AProps);
}

void TOptionsImprimableEtiquette::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimable::EcrireProps(AProps);
    EcrireOrdinalImp(AProps, QStringLiteral("OrdreParcours"), OrdreParcours);
    // The parent sub-tree is created before its values and before its own sub-trees, Marges and
    // Gouttieres.
    CreerSousArbreImp(AProps, QStringLiteral("RenduPlanche"));
    EcrireOptionImp(AProps, QStringLiteral("RenduPlanche.NombreEtiquettesX"), FRenduPlanche.EtiquettesParLigne());
    EcrireOptionImp(AProps, QStringLiteral("RenduPlanche.NombreEtiquettesY"), FRenduPlanche.EtiquettesParColonne());
    EcrireQuatreMarges(AProps, QStringLiteral("RenduPlanche.Marges"), FRenduPlanche.Marges);
    CreerSousArbreImp(AProps, QStringLiteral("RenduPlanche.Gouttieres"));
    EcrireOptionImp(AProps, QStringLiteral("RenduPlanche.Gouttieres.Horizontal"), FRenduPlanche.Gouttieres.Horizontal());
    EcrireOptionImp(AProps, QStringLiteral("RenduPlanche.Gouttieres.Vertical"), FRenduPlanche.Gouttieres.Vertical());
    FRenduEtiquette->EcrireProps(AProps);
}

} // namespace orv
