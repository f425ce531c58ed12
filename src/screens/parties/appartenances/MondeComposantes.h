#pragma once
// IMondeComposantes: what the components screen of groups (TFicheAffichageComposantes) asks
// outside the open base: the rows selected in the groups list, the session access, the user's
// labels, a component's head-count text, the shared selection box in its components mode, the
// boxes, the group service's two operations, and the groups list's rows updated after a change.
// The program answers it over the open base (app/mondes/parties); tests with a recording fake.
//
// Threads: the user-interface thread only.

#include "business/relations/AccesUtilisateur.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct IParametresUtilisateurClient;

struct IMondeComposantes : IHoteEcran
{
    // The resource relations selected in the groups list (a group's own row: group → group).
    virtual std::vector<uint32_t> RelationsSelectionnees() = 0;
    virtual const IParametresUtilisateurClient& ParametresClient() = 0;
    // The component's head-count as the user's settings show it.
    virtual QString TexteEffectif(uint32_t ARessource) = 0;

    // The shared selection box in its components mode: the available promotions, TDs and
    // options chosen; none when it was left.
    virtual std::vector<uint32_t> ChoisirComposantes() = 0;
    // An alert with its title and one OK button.
    virtual void Alerte(const QString& ATitre, const QString& AMessage) = 0;

    // The group service through its client wrappers: a refusal carries the service's reason,
    // which the screen tells after its own text.
    virtual TStatut AjouterComposante(uint32_t AComposante, uint32_t AGroupe) = 0;
    virtual TStatut SoustraireComposante(uint32_t AComposante, uint32_t AGroupe) = 0;

    // The group's courses protected against the connected user, and the summary that tells
    // how many were left as they were (nothing for 0), AComplement on its own line.
    virtual int32_t NombreCoursProtegesDuGroupe(uint32_t AGroupe) = 0;
    virtual void InformerCoursProteges(int32_t ANombre, const QString& AComplement) = 0;

    // The groups list updates the rows of those relations.
    virtual void MettreAJourLignesGroupes(const std::vector<uint32_t>& ARelations) = 0;

    // The course sheet read again once a service changed the group's components.
    virtual void RelireFicheCours() = 0;
    // Whether the group is shown unfolded in the groups list; the rows from the group to its
    // components take that state as their extraction mark (shown with the group or not).
    virtual bool GroupeDeploye(uint32_t AGroupe) = 0;
    virtual void MarquerComposantesExtraites(uint32_t AGroupe, bool AExtraites) = 0;
};

} // namespace orv
