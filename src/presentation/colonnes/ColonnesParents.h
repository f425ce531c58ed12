#pragma once
// The columns of the parents list. Its dummy column bears the name of the course lists' dummy,
// "ColCoursBidon"; the helper does not search its columns by name (ChercherTypeColonne stays
// abstract).

#include "presentation/colonnes/ColonneHelper.h"

#include <array>
#include <cstdint>

namespace orv {

enum class TypeColonneParents : uint8_t
{
    ColParentsBidon,
    ColParentsCivilite,
    ColParentsNom,
    ColParentsPrenom,
    ColParentsProfession,
    ColParentsSituation,
    ColParentsAdresse,
    ColParentsCodePostal,
    ColParentsVille,
    ColParentsPays,
    ColParentsTelFixe,
    ColParentsTelPortIndicatif,
    ColParentsTelPort,
    ColParentsTelBureau,
    ColParentsEmail,
};

struct TColonnesParents
{
    using Type = TypeColonneParents;
    static constexpr int32_t Nombre = 15;
    static const std::array<const char*, Nombre> Noms;
    static const std::array<TypeTableauTaille, Nombre> Tailles;
};

class TColonneParentsHelper : public TColonneHelperDe<TColonnesParents>
{
public:
    static constexpr const char* NomClasse = "TColonneParentsHelper";
    static constexpr TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageParents;

    // The dummy column has no title and loses its attributes.
    static bool InitialiserLibellesColonnes(TypeInfosColonne& AInfos);
    // Name and first name stay.
    static void InitialiserColonnesSupprimables(TXiInfosColonne& ATable);
    static void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable);
    static void CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable, bool ARangAZero);
};

} // namespace orv
