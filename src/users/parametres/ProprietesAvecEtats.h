#pragma once
// A property tree that records whether it was changed since it was made or last reset: the
// display states of screens kept in the user's settings.
//
//   TProprietesAvecEtats p;
//   p.Affecter("Colonnes.Largeur", TypeValeurProp::DepuisInteger(80));
//   p.SontModifies();   // true
//   p.Reset();          // false again
//
// Only changes made through the tree are seen (not those made on a borrowed sub-tree).

#include "core/proprietes/Proprietes.h"

namespace orv {

class TProprietesAvecEtats : public TProprietes
{
public:
    TProprietesAvecEtats()
    {
        DefinirNotificationChangement([this] { FSontModifies = true; });
    }
    TProprietesAvecEtats(const TProprietesAvecEtats&) = delete;
    TProprietesAvecEtats& operator=(const TProprietesAvecEtats&) = delete;

    bool SontModifies() const { return FSontModifies; }
    void Reset() { FSontModifies = false; }

private:
    bool FSontModifies = false;
};

} // namespace orv
