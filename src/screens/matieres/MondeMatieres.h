#pragma once
// IMondeMatieres: what the subject screens of the promotions, rooms and subjects tabs (the
// teaching team, the personal subject labels, the subject incompatibilities) ask outside the
// open base: the lists' selections, the session access and the duration right, the boxes (beep,
// alert, confirmation, waiting box), the user's displayed weeks and settings, the subject choice
// dialog and the refresh of the current display. The program answers it over the open base and
// the lists' state (app/mondes/matieres); tests with a recording fake (MatieresEssai.h).
//
// Threads: the user-interface thread only.

#include "business/relations/AccesUtilisateur.h"
#include "domain/enums/Enumerations.h"
#include "screens/hote/HoteEcran.h"
#include "timetable/visu/ParametresAffichage.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QRect;

namespace orv {

struct IMondeMatieres : IHoteEcran
{
    // The selection a list publishes (resource relations for the promotions and rooms lists,
    // subject numbers for the subjects list), in its order; the list shown as primary list.
    virtual std::vector<uint32_t> Selection(TypeGenreListe AGenre) = 0;
    virtual TypeGenreListe GenreListeCourante() = 0;
    // The resources at the second end of a resource list's selected relations, sorted, once each.
    virtual std::vector<uint32_t> RessourcesSelectionnees(TypeGenreListe AGenre) = 0;
    // The subject current in the subjects list (0 none).
    virtual uint32_t MatiereCouranteDeLaListe() = 0;

    // The right to see teachers' hours.
    virtual bool DroitEnseignantsOccConsult() = 0;

    // An alert with one OK button.
    virtual void Alerte(const QString& AMessage) = 0;
    // Runs the work under an endless waiting box with that caption.
    virtual void ExecuterSousAttente(const QString& ACaption, const std::function<void()>& ATravail) = 0;

    // The user's displayed weeks; a promotion unfolded in the lists (its team then leaves its
    // parts out); whether unplaced courses count in the hours.
    virtual TypeDomaine SemainesAffichees() = 0;
    virtual bool ClasseDeployee(uint32_t AClasse) = 0;
    virtual bool CompterCoursNonPlaces() = 0;
    // The subject list's filter: only the subjects taught to the selection; the data filtering.
    virtual bool UniquementMatieresDesDiplomes() = 0;
    virtual void DefinirUniquementMatieresDesDiplomes(bool AValeur) = 0;
    virtual bool FiltrageDonneesActif() = 0;
    virtual bool MatiereVisible(uint32_t AMatiere) = 0;
    // A subject's name by the user's display labels; its sort value by the user's subject sort.
    virtual QString NomMatiere(uint32_t AMatiere) = 0;
    virtual int32_t ValeurTriMatiere(uint32_t AMatiere) = 0;
    // The user's display labels of subjects in lists (which parts of a name, the colour mark).
    virtual TypeParametresAffichage ChampsMatieres() = 0;
    // A teacher's name by the user's display labels; a selected resource's name in a title.
    virtual QString NomEnseignant(uint32_t AProfesseur) = 0;
    virtual QString NomRessource(uint32_t ARessource) = 0;
    // "3 promotions" and the like: the count of a list's selected resources with their kind's word.
    virtual QString TexteNombreElements(TypeGenreListe AGenre, const std::vector<uint32_t>& ARessources) = 0;

    // The subject selection dialog over ARect (scripted by tests): the chosen subjects in order,
    // empty when cancelled.
    virtual std::vector<uint32_t> ChoisirMatieres(bool AMultiple, const QRect& ARect) = 0;
};

} // namespace orv
