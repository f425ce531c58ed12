#pragma once
// The print columns of the service reports (by teacher, diploma, subject and room): each report's
// table of columns (its number, the role the column plays, catalogue name and relative print
// width), the print list the user's column choice keeps (TColonneServiceImp: allowed, shown,
// removable, rank, family, titles) and its preparation from the services display each time the
// dialog is shown: the fixed columns ranked as the display shows them, the holiday column after
// the user's holiday setting, the key columns in the display's level order, the other durations
// at their display ranks, and (teachers and diplomas) a column per family.
//
//   TColonnesServiceImp colonnes = ColonnesServiceParDefaut(TypeRapportService::Diplome);
//   PreparerColonnesServiceDiplome(colonnes, affichage, lecture);
//
// Threads: any.

#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class ILectureServices;

// The four service reports, after the main resource of their rows.
enum class TypeRapportService : uint8_t { Enseignant, Diplome, Matiere, Salle };

// The role of a service report column, numbered as the teacher report numbers its columns (0
// names no column: a family column has role 0); the diploma's part and the room come after.
enum class TypeColonneSP : int32_t
{
    Bidon = 0,
    Famille,
    Professeur,
    Matiere,
    Diplome,
    Type,
    DureeEnseignee,
    DureeSurFeries,
    DureeNonPlaces,
    DureePonderee,
    DureeTotale,
    Apport,
    EcartApport,
    Salle,
    Composante,
};
// The teacher report's columns are the roles 1 to 12.
inline constexpr int32_t NombreColonnesSP = 13;

// The roles of a report's columns in its number order, from number 1.
std::vector<TypeColonneSP> ColonnesDuRapportService(TypeRapportService ARapport);
// The catalogue name of a report's column ("ColFamilleSP", "ColDiplomeSC"…; empty when the
// report has no column of that role) and back (Bidon for another name).
QString NomColonneSP(TypeColonneSP AColonne, TypeRapportService ARapport = TypeRapportService::Enseignant);
TypeColonneSP ColonneSPDeNom(const QString& ANom, TypeRapportService ARapport = TypeRapportService::Enseignant);
// The relative print width of a column (120 for a family column).
int32_t LargeurImpressionSP(TypeColonneSP AColonne, TypeRapportService ARapport = TypeRapportService::Enseignant);
// The mobile columns a horizontal page: 5 for teachers, 4 for diplomas, none for the others.
int32_t TailleBandeService(TypeRapportService ARapport);
// The role of the report's main resource (teacher, diploma, subject or room).
TypeColonneSP RoleRessourcePrincipale(TypeRapportService ARapport);

struct TColonneServiceImp
{
    QString Nom{};
    // The family of a family column, 0 otherwise.
    uint32_t NumeroFamille = 0;
    bool Autorisee = true;
    bool Visible = false;
    bool Supprimable = true;
    // Print rank from 1; 0 not placed.
    uint32_t Rang = 0;
    int32_t Largeur = 0;
    QString TitreCourt{};
    QString TitreLong{};
};
using TColonnesServiceImp = std::vector<TColonneServiceImp>;

// A column of the services display, in its rank order.
struct TColonneAffichageService
{
    QString Nom{};
    bool Visible = false;
};
using TColonnesAffichageService = std::vector<TColonneAffichageService>;

// The print list as the catalogue first makes it: the report's columns, its key and type columns
// and the taught duration shown.
TColonnesServiceImp ColonnesServiceParDefaut(TypeRapportService ARapport);
inline TColonnesServiceImp ColonnesServiceEnseignantParDefaut()
{
    return ColonnesServiceParDefaut(TypeRapportService::Enseignant);
}

// Prepares the teacher print list from the display, the rows' settings and the families (see
// above), then gives every column its print width.
void PreparerColonnesServiceEnseignant(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                       const ILectureServices& ALecture, TypeFamilleServiceProf AFamille);
// The diploma print list: the report's columns ranked in their number order as the display shows
// them, the part column never printed, the unplaced and total durations at their display ranks,
// one column a subject family when the base has subject families (otherwise no family column).
void PreparerColonnesServiceDiplome(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                    const ILectureServices& ALecture);

// The subject print list: the subject column after the user's subject setting, the key columns,
// the type and the taught duration always printed, the teacher and diploma columns in the
// display's order and, when holidays are counted, the holiday column after the taught duration
// followed by the other durations shown. No family column.
void PreparerColonnesServiceMatiere(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                    const ILectureServices& ALecture);
// The room print list: its five key columns, those allowed, always printed.
void PreparerColonnesServiceSalle(TColonnesServiceImp& AImpression);

// The display's rank of a shown column (from 1), 0 when it does not show it.
uint32_t RangAfficheService(const TColonnesAffichageService& AAffichage, const QString& ANom);

// The titles a column shows in the column choice: the taught duration after the holiday setting
// (the room report keeps the catalogue's titles).
void PreparerTitresColonneService(TColonneServiceImp& AColonne, bool AJoursFeriesComptes,
                                  TypeRapportService ARapport = TypeRapportService::Enseignant);

// The column the user cannot remove from the choice.
bool ColonneObligatoireSP(const QString& ANom, bool AJoursFeriesComptes,
                          TypeRapportService ARapport = TypeRapportService::Enseignant);

// The columns printed (allowed, shown and placed), in rank order.
std::vector<const TColonneServiceImp*> ColonnesImprimees(const TColonnesServiceImp& AImpression);
// The column of that name (null when none).
const TColonneServiceImp* ColonneService(const TColonnesServiceImp& AImpression, const QString& ANom);

} // namespace orv
