#pragma once
// What "Supprimer la sélection" asks of the program's screens: the current tab of the display
// engine and its current list; the deletions of each list of the program: the course sheet's
// courses (without the children whose parent is there, through the course deletion that asks,
// refuses locked courses and refreshes the extraction), the selected subjects, students,
// modules, cursus and booking requests through their lists' own deletions, the classes list's
// own deletion of its selection, the selected teachers, groups and rooms through the deletion of
// the resources of a list's selection (its boxes and the components screen handed in), and the
// parents through the parents service; and the refresh of the current display.
//
//   TEcransSuppressionSelectionProgramme ecrans(operations, listes);
//   SupprimerSelectionAffichage(ecrans);
//
// Threads: the user-interface thread only.

#include "screens/planning/traitements/EcransSuppressionSelection.h"

namespace orv {

class TContexteOperationsCoursProgramme;
struct IEcransListesRessources;

class TEcransSuppressionSelectionProgramme : public IEcransSuppressionSelection
{
public:
    // Both outlive this object; AListes tells, asks and refreshes for the resource deletion.
    TEcransSuppressionSelectionProgramme(TContexteOperationsCoursProgramme& AOperations, IEcransListesRessources& AListes);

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
    TContexteOperationsCoursProgramme& FOperations;
    IEcransListesRessources& FListes;
};

} // namespace orv
