#pragma once
// Sites (buildings or campuses) of the establishment; rooms and courses name one. One site may
// be the default one: rooms get it, courses never do (their default site is 0).

#include "data/sql/Couleur.h"
#include "data/xi/XiClientServeurType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

// Whose default site is asked for.
enum class TypeGenreSiteDe : uint8_t { Site, SiteDeCours, SiteDeSalle };
enum class TypeGenreSiteDeCourant : uint8_t {
    SiteDeCoursCourant,
    SiteDeSalleCourante,
    SiteDeCoursCourantEtVerifieSitesSallesDeCours
};
// How a travel time between sites is shown.
enum class TypePresentationDureeTrajet : uint8_t { TPDTAucun, TPDTHeure, TPDTJour, TPDTSemaine };

struct TypeSite
{
    uint32_t Ident = 0;
    TypeChaineCourte<30> Nom;
    TColor Couleur = 0;
    bool EstParDefaut = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeSite, TXiClientServeur_>;
extern template class TXiClientServeur<TypeSite>;
class TXiSite_Base : public TXiClientServeur<TypeSite>
{
public:
    ORV_TABLE_XI(TXiSite_Base, TXiClientServeur<TypeSite>)

    // The site of that name (case ignored), 0 for none.
    uint32_t NumeroArticleDeSITParNom(const TypeChaineCourte<30>& ANom);

    TIndexComparaison<TypeSite>* FIndexParSITParNom = CreerIndex(true, {QStringLiteral("Nom")});
    TIndexComparaison<TypeSite>* FIndexParSITParEstParDefaut = CreerIndex(false, {QStringLiteral("EstParDefaut")});
};

class TXiSite : public TXiSite_Base
{
public:
    ORV_TABLE_XI(TXiSite, TXiSite_Base)

    // An empty name, the button-face colour, not the default site.
    void InitialiserArticle(TypeSite& AArticle) override;
    // False for the default site.
    bool EstSupprimable(uint32_t ANumero) override;

    // 0 for the courses; otherwise the first default site (lowest number), 0 when none.
    uint32_t GetNumeroSiteParDefaut(TypeGenreSiteDe AGenreSiteDe);
    // Whether the site is a default one (the kind does not matter); false for a missing site.
    bool EstSiteParDefaut(uint32_t ANumero, TypeGenreSiteDe AGenreSiteDe) const;
    // Empty for a missing site.
    QString GetNom(uint32_t ANumeroSite) const;
    // The button-face colour for a missing site.
    TColor GetColCouleur(uint32_t ANumeroSite) const;
};

const TTypeInfo* TypeInfoGenreSiteDe();
const TTypeInfo* TypeInfoGenreSiteDeCourant();
const TTypeInfo* TypeInfoPresentationDureeTrajet();

} // namespace orv
