#pragma once
// What the week edits of the course screens ask beyond the operations' context, as the program
// answers it: the rows of the main window's week-set panel, the place a grid's dragged course is
// over as the panel was told it, the panel's reload from the course sheet, the connected user's
// room right and display weeks, the course sheet window's selected rubrics and visibility, the
// current display, the resources marked for their occupation figures and the extraction refresh
// after a change of display weeks.
//
// Threads: the user-interface thread only.

#include "editing/semaines/MondeSemainesCours.h"
#include "editing/semaines/LignesObjetDomaine.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"

namespace orv {

class TActualisationExtractionProgramme;
class TBaseXiOV;
class TGestionFicheCours;
class TObjetDomaineOV;

class TMondeSemainesCoursProgramme : public IMondeSemainesCours
{
public:
    // ABase answers the open base (null between bases); AActualisation outlives this object;
    // AObjetDomaine answers the main window's week panel object (empty or null: no main window).
    TMondeSemainesCoursProgramme(std::function<TBaseXiOV*()> ABase, TActualisationExtractionProgramme& AActualisation,
                                 TSourceObjetDomainePrincipal AObjetDomaine)
        : FBase(std::move(ABase)), FActualisation(AActualisation), FObjetDomainePrincipal(std::move(AObjetDomaine))
    {
    }

    int32_t RangLigne(uint8_t AGenre) const override { return Lignes().RangLigne(AGenre); }
    bool LireLigne(int32_t ARang, TypeEtatLigneDomaine& AEtat) const override { return Lignes().LireLigne(ARang, AEtat); }
    void DefinirValeurLigne(int32_t ARang, int32_t AValeur) override { Lignes().DefinirValeurLigne(ARang, AValeur); }
    void DefinirDomaineLigne(int32_t ARang, const TypeDomaine& ADomaine) override
    {
        Lignes().DefinirDomaineLigne(ARang, ADomaine);
    }
    // The program's course sheet window (not owned; null: no rubric selected, not shown).
    void DefinirFicheCours(TGestionFicheCours* AFiche) { FFicheCours = AFiche; }
    // The main window's week panel (not owned; null: no drag followed, no reload asked).
    void DefinirObjetDomaine(TObjetDomaineOV* AObjet) { FObjetDomaine = AObjet; }

    uint32_t PlaceDrag() const override;
    void ForcerMiseAJourDomaines() override;

    bool DroitAccesSallesDesCoursProteges() const override;
    void DefinirDomaineAffichage(const TypeDomaine& ADomaine) override;
    std::vector<uint32_t> RubriquesSelectionnees() const override;
    bool FenetreFicheCoursVisible() const override;
    bool EstAffichagePlanningHebdo() const override;
    bool EstAffichageGrilleEmploiDuTemps() const override;
    void MarquerRessourcesAActualiser() override;
    void ActualiserExtractionApresChangementDomaine(const QString& ATitrePatience) override;

private:
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }
    // The rows of the main window's panel; while there is no main window, of an object without
    // a panel (no row).
    TLignesObjetDomaine Lignes() const;

    std::function<TBaseXiOV*()> FBase;
    TActualisationExtractionProgramme& FActualisation;
    TSourceObjetDomainePrincipal FObjetDomainePrincipal;
    TObjetDomainePrincipal FSansFenetre;
    TGestionFicheCours* FFicheCours = nullptr;
    TObjetDomaineOV* FObjetDomaine = nullptr;
};

} // namespace orv
