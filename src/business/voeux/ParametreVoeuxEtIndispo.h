#pragma once
// TParametreVoeuxEtIndispo: the user setting that remembers which kind of record (wish or
// unavailability) the user is entering on the unavailability grids. The users layer keeps one
// in the connected user's settings and reads and writes it with them (Lire / Ecrire through
// the settings' formatter); the grids reach it through IParametresUtilisateurVoeux.
//
//   TParametreVoeuxEtIndispo p;                       // GRDisponibilite, not modified
//   p.SetGenreAffectationDispo(TypeGenreDisponibilite::GRVoeu);   // FSontModifies
//
// Threads: the user-interface thread only.

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "domain/ressources/GenreDisponibilite.h"

#include <cstdint>

namespace orv {

struct IFormatter;

class TParametreVoeuxEtIndispo
{
public:
    TParametreVoeuxEtIndispo() = default;

    TypeGenreDisponibilite GenreAffectationDispo() const { return FGenreAffectationDispo; }
    // Marks the setting modified when the value changes, then stores it.
    void SetGenreAffectationDispo(TypeGenreDisponibilite AValeur);

    // One enumeration value through the formatter (a 32-bit ordinal in the binary form). A value
    // outside the enumeration (a damaged settings stream) raises ERangeError and leaves the
    // setting as it was.
    void Lire(IFormatter& AFormatter, uint32_t AVersion);
    void Ecrire(IFormatter& AFormatter) const;

    bool FSontModifies = false;
    TypeGenreDisponibilite FGenreAffectationDispo = TypeGenreDisponibilite::GRDisponibilite;
};

// The connected user's setting, as the users layer gives it (registered in the process registry
// of extensions under its GUID); without it the grids keep a setting of their own.
struct IParametresUtilisateurVoeux : virtual IInterface
{
    ORV_INTERFACE("{5B0E2C1D-7A44-4E0B-9C2F-3D6B8E1A4F27}")
    virtual TParametreVoeuxEtIndispo& ParametreAffectationDispo() = 0;
};

inline IPtr<IParametresUtilisateurVoeux> DonnerParametresUtilisateurVoeux()
{
    return DonnerExtension<IParametresUtilisateurVoeux>();
}

} // namespace orv
