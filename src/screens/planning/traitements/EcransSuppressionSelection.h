#pragma once
// IEcransSuppressionSelection: what the deletion of the selection and the parents list ask of the
// resource list screens, the list tables and the deletions of the other screens, none of which
// this floor holds: the program hands in its implementation; tests a recording fake.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IEcransSuppressionSelection
{
public:
    virtual ~IEcransSuppressionSelection() = default;

    // ---- the current display
    // The identifier of the current tab (display engine, level 1).
    virtual QString IdentifiantOngletCourant() const = 0;
    virtual bool AvecListePrimaire() const = 0;
    // The current list kind is the modules list (else the cursus list) on the modules tab.
    virtual bool ListeCouranteEstModules() const = 0;
    // AListeSecondaire: the secondary list is refreshed too.
    virtual void ActualiserAffichageCourant(bool AListeSecondaire) = 0;

    // ---- the deletions of the other screens
    virtual void SupprimerMatieres() = 0;
    // The courses of the course sheet (without deleted courses nor children whose parent is there).
    virtual void SupprimerCoursFiche() = 0;
    virtual void SupprimerEleves() = 0;
    virtual void SupprimerModules() = 0;
    virtual void SupprimerCursus() = 0;
    virtual void SupprimerDemandes() = 0;
    // The primary list's own deletion of its selection.
    virtual void SupprimerSelectionListePrimaire() = 0;
    // The selected resources of the current list kind, through the resource deletion.
    virtual void SupprimerRessourcesSelectionnees() = 0;

    // ---- the parents list
    virtual std::vector<uint32_t> ParentsSelectionnes() const = 0;
    // The parents service deletes them; a refusal answers its reason (the caller shows it).
    virtual TStatut SupprimerParents(const std::vector<uint32_t>& AParents) = 0;
    // The parents list screen takes them out of its rows.
    virtual void RetirerParentsDesLignes(const std::vector<uint32_t>& AParents) = 0;
};

} // namespace orv
