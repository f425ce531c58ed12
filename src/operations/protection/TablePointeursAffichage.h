#pragma once
// The lines of the access-rights dialog: one per user or user group that may be authorised on a
// protected course or room, with what the planner asked for it and which situations occur among
// the articles shown. The table keeps its lines in creation order and answers two orders: the
// list order (each group line, then the users of that group by their rank in the users table)
// and the order by administered party. The dialog, the course creation form and the course
// templates each keep a table of their own.
//
//   TXiPointeurAffichageUtilisateurOuGroupe t;
//   AjouterLigneGroupe({groupe, copie}, t);
//   for (uint32_t n : t.OrdreListe()) t.Ligne(n) ...
//
// Threads: the user-interface thread only.

#include "business/services/EnveloppesCours.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

// What the planner asked for one line.
enum class TypeGenreOperation : uint8_t
{
    GORien,        // nothing
    GOAjouter,     // authorise on every article
    GOAjouterPart, // authorise where the article is already protected
    GOSupprimer,   // remove the authorisation
};

// The protected flags of several articles taken together.
enum class TypeValeurMultiple : uint8_t
{
    VMIndeterminee,
    VMAccesATous,
    VMInterditATous,
    VMHeterogene,
};

using TypeLigneProtection = TypePointeurAffichageUtilisateurOuGroupe;

inline TypeGenreOperation OperationLigne(const TypeLigneProtection& ALigne)
{
    return static_cast<TypeGenreOperation>(ALigne.Operation);
}
inline void DefinirOperationLigne(TypeLigneProtection& ALigne, TypeGenreOperation AOperation)
{
    ALigne.Operation = static_cast<uint8_t>(AOperation);
}
inline bool EstLigneGroupe(const TypeLigneProtection& ALigne)
{
    return ALigne.Administre.Genre == TypeGenreAdministre::Grp;
}

class TXiPointeurAffichageUtilisateurOuGroupe
{
public:
    // The number of the new line (from 1, in creation order).
    uint32_t Ajouter(const TypeLigneProtection& ALigne);
    uint32_t Nombre() const { return static_cast<uint32_t>(FLignes.size()); }
    bool EstVide() const { return FLignes.empty(); }
    // ANumero from 1 to Nombre().
    TypeLigneProtection& Ligne(uint32_t ANumero) { return FLignes.at(ANumero - 1); }
    const TypeLigneProtection& Ligne(uint32_t ANumero) const { return FLignes.at(ANumero - 1); }

    // Line numbers by (NumeroGroupePourIndex, RangUtilisateur), creation order at equal keys.
    std::vector<uint32_t> OrdreListe() const;
    // Line numbers by (Administre, RangUtilisateur).
    std::vector<uint32_t> OrdreParAdministre() const;
    // The line of that party, 0 when none.
    uint32_t ChercherAdministre(const TypeAdministre& AAdministre) const;

    // A new table holding a copy of every line, in creation order.
    [[nodiscard]] Possede<TXiPointeurAffichageUtilisateurOuGroupe> DupliquerTable() const;

private:
    std::vector<TypeLigneProtection> FLignes;
};

// A user of the users file as a line: his copy in the base, his rank in the users table and his
// group for the current server profile (users-file numbers).
struct TypeUtilisateurLigne
{
    uint32_t Copie = 0;
    uint32_t Rang = 0;
    uint32_t Groupe = 0;
};
// A user group as a line: its number in the users file and its copy in the base.
struct TypeGroupeLigne
{
    uint32_t Groupe = 0;
    uint32_t Copie = 0;
};

uint32_t AjouterLigneUtilisateur(const TypeUtilisateurLigne& AUtilisateur, TXiPointeurAffichageUtilisateurOuGroupe& ATable);
uint32_t AjouterLigneGroupe(const TypeGroupeLigne& AGroupe, TXiPointeurAffichageUtilisateurOuGroupe& ATable);

} // namespace orv
