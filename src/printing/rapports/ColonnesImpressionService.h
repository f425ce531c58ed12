#pragma once
// The print columns of the teacher service report: the report's table of columns (its number,
// catalogue name and relative print width), the print list the user's column choice keeps
// (TColonneServiceImp: allowed, shown, removable, rank, family, titles) and its preparation from
// the services display each time the dialog is shown (PreparerColonnesServiceEnseignant): the
// fixed columns ranked as the display shows them, the holiday column after the user's holiday
// setting, the two key columns in the display's level order, the other durations at their
// display ranks, and a column per family after the user's family choice.
//
//   TColonnesServiceImp colonnes = ColonnesServiceEnseignantParDefaut();
//   PreparerColonnesServiceEnseignant(colonnes, affichage, lecture, parametres.FamilleServiceProf());
//
// Threads: any.

#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class ILectureServices;

// Numbers of the teacher report's columns (0 names no column: a family column has number 0).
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
};
inline constexpr int32_t NombreColonnesSP = 13;

// The catalogue name of a teacher report column ("ColFamilleSP"…) and back (Bidon for another).
QString NomColonneSP(TypeColonneSP AColonne);
TypeColonneSP ColonneSPDeNom(const QString& ANom);
// The relative print width of a column (120 for a family column).
int32_t LargeurImpressionSP(TypeColonneSP AColonne);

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

// The print list as the catalogue first makes it: the twelve columns, the first six shown.
TColonnesServiceImp ColonnesServiceEnseignantParDefaut();

// Prepares the print list from the display, the rows' settings and the families (see above),
// then gives every column its print width.
void PreparerColonnesServiceEnseignant(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                       const ILectureServices& ALecture, TypeFamilleServiceProf AFamille);

// The titles a column shows in the column choice: the taught duration after the holiday setting.
void PreparerTitresColonneService(TColonneServiceImp& AColonne, bool AJoursFeriesComptes);

// The column the user cannot remove from the choice.
bool ColonneObligatoireSP(const QString& ANom, bool AJoursFeriesComptes);

// The columns printed (allowed, shown and placed), in rank order.
std::vector<const TColonneServiceImp*> ColonnesImprimees(const TColonnesServiceImp& AImpression);
// The column of that name (null when none).
const TColonneServiceImp* ColonneService(const TColonnesServiceImp& AImpression, const QString& ANom);

} // namespace orv
