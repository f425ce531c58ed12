#pragma once
// Label sheets: the sheet (labels across and down, its margins, the gutters between labels),
// one label (its size in tenths of a millimetre, its inner margins, bold text) and the order in
// which labels are filled. They persist in the label printable's tree after the common
// printable keys.
//
//   TOptionsImprimableEtiquette options(FairePossede<TRenduEtiquette>(cible.MargesNonImprimable));
//   options.RenduPlanche().Dimension();      // 16: a 2 x 8 sheet

#include "platform/rtl/Possede.h"
#include "printing/options/Marges.h"
#include "printing/options/OptionsImprimable.h"

#include <QSize>

#include <cstdint>
#include <memory>

namespace orv {

class TProprietes;

enum class TypeOrdreParcoursEtiquette : uint8_t { opGaucheADroite, opHautEnBas };

class TRenduPlanche
{
public:
    int32_t EtiquettesParLigne() const { return FMatrice.width(); }
    int32_t EtiquettesParColonne() const { return FMatrice.height(); }
    void SetEtiquettesParLigne(int32_t AValeur) { FMatrice.setWidth(AValeur); }
    void SetEtiquettesParColonne(int32_t AValeur) { FMatrice.setHeight(AValeur); }
    // Labels on a sheet.
    int32_t Dimension() const { return FMatrice.width() * FMatrice.height(); }

    TGouttieres Gouttieres;
    TMarges Marges;

private:
    QSize FMatrice{2, 8};
};

class TRenduEtiquette
{
public:
    // The inner margins start at 0 and are raised to the printer's non-printable margins.
    explicit TRenduEtiquette(const TMarges& AMargesNonImprimable);

    int32_t Largeur10eMM = 1050;
    int32_t Hauteur10eMM = 370;
    TMarges Padding;
    bool AvecStyleBold = false;

    // Each inner margin becomes the larger of itself and the printer's, in centimetres.
    void SetMinimalPadding(const TMarges& AMargesNonImprimable);
    // Every inner margin becomes a seventh of the smaller side, then SetMinimalPadding.
    void SetPadding(const TMarges& AMargesNonImprimable);

    void LireProps(const TProprietes& AProps);
    void EcrireProps(TProprietes& AProps) const;
};

class TOptionsImprimableEtiquette : public TOptionsImprimable
{
public:
    explicit TOptionsImprimableEtiquette(Possede<TRenduEtiquette> ARenduEtiquette);

    TRenduEtiquette& RenduEtiquette() { return *FRenduEtiquette; }
    const TRenduEtiquette& RenduEtiquette() const { return *FRenduEtiquette; }
    TRenduPlanche& RenduPlanche() { return FRenduPlanche; }
    const TRenduPlanche& RenduPlanche() const { return FRenduPlanche; }
    TypeOrdreParcoursEtiquette OrdreParcours = TypeOrdreParcoursEtiquette::opGaucheADroite;

    // The printable's keys, then the sheet's, then the label's, in one tree.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;

private:
    Possede<TRenduEtiquette> FRenduEtiquette;
    TRenduPlanche FRenduPlanche;
};

} // namespace orv
