#pragma once
// IMondeGrilleIndispo: what the unavailability grids need of the session around them:
// the connected user's rights and connection, the protection of a resource, the two services
// that store a painted rectangle, the information box and the translations. The grids are handed
// one: the program's (TMondeGrilleIndispoProgramme) reads the open base's session; tests hand a
// spy.
//
// A stored rectangle answers its three counts and, when the service could not be reached or
// refused the call, Echec with the reason: the grids then say so and read the base again rather
// than keep what was painted.
//
// Threads: the user-interface thread only.

#include "business/services/ServiceCours.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "users/base/DroitsFonctionnels.h"
#include "values/temps/Domaine.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace orv {

// One rectangle of a week: the items (resources or courses), the kind, the weeks, the first and
// last working day (positions among the working days) and the first and last place of the day.
struct TypeRectangleDispo
{
    std::vector<uint32_t> Numeros;
    TypeGenreDisponibilite Genre = TypeGenreDisponibilite::GRDisponibilite;
    TypeDomaine Domaine;
    uint32_t PremierJour = 0;
    uint32_t DernierJour = 0;
    uint32_t PlaceJourDebut = 0;
    uint32_t PlaceJourFin = 0;
};

struct TypeEcritureDispo
{
    TypeReponseMultipleModificationDispo Reponse;
    bool Echec = false;
    QString MessageEchec;
};

class IMondeGrilleIndispo
{
public:
    virtual ~IMondeGrilleIndispo() = default;
    virtual TypeDroitsFonctionnels Droits() const = 0;
    // The connection lets the user modify the base.
    virtual bool ModificationAutorisee() const = 0;
    virtual bool RessourceProtegee(uint32_t ANumeroRessource) const = 0;
    // AEnlever: the rectangle is erased, else added.
    virtual TypeEcritureDispo EcrireDispoRessources(const TypeRectangleDispo& ARectangle, bool AEnlever) = 0;
    virtual TypeEcritureDispo EcrireDispoCours(const TypeRectangleDispo& ARectangle, bool AEnlever) = 0;
    // An information box with an OK button.
    virtual void Informer(const QString& AMessage) = 0;
    virtual QString Traduire(QStringView ACle) const = 0;
    // The list of the current display is shown again (the courses' columns changed).
    virtual void ActualiserListeCourante() = 0;
};

} // namespace orv
