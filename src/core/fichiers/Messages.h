/*
 * Holds printf formats whose arguments must agree with them in number, type and order, which
 * nothing checks here. TRegistre fills them through QString::asprintf, where "%s" takes UTF-8
 * text.
 */
#pragma once
// Messages of the registry wrappers, in the printf form they are filled with.

namespace orv::MessagesRegistre {

inline constexpr const char* EchecOuverture = "Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d";
inline constexpr const char* EchecLectureChaine = "Impossible de lire la valeur chaîne de la clé \"%s\\%s\". Erreur #%d";
inline constexpr const char* CleNonTrouvee = "Key \"%s\" not found in path \"%s\"";
inline constexpr const char* EchecLectureMultiChaine =
    "Erreur en lisant la valeur (multi-chaînes) de la clé \"%s/%s\". Erreur #%d : %s";
inline constexpr const char* EchecCreation = "Échec de création de la clé de registre \"%s\". Erreur #%d";
// The path comes before the key here, whereas CleNonTrouvee takes the key first.
inline constexpr const char* EchecEcriture = "RegSetValueEx failed for path \"%s\" key \"%s\"";
inline constexpr const char* EchecCreateKey = "CreateKey failed for path \"%s\"";
inline constexpr const char* EchecOpenKey = "OpenKey failed for path \"%s\"";

} // namespace orv::MessagesRegistre
