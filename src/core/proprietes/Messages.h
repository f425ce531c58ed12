/*
 * Holds the message formats of the property trees as constants, which the code raising an error
 * fills with QString::asprintf. The arguments go through C varargs, so a placeholder changed here
 * needs the same change wherever the format is filled.
 */
#pragma once
// Messages of the property trees and their savers, in the printf form they are filled with.

namespace orv::MessagesProprietes {

// The expected kind comes first, then the one found, both as the enumeration's ordinal cast to
// int.
inline constexpr const char* TypeMismatch = "Type mismatch : %d attendu %d trouvé";
inline constexpr const char* ProprieteNonTrouvee = "Propriété non trouvée : %s";
inline constexpr const char* IndiceHorsLimites = "Index propriété hors limites (%d)";
// Takes the separator, then the path, or what is left of it at the level that met the separator.
inline constexpr const char* SeparateurMalPlace = "Séparateur \"%s\" mal placé dans \"%s\"";
// The kind found comes first, then the ordinal of tvProprietes. This text serves paths being read,
// the next one paths being written.
inline constexpr const char* PathInvalideLecture =
    "Path invalide : sous-propriété de type %d et non %d (tvProprietes)";
inline constexpr const char* PathInvalideEcriture =
    "Path invalide : sous-propriete de type %d et non %d (tvProprietes)";
// Has no placeholder and is passed as it stands to EListError.
inline constexpr const char* Doublons = "La liste de chaînes n'autorise pas les doublons";
// A name or a nesting deeper than any tree may be.
inline constexpr const char* PathTropProfond = "Path invalide : plus de %d niveaux";
// Filled with ProfondeurMaxArbres, the limit, not with the depth that was measured.
inline constexpr const char* ArbreTropProfond = "Arbre de propriétés trop profond : plus de %d niveaux";

// XML saver.
inline constexpr const char* TagInconnu = "Tag de type inconnu : %s";
inline constexpr const char* EntierIncorrect = "'%s' n'est pas une valeur entière correcte";
inline constexpr const char* FlottantIncorrect = "'%s' n'est pas une valeur en virgule flottante correcte";
inline constexpr const char* BooleenIncorrect = "'%s' n'est pas une valeur booléenne correcte";
inline constexpr const char* HexadecimalIncorrect = "'%s' n'est pas un texte hexadécimal correct";
inline constexpr const char* NomAbsent = "Élément \"%s\" sans attribut \"nom\"";

// Type-length-value saver.
inline constexpr const char* TLVNomVide = "EcrireTLV : écriture d'une propriété de nom vide";
inline constexpr const char* TLVTagInconnu = "Tag de type %d inconnu dans EcrireTLV";
inline constexpr const char* TLVHeader = "Header \"%s\" non respecté, trouvé $%s";
inline constexpr const char* TLVCorruptionNombre = "Corruption : header indique %d propriétés";
inline constexpr const char* TLVCorruptionNom = "Corruption : nom de propriété vide";
inline constexpr const char* TLVCorruptionTaille = "Corruption : taille de propriété vide";
// A count or size that the bytes left in the stream cannot hold.
inline constexpr const char* TLVCorruptionDepassement =
    "Corruption : %lld octets annoncés, %lld restants dans le flux";
inline constexpr const char* TLVCorruptionProfondeur =
    "Corruption : imbrication de plus de %d niveaux";
inline constexpr const char* LectureFlux = "Erreur de lecture du flux";
inline constexpr const char* EcritureFlux = "Erreur d'écriture dans le flux";

} // namespace orv::MessagesProprietes
