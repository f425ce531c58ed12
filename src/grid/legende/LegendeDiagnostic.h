#pragma once
// TLegendeDiagnostic: the legend window of a course sheet, one at most: shown beside the sheet,
// hidden and forgotten with it. A forgotten window is freed at the next pass of the event loop,
// so that showing and hiding the legend again and again leaves no window behind. The user's
// closing of the legend is told to the sheet.
//
//   TLegendeDiagnostic legende(&fiche, base.ParametresConfiguration()->FGestionEffectifSaisi);
//   legende.ShowLegendeDiagnostic(fiche.RectEcranLegendable());
//
// Threads: the user-interface thread only.

#include "grid/legende/FicheLegende.h"
#include "platform/rtl/Possede.h"

#include <memory>
#include <QRect>

namespace orv {

class IFicheLegendable;
class TSXbsSkinData;

class TLegendeDiagnostic
{
public:
    TLegendeDiagnostic(IFicheLegendable* AFiche, bool AEffectifSaisi, TSXbsSkinData* ASkinData = nullptr,
                       const TypeCouleursLegende& ACouleurs = {});
    ~TLegendeDiagnostic();
    TLegendeDiagnostic(const TLegendeDiagnostic&) = delete;
    TLegendeDiagnostic& operator=(const TLegendeDiagnostic&) = delete;

    // Creates the window when there is none (placed beside the sheet whatever), else places it
    // when it overlaps the sheet, and shows it.
    void ShowLegendeDiagnostic(const QRect& ARectFiche);
    // Hides and forgets the window, freed at the next pass of the event loop.
    void HideLegendeDiagnostic();
    void PositionneLegendeDiagnostic(const QRect& ARectFiche, bool AForcer);

    TFicheLegende* Fiche() const { return FFiche.get(); }

private:
    void FermeeParUtilisateur();

    IFicheLegendable* FFicheLegendable;
    bool FEffectifSaisi;
    TSXbsSkinData* FSkinData;
    TypeCouleursLegende FCouleurs;
    Possede<TFicheLegende> FFiche;
};

} // namespace orv
