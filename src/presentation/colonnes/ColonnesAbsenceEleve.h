#pragma once
// The columns of the students' absence list, shown and printed: each display entry has its
// printed twin in ListeImpressionAbsenceEleve, with the same rank and widths.

#include "presentation/colonnes/ColonneHelper.h"

#include <array>
#include <cstdint>

namespace orv {

enum class TypeColonneAbsenceEleve : uint8_t
{
    ColAbsenceEleveBidon,
    ColAbsenceEleveEtudiant,
    ColAbsenceElevePromotion,
    ColAbsenceEleveDateEtHeure,
    ColAbsenceEleveHCours,
    ColAbsenceEleveHOblig,
    ColAbsenceEleveCourrier,
    ColAbsenceEleveSms,
    ColAbsenceEleveJustif,
};

struct TColonnesAbsenceEleve
{
    using Type = TypeColonneAbsenceEleve;
    static constexpr int32_t Nombre = 9;
    static const std::array<const char*, Nombre> Noms;
    static const std::array<TypeTableauTaille, Nombre> Tailles;
};

class TColonneAbsenceEleveHelper : public TColonneHelperDe<TColonnesAbsenceEleve>
{
public:
    static constexpr const char* NomClasse = "TColonneAbsenceEleveHelper";
    static constexpr TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageAbsenceEleve;
    static constexpr TypeEnumereListe ListeImpression = TypeEnumereListe::ListeImpressionAbsenceEleve;

    // The dummy column answers without titles.
    static bool InitialiserLibellesColonnes(TypeInfosColonne& AInfos);
    // The student and the date stay.
    static void InitialiserColonnesSupprimables(TXiInfosColonne& ATable);
    // Every column of the display list is shown.
    static void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable);
    static void CreerPointeursInfosColonneParDefaut(TypeAcces AAcces, TXiInfosColonne& ATable, bool ARangAZero);
    // The dummy column of the display list is neither allowed nor visible.
    static void InitialiserAutorisationsColonnes(TypeAcces AAcces, bool ABaseCfa, TXiInfosColonne& ATable);
    static bool InfosColonneEstColonneBidon(const TypeInfosColonne& AInfos);
    static TypeColonneAbsenceEleve ChercherTypeColonne(const QString& ANom) { return ChercherParNom(ANom); }
};

} // namespace orv
