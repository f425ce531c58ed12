#pragma once
// What the list preference pages are handed: the user's settings (labels through
// IParametresAffichagePlanning, the rest through IParametresPreferencesListes), the base's
// switches they depend on, what to refresh after a change, and the in-place inputs. A page copies
// the context: the settings objects live as long as the last page that holds them.
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace orv {

struct IParametresAffichagePlanning;
struct IParametresPreferencesListes;

struct TContextePreferencesListes
{
    // Required.
    std::shared_ptr<IParametresAffichagePlanning> Affichage;
    std::shared_ptr<IParametresPreferencesListes> Parametres;
    // The base runs as an apprenticeship centre: the teachers' default contribution is not asked.
    bool ActivationCFA = false;

    // The occupancy rates of every resource computed again.
    std::function<void()> RecalculerTauxOccupation;
    // The tab of the current display's primary list ("SALLES", "CLASSES"…), empty without one.
    std::function<QString()> OngletListePrimaire;
    // The current display's primary list initialised again.
    std::function<void()> ReinitialiserListePrimaire;
    // The current display's identifier ("OCCUPATION"…) and its refresh.
    std::function<QString()> IdentifiantAffichage;
    std::function<void()> RafraichirAffichageCourant;
    // The course extraction computed again (the child courses shown or not).
    std::function<void()> RecalculerExtractionCours;
    // Raised while the rooms page exists: the room occupancy list rebuilds its data with its
    // columns.
    std::function<void(bool AEnCours)> PreferenceSallesEnCours;
    // An in-place input over APanneau: a whole number within the bounds, a duration in minutes.
    // True when validated; empty: the platform's in-place editors.
    std::function<bool(QWidget* APanneau, int32_t AMin, int32_t AMax, int32_t& AValeur)> SaisirEntier;
    std::function<bool(QWidget* APanneau, int32_t& AMinutes)> SaisirDuree;
};

} // namespace orv
