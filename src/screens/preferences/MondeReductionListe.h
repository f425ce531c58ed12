#pragma once
// IMondeReductionListe: what the content-reduction frame asks of the connected user's settings
// and of the users base: the filtering switch, the records of the groups and users whose data
// interest him, who they are, whether some of their data disagree with the mark, and the
// operations that apply a mark to their data.
//
// Threads: the user-interface thread only.

#include "domain/cours/Administre.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct TypePreferenceVisibilite;

class IMondeReductionListe
{
public:
    virtual ~IMondeReductionListe() = default;

    virtual bool FiltrageDonneesActif() const = 0;
    virtual void SetFiltrageDonneesActif(bool AValeur) = 0;
    // The records of interest, in (genre, ident) order.
    virtual std::vector<TypePreferenceVisibilite> Preferences() const = 0;
    // A group by its ident: its name, none when it no longer exists; whether it is of
    // consultation kind.
    virtual std::optional<QString> NomGroupe(uint32_t AIdent) const = 0;
    virtual bool GroupeConsultation(uint32_t AIdent) const = 0;
    // A user by his ident: his login, none when he no longer exists.
    virtual std::optional<QString> LoginUtilisateur(uint32_t AIdent) const = 0;
    // Some data created by that group's members (that user) show otherwise than his mark says.
    virtual bool VisibilitePersonnalisee(TypeGenreAdministre AGenre, uint32_t AIdent) const = 0;
    // Inverts the record's mark and stores it; false when there is no record.
    virtual bool InverserInteret(TypeGenreAdministre AGenre, uint32_t AIdent) = 0;
    // The data created by that group's members (that user) shown or hidden.
    virtual void AppliquerVisibiliteDonnees(TypeGenreAdministre AGenre, uint32_t AIdent, bool AVisible) = 0;
    // The filtering switch applied to the visible sets of every list.
    virtual void AppliquerFiltrageDonnees() = 0;
};

} // namespace orv
