#pragma once
// TFicheAffichageGrillePlanningRessource: the display form of the resource planning of the
// teachers', classes' and rooms' tabs ("PLANNINGRESSNG"): a panel filling the display with one
// resource planning frame. Each refresh shows the resources selected in the current list (each
// once, in the list's order) over the user's display weeks, narrows the course sheet to their
// courses in those weeks and selects them in the grids. The per-day or per-week view and the day
// tab are kept in the user's settings when the form goes and shown again when it is made.
//
//   TFicheAffichageGrillePlanningRessource::Enregistrer(registre, [] { return monde; });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/planning/cadres/FicheAffichageEnsembleGrille.h"
#include "platform/rtl/Possede.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class IMondePlannings;
class TFrameEnsembleGrille;
class TFrameGrillePlanningRessource;
class TInfoCommuneGrilleCours;
enum class TypeFrameRadioBouton : uint8_t;
struct TypeRessourceEx;

// The widths the planning displays ask for, by screen-size class (640×480 to the largest).
struct TReglagesAffichagePlannings
{
    TLargeursNecessaires LargeursNecessaires{400, 540, 700, 850, 950, 1050, 1300};
};

// The resources in their order, each once.
std::vector<TypeRessourceEx> RessourcesSansDoublon(const std::vector<TypeRessourceEx>& ARessources);
// The planning's shared information over the world's base, settings and marker subscribers.
Possede<TInfoCommuneGrilleCours> CreerInfoCommunePlanning(IMondePlannings& AMonde);
// The user's stored view: -1 for the week, otherwise the day tab.
void AppliquerVueStockee(TFrameGrillePlanningRessource& AFrame, int32_t AVue);
int32_t VueAStocker(const TFrameGrillePlanningRessource& AFrame);

class TFicheAffichageGrillePlanningRessource : public TFicheAffichageEnsembleGrille,
                                               public TEcranSurMonde<TFicheAffichageGrillePlanningRessource, IMondePlannings>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrillePlanningRessource";
    // The world at the time a display opens the form; null leaves the registry's placeholder.

    // AMonde outlives the form.
    TFicheAffichageGrillePlanningRessource(QWidget* AProprietaire, IMondePlannings& AMonde,
                                           const TReglagesAffichagePlannings& AReglages = {});
    ~TFicheAffichageGrillePlanningRessource() override;

    TFrameGrillePlanningRessource* Frame() const { return FFrameGrille; }
    TypeFrameRadioBouton GetBoutonCheck() const;
    // The tag of the grid of the current tab (a day, -1 for the week).
    int32_t GetTagGrille() const;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    IMondePlannings& FMonde;
    TFrameGrillePlanningRessource* FFrameGrille = nullptr;
};

} // namespace orv
