/*
 * Describes the course template record, declares which tables its numbers point to, finds
 * templates by name or by one of those numbers, and fills in the defaults of a new one. Each
 * search sets a single field of a blank mask and queries the index built on that field. The
 * defaults come from the same four tables that the references point to, so those tables must be
 * able to answer when a template is created.
 */
#include "domain/cours/ModeleCours.h"

#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeModeleCours::TypeInfo()
{
    // Built on the first call and kept as a static, so every caller gets the same address and may
    // hold on to it.
    static const TTypeInfo ti = ORV_RECORD(
        TypeModeleCours, 36, ORV_CHAMP(TypeModeleCours, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeModeleCours, Nom, TypeInfoString()),
        ORV_CHAMP(TypeModeleCours, ProprietaireModele, TypeInfoCardinal()),
        ORV_CHAMP(TypeModeleCours, CoursMobile, TypeInfoBoolean()),
        ORV_CHAMP(TypeModeleCours, Fractionnement, TypeInfoGenreFractionnement()),
        ORV_CHAMP(TypeModeleCours, NumeroTypologie, TypeInfoCardinal()),
        ORV_CHAMP(TypeModeleCours, NumeroPonderation, TypeInfoCardinal()),
        ORV_CHAMP(TypeModeleCours, NumeroSite, TypeInfoCardinal()), ORV_CHAMP(TypeModeleCours, Effectif, TypeInfoCardinal()),
        ORV_CHAMP(TypeModeleCours, Memo, TypeInfoString()),
        ORV_CHAMP(TypeModeleCours, ProtectionCours, TypeInfoProtectionAcces()),
        ORV_CHAMP(TypeModeleCours, AccesLimiteUtilProfil, TypeInfoBoolean()));
    return &ti;
}

void TXiModeleCours_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeModeleCours>::InitialiserReferencement();
    // The last argument tells whether 0 is accepted: true for owner and site, false for weighting
    // and type.
    DeclarerReference(QStringLiteral("ProprietaireModele"), FTableCopieUtilisateur, true);
    DeclarerReference(QStringLiteral("NumeroPonderation"), FTablePonderation, false);
    DeclarerReference(QStringLiteral("NumeroSite"), FTableSite, true);
    DeclarerReference(QStringLiteral("NumeroTypologie"), FTableTypologieCours, false);
}

uint32_t TXiModeleCours_Base::NumeroArticleDeNom(const QString& ANom)
{
    TypeModeleCours masque;
    masque.Nom = ANom;
    // The name index is unique, so one number is enough for an answer and no count of key fields
    // is passed.
    return FIndexParNom->TrouverNumero(masque);
}

std::vector<uint32_t> TXiModeleCours_Base::NumerosArticlesDeProprietaireModeleNumero(uint32_t ANumero)
{
    TypeModeleCours masque;
    masque.ProprietaireModele = ANumero;
    // The index has a single field, so a count of 1 compares its whole key. The three searches
    // below work the same way, each on its own index.
    return FIndexParProprietaireModele->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiModeleCours_Base::NumerosArticlesDePonderationNumero(uint32_t ANumero)
{
    TypeModeleCours masque;
    masque.NumeroPonderation = ANumero;
    return FIndexParPonderation->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiModeleCours_Base::NumerosArticlesDeSiteNumero(uint32_t ANumero)
{
    TypeModeleCours masque;
    masque.NumeroSite = ANumero;
    return FIndexParSite->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiModeleCours_Base::NumerosArticlesDeTypologieNumero(uint32_t ANumero)
{
    TypeModeleCours masque;
    masque.NumeroTypologie = ANumero;
    return FIndexParTypologie->TrouverNumeros(masque, 1);
}

void TXiModeleCours::InitialiserArticle(TypeModeleCours& AArticle)
{
    // The base runs first so that the values below replace what it set. Fields not assigned here,
    // such as Nom and ProtectionCours, stay as the base leaves them.
    TXiModeleCours_Base::InitialiserArticle(AArticle);
    AArticle.ProprietaireModele =
        FTableCopieUtilisateur ? FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
    // A null table gives 0 here and for the weighting, a number their references do not accept;
    // for the owner and the site 0 simply means none.
    AArticle.NumeroTypologie = FTableTypologieCours ? FTableTypologieCours->FNumeroTypologieAucun : 0;
    AArticle.NumeroPonderation = FTablePonderation ? FTablePonderation->FNumeroArticleDefaut : 0;
    AArticle.NumeroSite = FTableSite ? FTableSite->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site) : 0;
    AArticle.Effectif = 0;
    AArticle.Memo.clear();
    AArticle.CoursMobile = false;
    AArticle.Fractionnement = TypeGenreFractionnement::NonFractionnable;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeModeleCours, TXiClientServeur_>;
template class TXiClientServeur<TypeModeleCours>;
ORV_TABLE_XI_DEFINIE(TXiModeleCours_Base, TXiClientServeur<TypeModeleCours>)
ORV_TABLE_XI_DEFINIE(TXiModeleCours, TXiModeleCours_Base)

} // namespace orv
