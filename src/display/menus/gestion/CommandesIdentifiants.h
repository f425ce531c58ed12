#pragma once
// The commands on users, connection and login identifiers: enter a teacher's or a student's
// connection identifier, erase the connection, CAS or external identifiers of the selection,
// copy the external identifier to the CAS one, change connection, change one's password, open
// the users administration.
//
//   TCommandesIdentifiants c(monde, identifiants);
//   c.EffacerIdentifiants(TypeIdentifiantEfface::Identifiant);

#include "data/acces/StatutRefus.h"
#include "display/menus/gestion/MondeMenus.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

enum class TypeIdentifiantEfface : uint8_t { Connexion, CAS, Identifiant };

struct TIdentifiantsMenus
{
    // The resource of a relation of the resource lists (0: none), and its kind.
    std::function<uint32_t(uint32_t ARelation)> RessourceDeRelation;
    std::function<std::optional<TypeGenreRessource>(uint32_t ARessource)> GenreRessource;
    // The current connection identifier of a teacher's resource, of a student.
    std::function<QString(uint32_t ARessource)> IdentifiantConnexionRessource;
    std::function<QString(uint32_t AEleve)> IdentifiantConnexionEleve;
    // The text input; nullopt when it was cancelled.
    std::function<std::optional<QString>(const QString& ATitre, const QString& ALibelle, const QString& AValeur)> SaisirTexte;
    // A refusal (an identifier already used, rights...) carries the service's reason, which the
    // command tells, and its kind: a duplicate (the service refused the login as held by another)
    // is told by the command's "already used", any other refusal by its reason alone.
    std::function<TStatutRefus(uint32_t ARessource, const QString& AIdentifiant)> ModifierIdentifiantConnexionRessource;
    std::function<TStatutRefus(uint32_t AEleve, const QString& AIdentifiant)> ModifierIdentifiantConnexionEleve;
    std::function<TStatut(TypeIdentifiantEfface, const std::vector<uint32_t>& ARessources)> EffacerIdentifiantsRessources;
    std::function<TStatut(TypeIdentifiantEfface, const std::vector<uint32_t>& AEleves)> EffacerIdentifiantsEleves;
    std::function<void(const std::vector<uint32_t>& AMatieres)> EffacerIdentifiantsMatieres;
    // Whether that teacher's resource, that student exists.
    std::function<bool(uint32_t ARessource)> RessourceExiste;
    std::function<bool(uint32_t AEleve)> EleveExiste;
    std::function<TStatut(uint32_t ARessource)> ReporterUIDVersCASRessource;
    std::function<TStatut(uint32_t AEleve)> ReporterUIDVersCASEleve;
    // Runs the work behind the waiting box; none: runs it as it is.
    std::function<void(const std::function<void()>& ATravail)> AvecPatience;

    // Changing connection.
    std::function<void()> MasquerFicheCours;
    std::function<uint32_t()> UtilisateurConnecte; // 0: nobody
    std::function<bool()> BaseChargee;
    std::function<QString()> FichierBase;
    // Closes the base after the save question; false when it stayed open.
    std::function<bool()> QuitterBaseCourante;
    std::function<QString()> VersionApplication;
    std::function<void(const QString& ATitre)> DialogueConnexion;
    std::function<void(uint32_t AUtilisateur)> ReconnecterUtilisateur;
    std::function<void(const QString& AFichier)> OuvrirBase;
    std::function<void()> ModifierMotDePasse;
};

class TCommandesIdentifiants
{
public:
    TCommandesIdentifiants(const TMondeMenus& AMonde, const TIdentifiantsMenus& AIdentifiants)
        : FMonde(AMonde), FI(AIdentifiants)
    {
    }

    void SaisirIdentifiantConnexion() const;
    void EffacerIdentifiants(TypeIdentifiantEfface AQuoi) const;
    void ReporterUIDVersCAS() const;
    void ChangerDeConnexion() const;
    void ModifierMotDePasse() const { ExecuterOuSignaler(FI.ModifierMotDePasse); }

    // The resources whose identifiers the erasing on a resource list touches, by the rights
    // (classes with the classes' right, TD and options with theirs, the others always).
    std::vector<uint32_t> RessourcesAEffacer(const std::vector<uint32_t>& ARelations, const TypeDroitsFonctionnels& ADroits) const;

private:
    std::vector<uint32_t> Ressources(const std::vector<uint32_t>& ARelations) const;
    void Patience(const std::function<void()>& ATravail) const;

    const TMondeMenus& FMonde;
    const TIdentifiantsMenus& FI;
};

} // namespace orv
