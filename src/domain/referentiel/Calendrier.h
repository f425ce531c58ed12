#pragma once
// Calendars: each divides the school year into five periods (P1 … P5), a set of weeks with a
// label each; classes name one. A new calendar has the whole year as P1 and four quarters of 13
// weeks as P2 to P5, and belongs to the connected user's copy. One calendar is the default one.

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <vector>

namespace orv {

// The weeks of each period and the label of each period, indexed by TypeGenreCalendrier.
using TypeTableauCalendrier = std::array<TypeDomaine, 5>;
using TypeTabLibellePeriode = std::array<QString, 5>;

struct TypeCalendrier
{
    uint32_t Ident = 0;
    QString Libelle;
    TypeTableauCalendrier Calendrier{};
    TypeTabLibellePeriode LibPeriodes;
    bool EstParDefaut = false;
    uint32_t Proprietaire = 0;

    static const TTypeInfo* TypeInfo();

    TypeDomaine& Periode(TypeGenreCalendrier AGenre) { return Calendrier[size_t(AGenre)]; }
    const TypeDomaine& Periode(TypeGenreCalendrier AGenre) const { return Calendrier[size_t(AGenre)]; }
};

// "gcP1" … "gcP5"; a value outside the enumeration leaves ATexte as it was.
void GenreCalendrierEnTexte(TypeGenreCalendrier AGenre, QString& ATexte);

extern template class TOperationsTypeesXi<TypeCalendrier, TXiClientServeur_>;
extern template class TXiClientServeur<TypeCalendrier>;
class TXiCalendrier_Base : public TXiClientServeur<TypeCalendrier>
{
public:
    ORV_TABLE_XI(TXiCalendrier_Base, TXiClientServeur<TypeCalendrier>)

    explicit TXiCalendrier_Base(TXiCopieUtilisateur* ATableCopieUtilisateur)
        : FTableCopieUtilisateur(ATableCopieUtilisateur)
    {
    }

    // Proprietaire refers to the user copies, 0 allowed.
    void InitialiserReferencement() override;

    uint32_t NumeroArticleDeLibelle(const QString& ALibelle);
    // The calendars of owner ANumero, increasing.
    std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero);

    TIndexComparaison<TypeCalendrier>* FIndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});
    TIndexComparaison<TypeCalendrier>* FIndexParEstParDefaut = CreerIndex(false, {QStringLiteral("EstParDefaut")});
    TIndexComparaison<TypeCalendrier>* FIndexParProprietaire = CreerIndex(false, {QStringLiteral("Proprietaire")});

protected:
    TXiCopieUtilisateur* FTableCopieUtilisateur;
};

class TXiCalendrier : public TXiCalendrier_Base
{
public:
    ORV_TABLE_XI(TXiCalendrier, TXiCalendrier_Base)
    using TXiCalendrier_Base::TXiCalendrier_Base;

    void InitialiserArticle(TypeCalendrier& AArticle) override;
    bool EstModifiable(uint32_t ANumero) override { return true; }
    // False for the default calendar.
    bool EstSupprimable(uint32_t ANumero) override;

    // The first default calendar (lowest number); 0 when none.
    uint32_t NumeroDuCalendrierParDefaut();
    // The calendar's label, " > " and the label of the period; the calendar must exist
    // (EExceptionArticleInexistant).
    QString StrLibelleCalendrier(uint32_t ANumero, TypeGenreCalendrier AGenre) const;
};

} // namespace orv
