#pragma once
// TXiAffPreferenceVisibilite: the rows of the content-reduction list, one per group or user the
// connected user has a record of interest for, in its one order: users before groups, then
// names in French order without regard to case. A group of consultation kind, and a record whose
// group or user no longer exists, give no row.
//
//   TXiAffPreferenceVisibilite table;
//   table.Remplir(monde);
//   if (table.AuMoinsUnAffichagePersonnalise()) ...
//
// Threads: the user-interface thread only.

#include "domain/cours/Administre.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IMondeReductionListe;

struct TypeAffPreferenceVisibilite
{
    TypeGenreAdministre Genre = TypeGenreAdministre::Grp;
    uint32_t Ident = 0;
    // The group's name or the user's login.
    QString Nom;
    bool EstInteressant = false;
    // Some data of that group or user show otherwise than the mark says.
    bool EstPersonalise = false;
};

class TXiAffPreferenceVisibilite
{
public:
    void Remplir(const IMondeReductionListe& AMonde);
    void Vider() { FLignes.clear(); }

    // Rows by rank from 1; an empty row outside.
    uint32_t Nombre() const { return uint32_t(FLignes.size()); }
    TypeAffPreferenceVisibilite Ligne(uint32_t ARang) const;
    const std::vector<TypeAffPreferenceVisibilite>& Lignes() const { return FLignes; }
    bool AuMoinsUnAffichagePersonnalise() const;

private:
    std::vector<TypeAffPreferenceVisibilite> FLignes;
};

} // namespace orv
