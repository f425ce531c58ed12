#pragma once
// TMondeFicheEleveProgramme: what the student record screen asks, answered over the open base:
// the students' identity world and the schooling world, the selection and names, and the parents
// tab's frame made by the creator the program hands in (none: the tab shows a short message).
//
//   TMondeFicheEleveProgramme monde(*base, creerParents);
//
// Threads: the user-interface thread only.

#include "app/mondes/identite/MondeIdentiteEleveProgramme.h"
#include "app/mondes/scolarite/MondeScolariteEleveProgramme.h"
#include "screens/personnes/fiche/MondeFicheEleve.h"

#include <functional>

namespace orv {

class TMondeFicheEleveProgramme : public IMondeFicheEleve
{
public:
    using TCreateurParents = std::function<TCadreParentsEleve(QWidget* AParent)>;

    // ABase outlives the world; AEnvoyerEmail runs the lists' e-mail command for the identity
    // tab's e-mail request (none: the request does nothing).
    TMondeFicheEleveProgramme(TBaseXiOV& ABase, TCreateurParents ACreateurParents,
                              std::function<void()> AEnvoyerEmail = {});

    std::vector<uint32_t> ElevesSelectionnes() override { return FIdentite.ElevesSelectionnes(); }
    QString NomEleve(uint32_t AEleve) override { return FScolarite.NomEleve(AEleve); }
    bool TerminerSaisieDynamique() override { return FScolarite.TerminerSaisieDynamique(); }
    IMondeIdentiteEleve& Identite() override { return FIdentite; }
    IMondeScolariteEleve& Scolarite() override { return FScolarite; }
    TCadreParentsEleve CreerCadreParents(QWidget* AParent) override;

private:
    TMondeIdentiteEleveProgramme FIdentite;
    TMondeScolariteEleveProgramme FScolarite;
    TCreateurParents FCreateurParents;
};

} // namespace orv
