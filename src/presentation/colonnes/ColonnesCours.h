#pragma once
// The columns of the course lists (display, unplaced courses, print, and the course lists of
// the absence screens) and their helpers. TBaseColonneCoursHelper gives what every course list
// shares (titles, removable columns, the dummy column, the search by name); each descendant
// creates the entries of its own list and sets their defaults.

#include "presentation/colonnes/ColonneHelper.h"

#include <array>
#include <cstdint>

namespace orv {

enum class TypeColonneCours : uint8_t
{
    ColCoursBidon,
    ColCoursRegroupement,
    ColCoursDuree,
    ColCoursDureePlaceeSurPeriode,
    ColCoursDureeAnnuelle,
    ColCoursPeriode,
    ColCoursPeriodeAnnuelle,
    ColCoursJourHeure,
    ColCoursFractionnement,
    ColCoursMobile,
    ColCoursNbSeance,
    ColCoursEtat,
    ColCoursTypologie,
    ColCoursFamille,
    ColCoursCouleur,
    ColCoursMatiere,
    ColCoursProf,
    ColCoursClasse,
    ColCoursSalle,
    ColCoursSite,
    ColCoursEff,
    ColCoursEffCalcule,
    ColCoursPond,
    ColCoursPondT2,
    ColCoursProprietaire,
    ColCoursProfil,
    ColCoursMemo,
    ColCoursDemandeReservation,
    ColCoursStatusExportLumerel,
    ColCoursCreateur,
    ColCoursDernierModifiant,
    ColCoursDateModif,
    ColCoursDerniereModif,
    ColCoursRespecterPause,
    ColCoursNbSeancesPlacables,
    ColCoursAppelOblig,
    ColCoursCursus,
};

struct TColonnesCours
{
    using Type = TypeColonneCours;
    static constexpr int32_t Nombre = 37;
    static const std::array<const char*, Nombre> Noms;
    static const std::array<TypeTableauTaille, Nombre> Tailles;
};

class TBaseColonneCoursHelper : public TColonneHelperDe<TColonnesCours>
{
public:
    static constexpr const char* NomClasse = "TBaseColonneCoursHelper";

    // The dummy column has no title and loses its attributes.
    static bool InitialiserLibellesColonnes(TypeInfosColonne& AInfos);
    // Duration, subject and teacher stay in the display lists of courses.
    static void InitialiserColonnesSupprimables(TXiInfosColonne& ATable);
    static bool InfosColonneEstColonneBidon(const TypeInfosColonne& AInfos);
    static TypeColonneCours ChercherTypeColonne(const QString& ANom) { return ChercherParNom(ANom); }

    // The course columns of the absence lists.
    static bool EstColonneDesAbsences(TypeColonneCours AColonne);

protected:
    // The default entries of a list, made through the table's cursor; for the absence list
    // the columns outside the absence columns are neither allowed, visible nor editable.
    static void Creer(TypeEnumereListe AListe, TypeGenreInfosColonne AGenre, TypeAcces AAcces, TXiInfosColonne& ATable,
                      bool ARangAZero, bool AColonnesDesAbsences);
    // The weightings: not for a user who may only consult; the second only in an
    // apprenticeship-centre base.
    static void AutorisationsPonderations(TypeEnumereListe AListe, TypeAcces AAcces, bool ABaseCfa, TXiInfosColonne& ATable);
    static void AutorisationsAffichage(TypeEnumereListe AListe, TypeAcces AAcces, bool ABaseCfa, TXiInfosColonne& ATable);
    // Only the absence columns allowed / visible.
    static void AutorisationsDesAbsences(TypeEnumereListe AListe, TXiInfosColonne& ATable);
    static void VisiblesDesAbsences(TypeEnumereListe AListe, TXiInfosColonne& ATable);
    // The columns shown by default in a display list, each with its rank.
    static void VisiblesAvecRangs(TypeEnumereListe AListe, TXiInfosColonne& ATable);
};

class TColonneCoursHelper : public TBaseColonneCoursHelper
{
public:
    static constexpr const char* NomClasse = "TColonneCoursHelper";
    static constexpr TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageCours;
    static void CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable, bool ARangAZero)
    {
        Creer(Liste, TypeGenreInfosColonne::Affichage, AAcces, ATable, ARangAZero, false);
    }
    static void InitialiserAutorisationsColonnes(TypeAcces AAcces, bool ABaseCfa, TXiInfosColonne& ATable)
    {
        AutorisationsAffichage(Liste, AAcces, ABaseCfa, ATable);
    }
    static void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) { VisiblesAvecRangs(Liste, ATable); }
};

class TColonneCoursNonPlacesHelper : public TBaseColonneCoursHelper
{
public:
    static constexpr const char* NomClasse = "TColonneCoursNonPlacesHelper";
    static constexpr TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageCoursNonPlaces;
    static void CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable, bool ARangAZero)
    {
        Creer(Liste, TypeGenreInfosColonne::Affichage, AAcces, ATable, ARangAZero, false);
    }
    static void InitialiserAutorisationsColonnes(TypeAcces AAcces, bool ABaseCfa, TXiInfosColonne& ATable)
    {
        AutorisationsAffichage(Liste, AAcces, ABaseCfa, ATable);
    }
    static void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) { VisiblesAvecRangs(Liste, ATable); }
};

class TColonneCoursImpressionHelper : public TBaseColonneCoursHelper
{
public:
    static constexpr const char* NomClasse = "TColonneCoursImpressionHelper";
    static constexpr TypeEnumereListe Liste = TypeEnumereListe::ListeImpressionCours;
    static void CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable, bool ARangAZero)
    {
        Creer(Liste, TypeGenreInfosColonne::Impression, AAcces, ATable, ARangAZero, false);
    }
    // State and colour are not printed; the head-counts are.
    static void InitialiserAutorisationsColonnes(TypeAcces AAcces, bool ABaseCfa, TXiInfosColonne& ATable);
    static void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable);
};

class TColonneCoursImpressionPourAbsencesHelper : public TBaseColonneCoursHelper
{
public:
    static constexpr const char* NomClasse = "TColonneCoursImpressionPourAbsencesHelper";
    static constexpr TypeEnumereListe Liste = TypeEnumereListe::ListeImpressionCoursPourAbsences;
    static void CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable, bool ARangAZero)
    {
        Creer(Liste, TypeGenreInfosColonne::Impression, AAcces, ATable, ARangAZero, false);
    }
    static void InitialiserAutorisationsColonnes(TypeAcces, bool, TXiInfosColonne& ATable)
    {
        AutorisationsDesAbsences(Liste, ATable);
    }
    static void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) { VisiblesDesAbsences(Liste, ATable); }
};

class TColonneCoursAbsenceHelper : public TBaseColonneCoursHelper
{
public:
    static constexpr const char* NomClasse = "TColonneCoursAbsenceHelper";
    static constexpr TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageCoursPourAbsences;
    static void CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable, bool ARangAZero)
    {
        Creer(Liste, TypeGenreInfosColonne::Affichage, AAcces, ATable, ARangAZero, true);
    }
    static void InitialiserAutorisationsColonnes(TypeAcces, bool, TXiInfosColonne& ATable)
    {
        AutorisationsDesAbsences(Liste, ATable);
    }
    static void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) { VisiblesDesAbsences(Liste, ATable); }
};

} // namespace orv
