#pragma once
// The columns of the student lists (TypeColonneEleve) and their names, the identifiers the
// list control and the hints use ("ColEleveNom", ...).

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeColonneEleve : uint8_t {
    ColEleveBidon,
    ColEleveNom,
    ColElevePrenom,
    ColEleveNaissance,
    ColEleveSexe,
    ColEleveClasse,
    ColEleveTD,
    ColEleveOption,
    ColEleveMajeur,
    ColEleveNoNation,
    ColEleveFamille,
    ColEleveGroupes,
    ColEleveProprietaire,
    ColEleveProfil,
    ColEleveNbJoursPresent,
    ColElevePresents,
    ColEleveVisible,
    ColElevePubliable,
    ColEleveEmail,
    ColEleveMotDePasse,
    ColEleveIdentifiant,
    ColEleveIdentifiantCAS,
    ColEleveIdentifiantConnexion,
    ColEleveSMS,
    ColEleveCivilite,
    ColEleveDateEntree,
    ColEleveDateSortie,
};
inline constexpr int32_t NombreColonnesEleve = 27;

QString NomColonneEleve(TypeColonneEleve AColonne);
// False when the name is none of the columns'.
bool ColonneEleveDeNom(const QString& ANom, TypeColonneEleve& AColonne);
// The column a sort level of a student list names; a name that is none of the columns' sorts on
// the name (level 1) or the first name (level 2).
TypeColonneEleve ColonneTriEleveDeNom(const QString& ANom, int32_t ANiveau);

} // namespace orv
