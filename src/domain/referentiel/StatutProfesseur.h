#pragma once
// Teacher statuses of the apprenticeship-centre mode: what a status owes a year (Quotite), how
// it splits (T1, T3, a fixed part of T2; T2 is the rest), a week's service and caps, and the
// weeks worked under it. Amounts are in centihours (143500 is 1435 hours). The coefficient of a
// status is T2 / T1. Built-in statuses, registered when the base is prepared, can be neither
// modified nor deleted.

#include "data/xi/XiClientServeurType.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/numerique/ChaineCourte.h"
#include "values/temps/Domaine.h"

namespace orv {

struct TypeStatutProfesseur
{
    uint32_t Ident = 0;
    TypeChaineCourte<30> Nom;
    int32_t Quotite = 0;
    int32_t T1 = 0;
    int32_t T2Forfait = 0;
    int32_t T3 = 0;
    bool Defaut = false;
    int32_t QuotiteHebdomadaire = 0;
    int32_t MaxT1ParSemaine = 0;
    int32_t MaxT1ParCycle = 0;
    TypeDomaine DomaineApplication;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeStatutProfesseur, TXiClientServeur_>;
extern template class TXiClientServeur<TypeStatutProfesseur>;
class TXiStatutProfesseur_Base : public TXiClientServeur<TypeStatutProfesseur>
{
public:
    ORV_TABLE_XI(TXiStatutProfesseur_Base, TXiClientServeur<TypeStatutProfesseur>)

    // The statuses reference no other table.
    void InitialiserReferencement() override { TXiClientServeur<TypeStatutProfesseur>::InitialiserReferencement(); }

    // The status of that name, case ignored; 0 for none.
    uint32_t NumeroArticleDeNom(const TypeChaineCourte<30>& ANom);

    TIndexComparaison<TypeStatutProfesseur>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});
    TIndexComparaison<TypeStatutProfesseur>* FIndexParDefaut = CreerIndex(false, {QStringLiteral("Defaut")});
};

class TXiStatutProfesseur : public TXiStatutProfesseur_Base
{
public:
    ORV_TABLE_XI(TXiStatutProfesseur, TXiStatutProfesseur_Base)

    // Not for a built-in status.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    // Empties the table and the set of built-in statuses.
    void Vider() override;
    // All zero, then 35 hours a week, no T1 caps, weeks 1 to 41.
    void InitialiserArticle(TypeStatutProfesseur& AArticle) override;

    void AjouterPreExistants(uint32_t ANumero);
    // The default status with the lowest number; 0 when none.
    uint32_t NumeroDefaut();
    // Quotite - T1 - T3 - T2Forfait; 0 for a status that cannot be read.
    int32_t ValeurT2(uint32_t ANumeroStatut) const;
    // T2 / T1; 0 for number 0 or a T1 of 0 or less. A non-zero number that names no status
    // raises EExceptionArticleInexistant.
    double ValeurCoefficient(uint32_t ANumero) const;
    // The coefficient times AT1, rounded to the nearest (halves to the even neighbour).
    int32_t ValeurT2Theorique(uint32_t ANumero, int32_t AT1) const;
    // The status whose coefficient (x 10000) is nearest ACoefficient, the first met in number
    // order on a tie; 0 when none is nearer than ACoefficient itself (so always 0 for 0).
    uint32_t NumeroPourLeCoefficient(double ACoefficient) const;

    const EnsembleCardinal& ArticlesPreExistants() const { return FArticlesPreExistants; }

private:
    EnsembleCardinal FArticlesPreExistants;
};

} // namespace orv
