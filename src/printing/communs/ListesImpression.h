#pragma once
// What the list builders of the printing (TListeImp, RessourcesAImprimer) ask of the program: the
// row tables of the list screens, the lists' selections, the booking requests the user is shown,
// the user's list settings and the rows the general planning shows. The printing floor reads no screen; the program
// answers it over the screens' row tables (app/mondes/impression), a test over a fake.
//
//   TDemandeTableImp demande;
//   demande.Liste = TypeListeImp::Professeurs;
//   demande.ColonneTri1 = colonnestri::ColProfNom;
//   Possede<ITableListeImp> table = listes.CreerTable(demande);   // freed after the list
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/TrisImpression.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct ISelectionFamille;

// The lists the printing builds from a row table.
enum class TypeListeImp : uint8_t
{
    Professeurs,
    Promotions,
    Salles,
    Regroupements,
    Eleves,
    Cours,
    Modules,
    Cursus,
    Parents,
    AbsencesEleves,
    GrilleAbsences,
};

// How one throw-away row table is made.
struct TDemandeTableImp
{
    TypeListeImp Liste = TypeListeImp::Professeurs;
    // The sort columns by their number in the list's column enumeration; -1 for none (the
    // second column of the lists sorted on one). A number that is no column of the list sorts
    // on its default column.
    int32_t ColonneTri1 = -1;
    int32_t ColonneTri2 = -1;
    // The rows of the items not extracted too.
    bool AvecNonExtrait = false;
    // Grouped under the sub-families of a family (its ident and the rank of the current one);
    // every rubric is then unfolded, so that every item has its row.
    bool AfficherParCumul = false;
    uint32_t IdentFamillePourCumul = 0;
    uint32_t RangFamilleCourante = 0;
    // Student absences: the weeks and the places of the day covered.
    TypeDomaine Domaine;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    // The absence grid's rows: its students, from one week and place to another.
    std::vector<uint32_t> Eleves;
    uint32_t SemaineDebutGrille = 0;
    uint32_t PlaceDebutGrille = 0;
    uint32_t SemaineFinGrille = 0;
    uint32_t PlaceFinGrille = 0;
};

// One row table, sorted and filled as asked.
class ITableListeImp
{
public:
    ITableListeImp() = default;
    virtual ~ITableListeImp() = default;
    ITableListeImp(const ITableListeImp&) = delete;
    ITableListeImp& operator=(const ITableListeImp&) = delete;

    // Selects the rows of a list's selection as the program keeps it (resource-relation rows for
    // the teachers, promotions, rooms and groups, item numbers otherwise), through the family
    // selection too when one is given (a table grouped by family).
    virtual void Selectionner(const std::vector<uint32_t>& ASelection, ISelectionFamille* AFamilles) = 0;
    // The ranks of the selected rows, in display order.
    virtual std::vector<uint32_t> RangsSelectionnes() = 0;
    // Every class, group or room group of the table folded or unfolded.
    virtual void DeployerToutPourImpression(bool ADeployer) = 0;
    // The rows shown, ranked from 1.
    virtual uint32_t NombreLignes() = 0;
    // The item of a row (a resource, student, parent, course, module, cursus or absence); 0 on
    // a heading row.
    virtual uint32_t NumeroDuRang(uint32_t ARang) = 0;
    // The resource-relation row a resource list's row shows; 0 on a heading row.
    virtual uint32_t RelationDuRang(uint32_t ARang) = 0;
};

// What the user selected in a list's screen.
struct TSelectionListeImp
{
    std::vector<uint32_t> Elements;
    // The family selection of a list grouped by family (not owned); none.
    ISelectionFamille* Familles = nullptr;
};

// The user's list settings the builders read.
struct TReglagesListesImp
{
    // The sort column of each list on screen.
    TParametresUtilisateurAffichageTri TriAffichage;
    // By family kind (TypeGenreFamilles): the family a list is grouped by and the rank of its
    // current sub-family.
    std::array<uint32_t, 8> IdentsFamillesPourCumul{};
    std::array<uint32_t, 8> RangsFamillesCourantes{};
    // The promotion and group lists are shown with their components unfolded.
    bool ComposantesClasses = false;
    bool ComposantesGroupes = false;
    // The print sort columns of the list prints.
    TTrisImpression TrisImpression;
};

class IListesImpression
{
public:
    IListesImpression() = default;
    virtual ~IListesImpression() = default;
    IListesImpression(const IListesImpression&) = delete;
    IListesImpression& operator=(const IListesImpression&) = delete;

    // A new table, owned by the caller.
    [[nodiscard]] virtual Possede<ITableListeImp> CreerTable(const TDemandeTableImp& ADemande) = 0;
    virtual TSelectionListeImp Selection(TypeGenreListe AGenre) = 0;
    // The booking requests the user's list shows of that extraction (the states and recipients
    // the user chose, over the whole year), each once, in increasing number order.
    virtual std::vector<uint32_t> DemandesReservation(bool AExtrait) = 0;
    virtual TReglagesListesImp Reglages() = 0;
    // The resource-relation rows the general planning shows, in the order the resource lists
    // show them, when it is the current display; none otherwise.
    virtual std::optional<std::vector<uint32_t>> RelationsPlanningGeneral() = 0;
};

} // namespace orv
