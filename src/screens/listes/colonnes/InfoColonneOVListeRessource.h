#pragma once
// TInfoColonneOVListeRessource: the cells that the lists of rooms, teachers, promotions and
// groups share, drawn and edited the same way: code, name, head-count, owner and access
// rights, family, the visible flag of data filtering, maximum hours, long label, site and
// number of rooms, calendar, links of a promotion, the teacher's identity, quota and presence
// limits, preferred diplomas, publication and SMS reception. The per-list columns call these
// methods from their own drawing and editing.
//
// Every edit is one row of one table (column → conditions, input and its limits, the service
// call that stores it), run by the common rules: nothing in consultation (the visible flag
// excepted), only the name and first name on the creation row, a protected resource ends the
// edit (with a message when the user started it on the cell), the rights of TD, promotion and
// teacher rows, the components of a group left alone in a group list; a stored change gives
// tvRetour, a refused input tvAucune, and an abandoned input stops the list's editing.
//
//   TInfoColonneOVListeRessource colonne(QStringLiteral("ColSalleNom"), 120, monde, enveloppes);
//   colonne.EditerNomRessource(salle, edition, saisie);
//
// Threads: the user-interface thread only.
//
// Visibility, preferred diplomas and the common columns:
// - **Common columns (`screens/listes/colonnes`).** `TInfoColonneOVListeRessource` holds the
//   drawings and one table of editors (`TypeEditeurRessource` → creation row, consultation,
//   protection, group rule, rights, `ContinuerEdition` before the input) run by the common rules,
//   then each column's input and service call. It asks the program through `IMondeColonnesRessource`
//   (mode, list state, rights, protection, records, settings, in-place inputs, the selection dialog,
//   messages), stores through `IEnveloppesColonnesRessource` (the client wrappers; tests a spy,
//   `ColonnesRessourceEssai.h`), and opens other screens' dialogs (owner, access rights, family
//   choice, subject ticks, preferred diplomas, SMS refresh, apprenticeship detail) through the
//   entries of `TDialoguesColonnesRessource`. Limits are in `TParametresColonnesRessource`.
//   `ModifierEffectifAvecControle` refuses a room capacity below its room group's; the room count
//   goes through the room rules of `rules/noms` (`ModifierNombreSallesAvecControle`: success only
//   when the service stored it, else the room rules' or the service's reason, which the column tells
//   once). The program's side is ready in the library: `TEnveloppesColonnesRessourceServices` (the
//   client wrappers; the name and code wrappers fill a flag saying a refusal for lack of rights,
//   which ends the edit; the key and login look-ups, `RessourceDeCle` and
//   `RessourceDIdentifiantConnexion`, decide whether a refusal is told after the column's "already
//   in the list" or by its reason alone) and the in-place inputs over a list's cell
//   (`SaisiesCelluleRessource.h`, through `controls/editioncellule`; an input not validated counts
//   as abandoned). The world over the open base and the list is for the per-list column screens that
//   use the class.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "screens/listes/colonnes/ParametresColonnesRessource.h"

namespace orv {

struct IEnveloppesColonnesRessource;
class TStatut;
struct TypeRessource;
class TStatutRefus;
class TSXbsSkinData;

// The columns that share an editor.
enum class TypeEditeurRessource : uint8_t {
    Code, Nom, EffectifSaisi, Proprio, DroitsAcces, Famille, Visibilite, MaxHeuresJour, MaxHeuresHebdo,
    LibelleLong, SiteSalle, NbSalles, EmailResponsableSalle, Calendrier, TDHorsEnseignement, LiensEleveClasse,
    Prenom, Civilite, MotDePasse, IdentifiantConnexion, Email, CoursDeTx, Quotite, Matieres, Publication,
    JoursParAnMaximum, JoursParSemaineMaximum, DemiJoursParSemaineMaximum, Diplome, ReceptionSMS
};

// A room capacity below its group's is refused with a message; otherwise the entered
// head-count is stored.
bool ModifierEffectifAvecControle(IMondeColonnesRessource& AMonde, IEnveloppesColonnesRessource& AEnveloppes,
                                  uint32_t ARessource, uint32_t AEffectif);

class TInfoColonneOVListeRessource : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneOVListeRessource(const QString& ANom, int32_t ALargeur, IMondeColonnesRessource& AMonde,
                                 IEnveloppesColonnesRessource& AEnveloppes, TDialoguesColonnesRessource ADialogues = {},
                                 TParametresColonnesRessource AParametres = {});

