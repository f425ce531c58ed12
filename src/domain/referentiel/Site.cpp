/*
 * Describes the site record and three enumerations to the type system, and answers the queries on
 * the table of sites. Searches by name and by default flag fill a mask record and hand it to the
 * index on that field, while the getters by number read the article with TryGet and fall back to a
 * neutral value. The stored EstParDefaut flag drives both the search for the default site and the
 * refusal to delete one.
 */
#include "domain/referentiel/Site.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeSite::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeSite, 71, ORV_CHAMP(TypeSite, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeSite, Nom, TypeInfoChaineCourte<30>()),
                                           ORV_CHAMP(TypeSite, Couleur, TypeInfoInteger()),
                                           ORV_CHAMP(TypeSite, EstParDefaut, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeInfoGenreSiteDe()
{
    // The names stand in the declaration order of TypeGenreSiteDe, so a value added to the enum
    // needs its name at the same place here.
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeGenreSiteDe"), {QStringLiteral("Site"), QStringLiteral("SiteDeCours"), QStringLiteral("SiteDeSalle")});
    return &ti;
}

const TTypeInfo* TypeInfoGenreSiteDeCourant()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeGenreSiteDeCourant"),
                                                       {QStringLiteral("SiteDeCoursCourant"),
                                                        QStringLiteral("SiteDeSalleCourante"),
                                                        QStringLiteral("SiteDeCoursCourantEtVerifieSitesSallesDeCours")});
    return &ti;
}

const TTypeInfo* TypeInfoPresentationDureeTrajet()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypePresentationDureeTrajet"),
        {QStringLiteral("TPDTAucun"), QStringLiteral("TPDTHeure"), QStringLiteral("TPDTJour"), QStringLiteral("TPDTSemaine")});
    return &ti;
}

uint32_t TXiSite_Base::NumeroArticleDeSITParNom(const TypeChaineCourte<30>& ANom)
{
    TypeSite masque;
    masque.Nom = ANom;
    return FIndexParSITParNom->TrouverNumero(masque);
}

void TXiSite::InitialiserArticle(TypeSite& AArticle)
{
    // The base call comes first, so that the three values below hold whatever it wrote.
    TXiSite_Base::InitialiserArticle(AArticle);
    AArticle.Nom = TypeChaineCourte<30>();
    AArticle.Couleur = clBtnFace;
    AArticle.EstParDefaut = false;
}

bool TXiSite::EstSupprimable(uint32_t ANumero)
{
    // A number that names no site is not a default one, so it is answered as deletable.
    return !EstSiteParDefaut(ANumero, TypeGenreSiteDe::Site);
}

uint32_t TXiSite::GetNumeroSiteParDefaut(TypeGenreSiteDe AGenreSiteDe)
{
    // Only SiteDeCours leaves here, even when a default site exists; the other two kinds share the
    // search below.
    if (AGenreSiteDe == TypeGenreSiteDe::SiteDeCours)
        return 0;
    TypeSite masque;
    masque.EstParDefaut = true;
    return FIndexParSITParEstParDefaut->TrouverNumero(masque);
}

bool TXiSite::EstSiteParDefaut(uint32_t ANumero, TypeGenreSiteDe) const
{
    TypeSite s;
    // The flag is read only once TryGet has filled the record.
    return TryGet(ANumero, s) && s.EstParDefaut;
}

QString TXiSite::GetNom(uint32_t ANumeroSite) const
{
    TypeSite s;
    return TryGet(ANumeroSite, s) ? s.Nom.EnChaine() : QString();
}

TColor TXiSite::GetColCouleur(uint32_t ANumeroSite) const
{
    TypeSite s;
    return TryGet(ANumeroSite, s) ? s.Couleur : clBtnFace;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeSite, TXiClientServeur_>;
template class TXiClientServeur<TypeSite>;
ORV_TABLE_XI_DEFINIE(TXiSite_Base, TXiClientServeur<TypeSite>)
ORV_TABLE_XI_DEFINIE(TXiSite, TXiSite_Base)

} // namespace orv
