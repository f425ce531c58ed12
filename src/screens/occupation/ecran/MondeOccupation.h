#pragma once
// What the occupancy screens are handed: the open base, the connected user's settings, the
// base's occupancy model and the hooks through which they reach the program (the current tab,
// the names of resources, the waiting box, the settings dialog, the interruption mark of the
// display). A hook left empty takes the default said beside it.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/occupation/calcul/ModeleOccupation.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;
class TBoutonOeil;
class TSXSkinListe;
class TFicheAffichageParametreTauxOccupation;
class TParametresUtilisateur;

// The name column of a genre's resource list as the user's column catalogue keeps it: its
// short and long titles and its width for each column-size kind (0: no width kept).
struct TColonneNomCatalogue
{
    QString TitreCourt;
    QString TitreLong;
    std::vector<int32_t> Largeurs;
};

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
    std::function<Possede<TBoutonOeil>(TSXSkinListe& AListe)> CreerBoutonOeil;
    // Every current article of the program saved before a list paints its rows (which moves the
    // resource table from row to row) and restored after; empty: the resource table's own.
    std::function<void()> SauverArticlesCourants;
    std::function<void()> RestaurerArticlesCourants;
    // The name column of the teachers', classes' or rooms' list in the catalogue, whose title
    // and widths the names list takes; empty or none: no title and the screen's own width.
    std::function<std::optional<TColonneNomCatalogue>(TypeGenreListe AGenre)> ColonneNom;

    TContexteOccupation ContexteCalcul() const;
};

} // namespace orv
