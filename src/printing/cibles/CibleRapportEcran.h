#pragma once
// The report target of the preview and of page pictures: pages of the image options' format
// (A5, A4, A3 or a custom size), laid out at the default printer's resolution when a printer is
// installed, so that the preview shows what the printer will print, else at the screen's. The
// PDF target and the web publishing derive from it. Lancer delivers nothing: the preview window
// shows the report's pages itself.
//
//   TCibleRapportEcran ecran(rapport, ImprimantesSysteme());
//   rapport.SetCibleRapport(&ecran);
//   rapport.LancerApercu();

#include "platform/rtl/Possede.h"
#include "printing/moteur/CibleRapport.h"

namespace orv {

class TOptionsCibleImage;

class TCibleRapportEcran : public TCibleRapport
{
public:
    TCibleRapportEcran(TRapport& ARapport, const IImprimantes& AImprimantes);

    TOptionsCibleImage& OptionsImage() const;
    // A printer was usable when the target was made.
    bool PrinterDisponible() const { return FPrinterDisponible; }
    // Pixels per inch of the pages: the printer's when one is usable, else the screen's.
    QSize DonnerResolution() const;

    // The document's size in screen pixels (turned in landscape unless custom) brought to the
    // pages' resolution.
    QSize DonnerTaillePage() override;
    QSize DonnerTaillePapier() override;
    void RestaurerModeImprimante() override {}
    Possede<TConvertisseurUnitesImp> CreerConvertisseur() override;
    TPageEtCanevas CreerMetafileEtCanvas() override;
    bool LireConfigurationCible() override;
    void ConfigurerCible() override;
    void OrienterCible(TPrinterOrientation AOrientation) override;
    bool Lancer() override { return false; }

protected:
    TCibleRapportEcran(TRapport& ARapport, const IImprimantes& AImprimantes, Possede<TOptionsCibleImage> AOptions);

private:
    QSize FResolutionImprimante;
    bool FPrinterDisponible = false;
};

} // namespace orv
