#pragma once
// IMondeDisponibiliteStandard: what the default availability page asks outside itself, handed to
// its constructor: the week's time grid, the main window's tab, the standard teacher and
// promotion (whose wishes and unavailabilities new ones start with), the reading and the writing
// of their week, the user's pen and the waiting box; the access and the message box are the
// host's (IHoteEcran). The program answers it over the open base (app/mondes/modelescours);
// tests with a recording world.
//
// Threads: the user-interface thread only.

#include "business/occupation/Occupation.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TParametresLibelleHeure;
struct IServiceLibelleHeure;
struct TTempsJoursHoraires;

// Whose week the page shows.
enum class TypeRessourceStandard : uint8_t { Enseignants, Promotions };

struct IMondeDisponibiliteStandard : IHoteEcran
{
    // The base's time grid: places per day and per hour, the working days, the hour labels.
    virtual TTempsJoursHoraires Temps() = 0;
    // The main window shows the promotions' tab ("CLASSES").
    virtual bool OngletPromotions() = 0;
    // The standard resource of the kind (its blank resource, whose intervals a new resource of the
    // kind copies); 0 when none.
    virtual uint32_t RessourceStandard(TypeRessourceStandard AGenre) = 0;
    // The resource's wishes and unavailabilities over the year, one word a place of the week
    // (Occupation.h); ATableau has the week's places.
    virtual void LireDisponibilites(uint32_t ARessource, TypeTableauParPlace& ATableau) = 0;
    // Replaces the resource's wishes and unavailabilities by those of the array, every week;
    // the refusal with its reason when the base refused it (nothing is then changed).
    virtual TStatut EcrireDisponibilites(uint32_t ARessource, const TypeTableauParPlace& ATableau) = 0;
    // The user's pen, kept in his settings.
    virtual TypeGenreDisponibilite GenrePinceau() = 0;
    virtual void DefinirGenrePinceau(TypeGenreDisponibilite AGenre) = 0;
    // Runs AAction behind a waiting box showing ATexte.
    virtual void Patienter(const QString& ATexte, const std::function<void()>& AAction) = 0;
    // The base's hour labels and their service (kept by the world), for typing a label into a
    // row title; none (the default) leaves the titles as they are.
    virtual const TParametresLibelleHeure* LibellesHeure() { return nullptr; }
    virtual IServiceLibelleHeure* ServiceLibelleHeure() { return nullptr; }
};

} // namespace orv