    // ---- the edits: the resource's number, the edit, the row's entered record (the record
    // typed on the creation row, a copy of the row's resource otherwise).
    void Editer(TypeEditeurRessource AEditeur, uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie,
                const QString& ANomColonne = {});
    void EditerCodeRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerNomRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerEffectifSaisiRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerProprioRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerProprietaireRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerFamilleRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerVisibiliteRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerMaxHeuresRessource(uint32_t ARessource, TypeInfosEdition& AEdition, bool AJournalier);
    void EditerLibelleLongRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerSiteSalle(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerNbSalles(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerEmailResponsableSalle(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerCalendrier(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerTDHorsEnseignement(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerLiensEleveClasse(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerPrenomProfesseur(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerCiviliteProfesseur(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerMotDePasseProfesseur(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerIdentifiantConnexionProfesseur(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerEmailProfesseur(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerCoursDeTx(uint32_t ARessource, TypeInfosEdition& AEdition, const QString& ANomColonne);
    void EditerQuotiteProfesseur(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerMatiereRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerPublicationRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerJoursParAnMaximumProfesseur(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerJoursParSemaineMaximumProfesseur(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerDemiJoursParSemaineMaximumProfesseur(uint32_t ARessource, TypeInfosEdition& AEdition,
                                                    TypeRessource& ASaisie);
    void EditerDiplome(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);
    void EditerReceptionSMSRessource(uint32_t ARessource, TypeInfosEdition& AEdition, TypeRessource& ASaisie);

    // ---- the drawings
    // While the creation row is edited, the entered name with a margin of 3.
    void AfficherCreationRessource(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeRessource& ASaisie) const;
    void AfficherCodeRessource(TCanevas& ACanevas, TypeGenreRessource AGenre, const QString& ACode,
                               TypeInfosCelluleListe& ACellule, bool AAvecMarqueCouleur, int32_t ACouleur) const;
    // A promotion's name from 15 pixels (the row-unfolding button there with ATriangle, the cell
    // handed back narrowed past it), a part's from 30 (with partitions) or 35 (with its colour mark).
    void AfficherNomClasse(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool AAvecPartitions, const QString& ANom,
                           TypeGenreRessource AGenre, bool ADeploye, bool ATriangle, int32_t ACouleurPartie,
                           const TSXbsSkinData* ASkinData) const;
    void AfficherOccupationRessource(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const QString& ATexte) const;
    // The weeks-of-presence strip, drawn by the caller's presence control for the visible row.
    void AfficherDomaineDePresence(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, int32_t ALigneVisible,
                                   const std::function<void(TCanevas&, const QRect&, int32_t ALigneVisible)>& ADessiner) const;
    void AfficherTDHorsEnseignement(TCanevas& ACanevas, TypeGenreRessource AGenre, bool AHorsEnseignement,
                                    TypeInfosCelluleListe& ACellule) const;

    const TParametresColonnesRessource& Parametres() const { return FParametres; }

private:
    struct TEdition;
    struct TEditeur;
    static const TEditeur& EditeurDe(TypeEditeurRessource AEditeur);
    // The common rules before the input; false when the edit ends there.
    bool Autoriser(const TEditeur& AEditeur, TEdition& AEdition);
    bool ControleProtection(TEdition& AEdition);
    void SaisirEtStocker(TypeEditeurRessource AEditeur, TEdition& AEdition);
    // An in-place input's end: the list goes on unless it was abandoned or told to stop.
    static void Terminer(TEdition& AEdition, const TSaisieCellule& ASaisie);
    // A change refused: told once (the column's text first only for a refusal the service gave
    // as a duplicate), the cell kept; after a rights refusal the edit ends.
    void Refus(TEdition& AEdition, const QString& ACleMessage, const TStatutRefus& ARefus);
    int32_t LongueurMotDePasseMinimum() const;

    IMondeColonnesRessource& FMonde;
    IEnveloppesColonnesRessource& FEnveloppes;
    TDialoguesColonnesRessource FDialogues;
    TParametresColonnesRessource FParametres;
};

} // namespace orv
