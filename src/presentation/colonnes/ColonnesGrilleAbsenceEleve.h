/*
 * Ties each column of the grid to an ordinal, and through it to a name, a set of sizes and a
 * title, for a helper made only of static methods. The helper keeps no state: it works on the
 * TXiInfosColonne it is given, where the entries are created first and their attributes adjusted
 * afterwards.
 */
#pragma once
// The columns of the students' absence grid.

#include "presentation/colonnes/ColonneHelper.h"

#include <array>
#include <cstdint>

namespace orv {

// The ordinals index the arrays of names, sizes and titles, so a new or moved value needs the same
// change in all three, and in Nombre.
enum class TypeColonneGrilleAbsenceEleve : uint8_t
{
    ColGrilleAbsenceEleveBidon,
    ColGrilleAbsenceEleveEtudiant,
    ColGrilleAbsenceEleveDateHeur,
    ColGrilleAbsenceEleveHCours,
    ColGrilleAbsenceEleveHOblig,
    ColGrilleAbsenceEleveCourrier,
    ColGrilleAbsenceEleveSms,
    ColGrilleAbsenceEleveJustif,
};

struct TColonnesGrilleAbsenceEleve
{
    using Type = TypeColonneGrilleAbsenceEleve;
    // Has to equal the number of enumerators: it is the length of the arrays and the bound of the
    // loops that cast 0 to 7 back to the enum.
    static constexpr int32_t Nombre = 8;
    static const std::array<const char*, Nombre> Noms;
    static const std::array<TypeTableauTaille, Nombre> Tailles;
};

class TColonneGrilleAbsenceEleveHelper : public TColonneHelperDe<TColonnesGrilleAbsenceEleve>
{
public:
    static constexpr const char* NomClasse = "TColonneGrilleAbsenceEleveHelper";
    static constexpr TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageGrilleAbsenceEleve;

    // The dummy column answers false.
    static bool InitialiserLibellesColonnes(TypeInfosColonne& AInfos);
    // The date stays.
    static void InitialiserColonnesSupprimables(TXiInfosColonne& ATable);
    static void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable);
    static void CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable, bool ARangAZero);
    static void InitialiserAutorisationsColonnes(TypeAcces AAcces, bool ABaseCfa, TXiInfosColonne& ATable);
    static bool InfosColonneEstColonneBidon(const TypeInfosColonne& AInfos);
    static TypeColonneGrilleAbsenceEleve ChercherTypeColonne(const QString& ANom) { return ChercherParNom(ANom); }
};

} // namespace orv
