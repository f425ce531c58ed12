#pragma once
// What the mail-merge data of a list display read of the program: the list builders of the
// printing (the rows selected, extracted or all of a list), the bounds of the absence displays,
// the displays shown beside the list (the student selection list, the students' display, the
// teaching team), the students and parts of the resources, the display order of the students
// and resources tables, the teaching team of a resource and the e-mail address of each kind of
// person. The program answers it over the open base and the main window's displays
// (app/mondes/messagerie), a test over a fake.
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class IListesImpression;

// The absences an absence list or the absence grid shows.
struct TBornesAbsencesPublipostage
{
    // The list: the user's working weeks and the places of the day it covers.
    TypeDomaine Domaine;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    // The grid: its students, from one week and place to another.
    std::vector<uint32_t> ElevesGrille;
    uint32_t SemaineDebutGrille = 0;
    uint32_t PlaceDebutGrille = 0;
    uint32_t SemaineFinGrille = 0;
    uint32_t PlaceFinGrille = 0;
};

// The teaching-team display when it is the current display's frame.
struct TEquipeAffichee
{
    // Its "Pour l'année" choice: the whole year rather than the user's working weeks.
    bool PourAnnee = false;
    // The teachers selected in it.
    std::vector<uint32_t> Selection;
};

// The people whose address a count reads.
enum class TypeAdressePublipostage : uint8_t { Professeur, Eleve, Salle, Demandeur, Parent };

class ISourceDonneesPublipostage
{
public:
    ISourceDonneesPublipostage() = default;
    virtual ~ISourceDonneesPublipostage() = default;
    ISourceDonneesPublipostage(const ISourceDonneesPublipostage&) = delete;
    ISourceDonneesPublipostage& operator=(const ISourceDonneesPublipostage&) = delete;

    // The rows of the lists, as the list prints build them.
    virtual IListesImpression& Listes() = 0;
    virtual TBornesAbsencesPublipostage BornesAbsences() = 0;

    // The students selected in the student selection list shown as the secondary list when it is
    // active, else those selected in the students' display ("LISTEELEVES") when it is the current
    // one; nullopt when neither is shown.
    virtual std::optional<std::vector<uint32_t>> SelectionEtudiantsAffichee() = 0;
    // nullopt when the teaching-team display is not shown.
    virtual std::optional<TEquipeAffichee> EquipeAffichee() = 0;

    // nullopt for a number that is no resource.
    virtual std::optional<TypeGenreRessource> GenreRessource(uint32_t ARessource) = 0;
    // The parts of a group.
    virtual std::vector<uint32_t> PartiesDuGroupe(uint32_t AGroupe) = 0;
    // The students related to a resource, in the order the base keeps them.
    virtual std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) = 0;
    // The rank in the display order of the students (resources) table; a number that is not in
    // it ranks after every other.
    virtual uint32_t RangEleve(uint32_t AEleve) = 0;
    virtual uint32_t RangRessource(uint32_t ARessource) = 0;
    // The teachers of a resource over the weeks (the whole year, or the user's working weeks):
    // of the resource alone, or with its components as the teaching-team query defines them.
    virtual std::vector<uint32_t> Intervenants(uint32_t ARessource, bool AAvecComposantes, bool APourAnnee) = 0;

    // The stored address as it is, blanks included; empty for a number that is not there. A
    // booking request's requester is a teacher or the user who made it.
    virtual QString Adresse(TypeAdressePublipostage AGenre, uint32_t ANumero) = 0;
};

} // namespace orv
