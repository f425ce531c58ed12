#pragma once
// What the occupancy screens are handed: the open base, the connected user's settings, the
// base's occupancy model and the hooks through which they reach the program (the current tab,
// the names of resources, the waiting box, the settings dialog, the interruption mark of the
// display). A hook left empty takes the default said beside it.
//
// Threads: the user-interface thread only.

#include "screens/occupation/calcul/ModeleOccupation.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;
class TBoutonOeil;
class TSXSkinListe;
class TFicheAffichageParametreTauxOccupation;
class TParametresUtilisateur;

struct TMondeOccupation
{
    TBaseXiOV& Base;
    TParametresUtilisateur& Parametres;
    TModeleOccupation& Modele;
    // The identifier of the current tab ("PROFESSEURS", "CLASSES", "SALLES"); empty: no list.
    std::function<QString()> OngletCourant;
    // The name a row shows; empty: the resource's name.
    std::function<QString(uint32_t ARessource)> NomRessource;
    // The two texts a resource sorts by; empty: its name and code.
    std::function<std::pair<QString, QString>(uint32_t ARessource)> Libelles;
    // Runs the computation behind a waiting box; empty: ExecuterAvecProgression.
    std::function<void(const TTravailProgression&)> Attente;
    // Lets pending messages through; empty: QCoreApplication::processEvents.
    std::function<void()> LaisserPasserMessages;
    // Shows the settings dialog modally; empty: its Afficher.
    std::function<void(TFicheAffichageParametreTauxOccupation&)> MontrerParametres;
    // The computation was interrupted: the display is marked so; empty: nothing.
    std::function<void()> SignalerInterruption;

    // Opens the course-detail window on those courses, each over its weeks, holidays and
    // unplaced courses counted as said; empty: nothing opens.
    std::function<void(const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines, bool AAvecFeries,
                       bool AAvecNonPlaces)>
        DetailCours;
    // Whether a class shows its TD groups and options in the lists; empty: the base's extraction
    // of its part rows.
    std::function<bool(uint32_t AClasse)> EstDeployee;
    // Folds an unfolded class, unfolds a folded one; empty: nothing.
    std::function<void(uint32_t AClasse)> BasculerDeploiement;
    // Refreshes the current display with its list, once the user's setting of shown parts has
    // changed; empty: the screen computes again by itself.
    std::function<void()> RafraichirAffichage;
    // The eye of the user's data filter in the names list; empty: none.
    std::function<std::unique_ptr<TBoutonOeil>(TSXSkinListe& AListe)> CreerBoutonOeil;

    TContexteOccupation ContexteCalcul() const;
};

} // namespace orv
