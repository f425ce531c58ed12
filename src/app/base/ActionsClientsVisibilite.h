#pragma once
// TActionsClientsVisibilite: what the table changes of the open base do to the connected user's
// visibility. An article created during the session gets its visibility record from its owner,
// as the articles of the base got theirs when the settings were read, and loses it before it is
// deleted: without a record a new subject, student, cursus or resource would be hidden as soon
// as data filtering is on. The default calendar is made visible, a new link between two rooms
// gets its visualisable flag, and the current calendar and the filter flag are the user's
// settings.
//
// A course created or changed (or whose resources changed) gets its visualisable flag
// recomputed with its family, so that under data filtering it shows as soon as one of its
// resources or its subject is visible, without waiting for the next full recompute.
//
// A course created or changed gets its "in the display weeks" flag recomputed: the calculation
// window and the extraction count courses through the index on that stored flag, so a new
// course would otherwise stay out of them until the display weeks change. The other display
// data (resource marks, occupation rates) are the lists' and the grids' own, recomputed when
// they are drawn: here they do nothing. The translated labels are rewritten by the label step
// the program hands in.
//
//   TActionsClientsVisibilite actions([] { return netBaseDeRang0; });
//   environnement.ActionsClients = &actions;   // outlives every base made with it
//
// Threads: the thread of the base.

#include "app/base/ActionsClientsGraphiques.h"

#include <functional>

namespace orv {

class TSupNetBaseUtilisateur;

class TActionsClientsVisibilite : public TActionsAffichageMuettes
{
public:
    // ANet: the base object whose tables are followed (none between bases: nothing is done).
    explicit TActionsClientsVisibilite(std::function<TSupNetBaseUtilisateur*()> ANet) : FNet(std::move(ANet)) {}

    void AjouterVisibilite(TypeElementVisibilite AGenre, uint32_t ANumero) override;
    void SupprimerVisibilite(TypeElementVisibilite AGenre, uint32_t ANumero) override;
    void RendreCalendrierVisible(uint32_t ACalendrier) override;
    void MettreAJourVisibiliteRelationRessources(uint32_t ARelation, bool AFiltrageDonneesActif) override;
    void MettreAJourVisualisableCours(uint32_t ACours) override;
    void MettreAJourDansDomaineCours(uint32_t ACours) override;

    bool FiltrageDonneesActif() override;
    uint32_t NumeroCalendrierCourant() override;
    void SetNumeroCalendrierCourant(uint32_t ACalendrier) override;

    // The label step run after each stored change of the base's customised words (nothing
    // until the program hands it).
    void DefinirAppliquerTraduction(std::function<void()> AAppliquer) { FAppliquerTraduction = std::move(AAppliquer); }
    void AppliquerModificationTraduction() override
    {
        if (FAppliquerTraduction)
            FAppliquerTraduction();
    }

private:
    std::function<TSupNetBaseUtilisateur*()> FNet;
    std::function<void()> FAppliquerTraduction;
};

} // namespace orv
