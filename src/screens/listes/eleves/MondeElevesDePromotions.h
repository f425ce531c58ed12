#pragma once
// IMondeElevesDePromotions: what the two student lists that follow the promotion or group list
// beside them ask besides the student list's world: the student selection list under the
// promotion or group list of the timetable display (TFicheListeElevesSelection) and the
// students of the selected promotions, parts or groups (TFicheAffEleves). The resources of the
// relations that list publishes, their names, the base's school year and display weeks, the
// unfolding of the selection list, the layout and refresh of the current display, the primary
// list's rows, and taking students out of promotions. The program answers over the open base
// (app/mondes/listeeleves); tests with MondeElevesDePromotionsEssai.h.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Statut.h"
#include "screens/listes/eleves/MondeFicheListeEtudiants.h"
#include "values/temps/Domaine.h"

#include <functional>

namespace orv {

// The student list's world is a virtual base, so that the program's answer builds on the student
// list's own.
struct IMondeElevesDePromotions : virtual IMondeFicheListeEtudiants
{
    // ---- the list beside
    // The resources of those resource relations (what the promotion and group lists publish),
    // in the same order; a relation that no longer exists gives nothing.
    virtual std::vector<uint32_t> RessourcesDesRelations(const std::vector<uint32_t>& ARelations) = 0;
    // The resource's name as the user's labels show a promotion, a part or a group.
    virtual QString NomRessource(uint32_t ARessource) = 0;
    // The count of those resources selected in that kind of list, with its words ("2 promotions").
    virtual QString TexteNombreElements(TypeGenreListe AGenre, const std::vector<uint32_t>& ARessources) = 0;
    // The primary list of the current display brings those relations' rows up to date.
    virtual void MettreAJourListePrimaire(const std::vector<uint32_t>& ARelations) = 0;

    // ---- the base
    // The base manages students one by one (it has its student table).
    virtual bool GestionParEleves() = 0;
    // The weeks of the user's display domain.
    virtual TypeDomaine DomaineAffichage() = 0;
    // The first and the last day of the school year.
    virtual TDateTime PremiereDate() = 0;
    virtual TDateTime DerniereDate() = 0;

    // ---- the user's unfolding of the selection list
    virtual bool ListeSelectionElevesDeployee() = 0;
    virtual void DefinirListeSelectionElevesDeployee(bool AValeur) = 0;

    // ---- the current display
    // Laid out again (the list above gives or takes back the room of the selection list).
    virtual void RetaillerAffichageCourant() = 0;
    // Its frame refreshed, not its lists (the timetable follows the picked student).
    virtual void RafraichirCadreCourant() = 0;

    // ---- taking students out of promotions
    // Leaving at a date (ASortir true, ADate that date) or as if never in (ASortir false); true
    // on yes.
    virtual bool ConfirmerSortie(TDateTime& ADate, bool& ASortir) = 0;
    // The work under a waiting box.
    virtual void ExecuterSousAttente(const std::function<void()>& ATravail) = 0;
    // The students leave the resources from that date; a failure when any student or resource
    // was refused.
    virtual TStatut SortirElevesALaDate(const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                        const std::vector<uint32_t>& ARessources) = 0;
    // The students taken out of the resources as if they had never been in them.
    virtual TStatut RetirerEleves(const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources) = 0;
};

} // namespace orv
