/*
 * Converts student columns to their stored names and back through one table indexed by the
 * enumeration's value, with a fallback column for sort levels whose name is not recognised.
 */
#include "screens/listes/etudiants/ColonnesEleve.h"

#include "presentation/colonnes/NomsColonnes.h"
#include <array>

namespace orv {

namespace {

// Entries must stay in the order of TypeColonneEleve, since position is the only link: ColEleveNom
// has value 1 and so reads the second entry. A forgotten entry still compiles and leaves a null
// pointer at the end.
const std::array<const char*, NombreColonnesEleve> NomsColonnesEleve = {
    "ColEleveBidon",        "ColEleveNom",          "ColElevePrenom",
    "ColEleveNaissance",    "ColEleveSexe",         "ColEleveClasse",
    "ColEleveTD",           "ColEleveOption",       "ColEleveMajeur",
    "ColEleveNoNation",     "ColEleveFamille",      "ColEleveGroupes",
    "ColEleveProprietaire", "ColEleveProfil",       "ColEleveNbJoursPresent",
    "ColElevePresents",     "ColEleveVisible",      "ColElevePubliable",
    "ColEleveEmail",        "ColEleveMotDePasse",   "ColEleveIdentifiant",
    "ColEleveIdentifiantCAS", "ColEleveIdentifiantConnexion", "ColEleveSMS",
    "ColEleveCivilite",     "ColEleveDateEntree",   "ColEleveDateSortie",
};

} // namespace

QString NomColonneEleve(TypeColonneEleve AColonne)
{
    return NomDeColonne(NomsColonnesEleve, AColonne);
}

// The placeholder's name is found too.
bool ColonneEleveDeNom(const QString& ANom, TypeColonneEleve& AColonne)
{
    return ColonneDeNomDans(NomsColonnesEleve, ANom, AColonne, 0);
}

TypeColonneEleve ColonneTriEleveDeNom(const QString& ANom, int32_t ANiveau)
{
    // The fallback is set before the lookup and stays when no name matches, which is why the
    // result can be ignored. Any level other than 1 falls back to the first name.
    TypeColonneEleve colonne = ANiveau == 1 ? TypeColonneEleve::ColEleveNom : TypeColonneEleve::ColElevePrenom;
    (void)ColonneEleveDeNom(ANom, colonne);
    return colonne;
}

} // namespace orv
