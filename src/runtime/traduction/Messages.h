/*
 * Gives the texts of the layer as compile-time constants, some of them templates to be filled in
 * by the caller.
 */
#pragma once
// Messages of the translation layer and of hashing.

namespace orv {

inline constexpr const char* KMsgInstallationIncorrecte =
    "Installation incorrecte : impossible de charger le module de ressources.";
inline constexpr const char* KMsgFournisseurCryptographique =
    "Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.";
// The number before the colon picks the argument: 0 is the code, in hexadecimal on eight digits, 1
// the text.
inline constexpr const char* KMsgEchecHachage = "Échec de l'opération de hachage (0x%0:.8x) : %1:s";
inline constexpr const char* KMsgTailleHachage = "La valeur de hachage n'a pas la taille attendue";
inline constexpr const char* KNomFournisseurCryptographique =
    "Microsoft Enhanced RSA and AES Cryptographic Provider";

} // namespace orv
