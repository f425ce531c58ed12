#pragma once
// Course templates: named sets of course properties offered when a course is created (site,
// head-count, memo, kind of placement, type, weighting, protection), each owned by the copy of
// the user who made it. A protected template either limits its use to its owner's user and
// profile or follows a custom list of users and groups (the protections of course templates).

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <vector>

namespace orv {

class TXiCopieUtilisateur;
class TXiPonderation;
class TXiSite;
class TXiTypologieCours;

struct TypeModeleCours
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t ProprietaireModele = 0;
    bool CoursMobile = false;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    uint32_t NumeroTypologie = 0;
    uint32_t NumeroPonderation = 0;
    uint32_t NumeroSite = 0;
    uint32_t Effectif = 0;
    QString Memo;
    TypeProtectionAcces ProtectionCours = TypeProtectionAcces::AccesLibre;
    bool AccesLimiteUtilProfil = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeModeleCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeModeleCours>;
class TXiModeleCours_Base : public TXiClientServeur<TypeModeleCours>
{
public:
    ORV_TABLE_XI(TXiModeleCours_Base, TXiClientServeur<TypeModeleCours>)

    TXiModeleCours_Base(TXiCopieUtilisateur* ATableCopieUtilisateur, TXiPonderation* ATablePonderation,
                        TXiSite* ATableSite, TXiTypologieCours* ATableTypologieCours)
        : FTableCopieUtilisateur(ATableCopieUtilisateur), FTablePonderation(ATablePonderation), FTableSite(ATableSite),
          FTableTypologieCours(ATableTypologieCours)
    {
    }

    // Owner and site optional; weighting and course type required.
    void InitialiserReferencement() override;

    // The template of that name (case ignored), 0 when none.
    uint32_t NumeroArticleDeNom(const QString& ANom);
    std::vector<uint32_t> NumerosArticlesDeProprietaireModeleNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDePonderationNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeSiteNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeTypologieNumero(uint32_t ANumero);

    TIndexComparaison<TypeModeleCours>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});
    TIndexComparaison<TypeModeleCours>* FIndexParProprietaireModele =
        CreerIndex(false, {QStringLiteral("ProprietaireModele")});
    TIndexComparaison<TypeModeleCours>* FIndexParPonderation = CreerIndex(false, {QStringLiteral("NumeroPonderation")});
    TIndexComparaison<TypeModeleCours>* FIndexParSite = CreerIndex(false, {QStringLiteral("NumeroSite")});
    TIndexComparaison<TypeModeleCours>* FIndexParTypologie = CreerIndex(false, {QStringLiteral("NumeroTypologie")});

protected:
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    TXiPonderation* FTablePonderation;
    TXiSite* FTableSite;
    TXiTypologieCours* FTableTypologieCours;
};

class TXiModeleCours : public TXiModeleCours_Base
{
public:
    ORV_TABLE_XI(TXiModeleCours, TXiModeleCours_Base)
    using TXiModeleCours_Base::TXiModeleCours_Base;

    // Owned by the connected user's copy, the no-type course type, the default weighting and
    // site, fixed place, not mobile, not protected.
    void InitialiserArticle(TypeModeleCours& AArticle) override;
};

} // namespace orv
