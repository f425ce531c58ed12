#pragma once
// What "Supprimer la sélection" asks of the program's screens: the current tab of the display
// engine, the deletion of the course sheet's courses (the sheet's courses without the children
// whose parent is there, through the course deletion that asks, refuses locked courses and
// refreshes the extraction) and the refresh of the current display. The lists of subjects,
// students, modules, cursus and booking requests and the resource lists' selections are not in
// this version: their deletions tell the user so through the function handed in. The parents
// are the parents list's selection, deleted through the parents service.
//
//   TEcransSuppressionSelectionProgramme ecrans(operations, &SignalerCommandeIndisponible);
//   SupprimerSelectionAffichage(ecrans);
//
// Threads: the user-interface thread only.

#include "screens/planning/traitements/EcransSuppressionSelection.h"

#include <functional>

namespace orv {

class TContexteOperationsCoursProgramme;

class TEcransSuppressionSelectionProgramme : public IEcransSuppressionSelection
{
public:
    // AIndisponible: tells the user that the named deletion is not available.
    TEcransSuppressionSelectionProgramme(TContexteOperationsCoursProgramme& AOperations,
                                         std::function<void(const QString&)> AIndisponible);

    QString IdentifiantOngletCourant() const override;
    bool AvecListePrimaire() const override;
    bool ListeCouranteEstModules() const override;
    void ActualiserAffichageCourant(bool AListeSecondaire) override;

    void SupprimerMatieres() override;
    void SupprimerCoursFiche() override;
    void SupprimerEleves() override;
    void SupprimerModules() override;
    void SupprimerCursus() override;
    void SupprimerDemandes() override;
    void SupprimerSelectionListePrimaire() override;
    void SupprimerRessourcesSelectionnees() override;

    std::vector<uint32_t> ParentsSelectionnes() const override;
    TStatut SupprimerParents(const std::vector<uint32_t>& AParents) override;
    void RetirerParentsDesLignes(const std::vector<uint32_t>& AParents) override;

private:
    void Indisponible(const QString& ASuppression) const;

    TContexteOperationsCoursProgramme& FOperations;
    std::function<void(const QString&)> FIndisponible;
};

} // namespace orv
