#pragma once
// What the parents of a student (their identification, form, view and tab) ask outside
// themselves, handed to their constructors: the shared answers of the identity screens
// (references, lists; the access, refreshes, boxes and questions are the host's, IHoteEcran),
// the connected user's rights to send SMS and letters, the students list's selection, the stored
// parents and their ties to students, the candidates of a name, the pickers of the parents'
// references, the changes through the parents' and the ties' services (with the service's reason
// of a refusal), the mail merges for one parent, and the opening of the modal form and of the
// identification dialog. The program answers it over the
// open base (app/mondes/parents); tests with a world over small tables.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeRelationEleveResponsable;
struct TypeResponsable;

// The references of a parent and of a tie that the form picks from a list.
enum class TypeReferenceParent : uint8_t { LienParente, Profession, Situation };

// What the parent form edits: the tie ARelation of student AEleve (0 to create one at level
// ANiveau), the tie of the student's other parent ARelationAutre (0 when none), and whether a new
// parent takes the other parent's name, address and fixed number (ACopie).
struct TypeDemandeSaisieResponsable
{
    uint32_t Eleve = 0;
    uint32_t Relation = 0;
    uint32_t RelationAutre = 0;
    uint32_t Niveau = 1;
    bool Copie = false;
};

struct IMondeParents : IMondeIdentitePersonnes
{
    // The connected user may send SMS (the view's SMS button).
    virtual bool DroitSMS() = 0;
    // The connected user may send SMS and the SMS command applies to the current display, the
    // parents' display counting (the view's mobile row then offers it).
    virtual bool EnvoiSMSDisponible() = 0;
    // The connected user may print or e-mail letters (the view's envelope).
    virtual bool DroitCourrier() = 0;
    // The students selected in the students list, by increasing number.
    virtual std::vector<uint32_t> ElevesSelectionnes() = 0;

    // The stored records; false when the number names none.
    virtual bool LireResponsable(uint32_t ANumero, TypeResponsable& AResponsable) = 0;
    virtual bool LireRelation(uint32_t ANumero, TypeRelationEleveResponsable& ARelation) = 0;
    // The student's ties to parents.
    virtual std::vector<uint32_t> RelationsEleve(uint32_t AEleve) = 0;
    // The parent's students, ascending.
    virtual std::vector<uint32_t> ElevesDeResponsable(uint32_t AResponsable) = 0;
    // The student's name and first name, joined by a blank when the first name is not empty.
    virtual QString NomEleve(uint32_t AEleve) = 0;
    // The stored parents whose name matches what was typed (see RechercheResponsables.h), in
    // the order of names, first names, first address line and civility; AAutre never.
    virtual std::vector<uint32_t> CandidatsResponsables(const TypeResponsable& ATape, uint32_t AAutre) = 0;
    // Every distinct name of the stored parents and students, sorted without regard to case.
    virtual QStringList NomsConnus() = 0;

    // The entries of a reference list by label, and the label of one entry (empty for 0).
    virtual TListeReferences ListeParent(TypeReferenceParent AListe) = 0;
    virtual QString LibelleParent(TypeReferenceParent AListe, uint32_t ANumero) = 0;
    // Opens the picker from ANumero; true on OK, ANumero then holds the entry chosen.
    virtual bool ChoisirReference(TypeReferenceParent AListe, uint32_t& ANumero) = 0;

    // The services' changes: success, or a refusal with the service's reason (empty when it gave
    // none). A creation answers the new number.
    virtual TStatutOu<uint32_t> CreerResponsable(TypeResponsable& AResponsable) = 0;
    virtual TStatut ModifierResponsable(uint32_t ANumero, TypeResponsable& AResponsable) = 0;
    virtual TStatutOu<uint32_t> CreerRelation(TypeRelationEleveResponsable& ARelation) = 0;
    virtual TStatut ModifierRelation(uint32_t ANumero, TypeRelationEleveResponsable& ARelation) = 0;
    virtual TStatut SupprimerRelation(uint32_t ANumero) = 0;
    // The array operations go on past a refused element.
    virtual TStatut SupprimerRelations(const std::vector<uint32_t>& ARelations) = 0;
    virtual TStatut ModifierSMSResponsables(const std::vector<uint32_t>& AResponsables, bool AValeur) = 0;
    virtual TStatut ModifierDestinataireResponsables(const std::vector<uint32_t>& AResponsables, bool AValeur) = 0;
    // The parent joins the connected user's extracted parents.
    virtual void ExtraireResponsable(uint32_t ANumero) = 0;

    // The SMS or letter mail merge of the current display for this parent.
    virtual void PublipostageResponsable(TypePublipostageIdentite AGenre, uint32_t AResponsable) = 0;
    // Opens the modal parent form (PromptIdentiteResponsable in the program).
    virtual void SaisirResponsable(const TypeDemandeSaisieResponsable& ADemande) = 0;
    // Opens the identification dialog when some stored parent matches; the parent chosen, 0 for
    // none, a new parent or a cancel (IdentifierResponsable in the program).
    virtual uint32_t IdentifierResponsable(const TypeResponsable& ATape, uint32_t AAutre) = 0;
};

} // namespace orv
