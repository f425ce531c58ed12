/*
 * Decides whether a changed field calls for a new sort by translating the field into a column of
 * the list's kind and comparing it with the column the user sorts on. Each kind has its own
 * translator, because the same field is a different column from one list to another. A field
 * without a column becomes an empty optional, which is unequal to any column value. Nothing is
 * stored, and the settings are only read.
 */
#include "screens/listes/edition/RetriCommandesSelection.h"

#include "domain/enums/Enumerations.h"
#include "screens/listes/edition/CommandesSelectionRessources.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <optional>

namespace orv {

namespace {

using C = TypeChampCommandeSelection;

std::optional<TypeColonneProf> ColonneProf(C AChamp)
{
    switch (AChamp) {
    case C::Civilite: return TypeColonneProf::ColProfCivilite;
    case C::MaxHeuresJour: return TypeColonneProf::ColProfMHJ;
    case C::MaxHeuresHebdo: return TypeColonneProf::ColProfMHH;
    case C::JoursParAnMaximum: return TypeColonneProf::ColProfJoursParAnMaximum;
    case C::JoursParSemaineMaximum: return TypeColonneProf::ColProfJoursParSemaineMaximum;
    case C::DemiJoursParSemaineMaximum: return TypeColonneProf::ColProfDemiJoursParSemaineMaximum;
    case C::MotDePasse: return TypeColonneProf::ColProfMotDePasse;
    // A field added to the enumeration lands here silently and asks for no re-sort until it gets
    // its own case.
    default: return std::nullopt;
    }
}

std::optional<TypeColonneClasse> ColonneClasse(C AChamp)
{
    switch (AChamp) {
    case C::MaxHeuresJour: return TypeColonneClasse::ColClasseMHJ;
    case C::MaxHeuresHebdo: return TypeColonneClasse::ColClasseMHH;
    case C::Effectif: return TypeColonneClasse::ColClasseEffectif;
    default: return std::nullopt;
    }
}

std::optional<TypeColonneSalle> ColonneSalle(C AChamp)
{
    switch (AChamp) {
    case C::NombreSalles: return TypeColonneSalle::ColSalleNb;
    case C::Site: return TypeColonneSalle::ColSalleSite;
    // Effectif is shared by three kinds: ColSalleEff here, ColClasseEffectif for classes and
    // ColGroupeEffSaisi for groups.
    case C::Effectif: return TypeColonneSalle::ColSalleEff;
    default: return std::nullopt;
    }
}

std::optional<TypeColonneGroupe> ColonneGroupe(C AChamp)
{
    // The explicit std::optional gives the two branches a common type; a bare column value and
    // std::nullopt would not compile together.
    return AChamp == C::Effectif ? std::optional(TypeColonneGroupe::ColGroupeEffSaisi) : std::nullopt;
}

} // namespace

bool ListeARetrierApresCommande(TypeGenreListe AGenre, C AChamp, const TParametresUtilisateurAffichageTri& ATri)
{
    switch (AGenre) {
    // A Civilite command gives ColProfCivilite: true when the teachers are sorted on that column,
    // false when they are sorted on ColProfNom.
    case TypeGenreListe::GL_Professeur: return ColonneProf(AChamp) == ATri.ColonneProf();
    case TypeGenreListe::GL_Classe: return ColonneClasse(AChamp) == ATri.ColonneClasse();
    case TypeGenreListe::GL_Salle: return ColonneSalle(AChamp) == ATri.ColonneSalle();
    case TypeGenreListe::GL_Groupe: return ColonneGroupe(AChamp) == ATri.ColonneGroupe();
    default: return false;
    }
}

} // namespace orv
