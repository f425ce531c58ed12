/*
 * Gives the report pages recorded in memory for the screen, measured at the default printer's
 * resolution when there is one and at the screen's otherwise. The constructor asks for the printer
 * once and keeps the answer, on which the page size, the converter and the recorded page all rely,
 * so they agree with each other. Pixel sizes follow the report's orientation, while the paper size
 * is handed to the report in millimetres.
 */
#include "printing/cibles/CibleRapportEcran.h"

#include "platform/rtl/Possede.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include <cmath>
#include <exception>

namespace orv {

namespace {

// v × ANumerateur ÷ ADenominateur to the nearest integer, halves away from 0.
int32_t MultiplierDiviser(int32_t AValeur, int32_t ANumerateur, int32_t ADenominateur)
{
    if (ADenominateur == 0)
        return AValeur;
    // The product is taken in 64 bits because it can exceed 32. For example 794 × 600 ÷ 96 is
    // 4962.5 and gives 4963.
    return int32_t(std::llround(double(int64_t(AValeur) * ANumerateur) / ADenominateur));
}

} // namespace

TCibleRapportEcran::TCibleRapportEcran(TRapport& ARapport, const IImprimantes& AImprimantes)
    : TCibleRapportEcran(ARapport, AImprimantes, FairePossede<TOptionsCibleImage>())
{
}

TCibleRapportEcran::TCibleRapportEcran(TRapport& ARapport, const IImprimantes& AImprimantes,
                                       Possede<TOptionsCibleImage> AOptions)
    : TCibleRapport(ARapport, std::move(AOptions))
{
    // A printer that cannot be asked is no printer: the pages then take the screen's resolution.
    try {
        // A resolution that is zero or negative in either direction counts as no printer, since
        // page sizes are scaled by it.
        if (!AImprimantes.NomsImprimantes().isEmpty())
            if (const std::optional<TInfosImprimante> infos = AImprimantes.ImprimanteParDefaut())
                if (infos->PixelsParPouce.width() > 0 && infos->PixelsParPouce.height() > 0) {
                    FResolutionImprimante = infos->PixelsParPouce;
                    FPrinterDisponible = true;
                }
    } catch (const std::exception&) {
        FPrinterDisponible = false;
    }
}

TOptionsCibleImage& TCibleRapportEcran::OptionsImage() const
{
    // The cast is unchecked and relies on both constructors passing TOptionsCibleImage.
    return static_cast<TOptionsCibleImage&>(Options());
}

QSize TCibleRapportEcran::DonnerResolution() const
{
    return FPrinterDisponible ? FResolutionImprimante : TConvertisseurUnitesImp().PixelsPerInchScreenConverti();
}

QSize TCibleRapportEcran::DonnerTaillePage()
{
    // The document size is in screen pixels. A 794 × 1123 page in landscape becomes 1123 × 794,
    // then 7019 × 4963 for a 600 dpi printer and a 96 dpi screen. A custom format is not turned:
    // its width and height are used as entered.
    const TRenduImage& rendu = OptionsImage().RenduImage;
    QSize taille = rendu.TailleDocumentPixel();
    if (rendu.FormatDocument != TypeFormatDocument::impPersonnalise &&
        Rapport().Options().Orientation == TPrinterOrientation::poLandscape)
        taille.transpose();
    const QSize ecran = TConvertisseurUnitesImp().PixelsPerInchScreenConverti();
    const QSize cible = DonnerResolution();
    return QSize(MultiplierDiviser(taille.width(), cible.width(), ecran.width()),
                 MultiplierDiviser(taille.height(), cible.height(), ecran.height()));
}

QSize TCibleRapportEcran::DonnerTaillePapier()
{
    const QSize taille = DonnerTaillePage();
    // Asking for the paper size also sets the report's page size, to the same value.
    Rapport().SetTaillePage(taille);
    return taille;
}

Possede<TConvertisseurUnitesImp> TCibleRapportEcran::CreerConvertisseur()
{
    return FPrinterDisponible ? FairePossede<TConvertisseurUnitesImp>(FResolutionImprimante)
                              : FairePossede<TConvertisseurUnitesImp>();
}

TPageEtCanevas TCibleRapportEcran::CreerMetafileEtCanvas()
{
    TPageEtCanevas r;
    // The page is made first because the canvas is built on it.
    r.Page = FairePossede<TPageEnregistree>(DonnerTaillePage(), DonnerResolution().height());
    r.Canevas = FairePossede<TCanevasImp>(*r.Page);
    return r;
}

bool TCibleRapportEcran::LireConfigurationCible()
{
    ConfigurerCible();
    return false;
}

void TCibleRapportEcran::ConfigurerCible()
{
    Rapport().SetTaillePapier(OptionsImage().RenduImage.TailleDocumentMM());
}

void TCibleRapportEcran::OrienterCible(TPrinterOrientation AOrientation)
{
    (void)AOrientation;
    // The report puts width and height in the orientation's order.
    Rapport().SetTaillePapier(OptionsImage().RenduImage.TailleDocumentMM());
}

} // namespace orv
