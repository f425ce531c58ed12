#pragma once
// Detail lines of the load tests (their markers say how much each weighs: "  OK:", "!!WARN:",
// "??ERR :", "!!ERR:", "!!! MESSAGE OZM") and the texts of the load-test window.

namespace orv::MessagesCharge {

// %1 the count or the target, %2 the entity's name, %3 the target.
inline constexpr const char* PasDeCree = "??ERR : Pas de %1 créé";
inline constexpr const char* CreesSurCible = "!!WARN: %1 %2 créés / %3";
inline constexpr const char* CreesOk = "  OK: %1 %2 créés";
// %1 the entity's name, %2 the identity.
inline constexpr const char* NonTrouve = "!!WARN: %1 non trouvé Ident=%2";
inline constexpr const char* NonSupprime = "!!ERR: %1 non supprimé Ident=%2";
inline constexpr const char* Exception = "??ERR : Exception ";
// What a pass stopped by an exception without text of its own says after Exception.
inline constexpr const char* PasseInterrompue = "la passe des tests de charge s'est arrêtée";
inline constexpr const char* Etc = " etc...";
// Why the booking-request creation makes nothing: only an administrator of the server profile
// deletes requests.
inline constexpr const char* DemandesNonSupprimables =
    "??ERR : Seul un administrateur du profil de réservation peut supprimer les demandes de réservation : "
    "aucune demande n'est créée pour l'utilisateur connecté";
inline constexpr const char* MessageOzm = "!!! MESSAGE OZM :";
inline constexpr const char* MessageOzmAvecDelai = "!!! MESSAGE OZM AVEC DELAI :";

inline constexpr const char* Creation = "Création";
inline constexpr const char* Modification = "Modification ";
inline constexpr const char* Suppression = "Suppression ";
// %1 the number of entities, %2 the entity's name.
inline constexpr const char* SuffixeDescriptif = " de %1 %2s ";

inline constexpr const char* Titre = "Tests Charge";
// %1 the base's file name.
inline constexpr const char* QuestionModifierBase =
    "Les tests de charge vont créer, modifier et supprimer des données de la base « %1 ».\nVoulez-vous continuer ?";
inline constexpr const char* TitreProchain = "Tests Charge - Prochain lancement à ";
inline constexpr const char* TitreModification = "Tests mode modification";
inline constexpr const char* TitreExclusif = "Tests mode exclusif";
inline constexpr const char* TitreConsultation = "Tests mode consultation";
inline constexpr const char* Periodicite = "Périodicité";
inline constexpr const char* OneShot = "OneShot";
inline constexpr const char* Minutes = " %1 mn";
inline constexpr const char* NbreEntites = "Nb.entités à créer par défaut :";
inline constexpr const char* Lancer = "Lancer";
inline constexpr const char* Arreter = "Arrêter";
inline constexpr const char* Reprendre = "Reprendre";
inline constexpr const char* Cacher = "Cacher";
inline constexpr const char* TitreOn = "On";
inline constexpr const char* TitreDescriptif = "Descriptif";
inline constexpr const char* TitreCptr = "Cptr";
inline constexpr const char* TitreDepart = "Dép.";
inline constexpr const char* TitreDuree = "Duree s,xxx";

} // namespace orv::MessagesCharge
