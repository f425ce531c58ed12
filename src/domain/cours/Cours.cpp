/*
 * Holds the rules of the course table: its record layout, its references to other tables, its
 * index searches, the defaults of a new course and the questions asked about one. Searches fill a
 * mask record and let an index find the numbers; questions read the stored article and treat a
 * missing one as false or empty. The table also remembers the user operation in progress, opened
 * and closed by a pair of notifications, so that courses touched indirectly can be recorded again
 * during it.
 */
#include "domain/cours/Cours.h"

#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

const TTypeInfo* TypeCours::TypeInfo()
{
    // The reference declarations below name fields of this list as strings, which the compiler
    // cannot check: a field renamed here must be renamed there too.
    static const TTypeInfo ti = ORV_RECORD(
        TypeCours, 148, ORV_CHAMP(TypeCours, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, ParenteCours, TypeInfoParenteCours()), ORV_CHAMP(TypeCours, Etat, TypeInfoEtatCours()),
        ORV_CHAMP(TypeCours, DomaineCours, TypeInfoDomaine()), ORV_CHAMP(TypeCours, DomainePotentiel, TypeInfoDomaine()),
        ORV_CHAMP(TypeCours, DansDomaine, TypeInfoBoolean()), ORV_CHAMP(TypeCours, EstExtrait, TypeInfoBoolean()),
        ORV_CHAMP(TypeCours, EstVisualisable, TypeInfoBoolean()), ORV_CHAMP(TypeCours, CoursMobile, TypeInfoBoolean()),
        ORV_CHAMP(TypeCours, Compactabilite, TypeInfoEnsembleCompactabilite()),
        ORV_CHAMP(TypeCours, Fractionnement, TypeInfoGenreFractionnement()),
        ORV_CHAMP(TypeCours, AnciennePlace, TypeInfoCardinal()), ORV_CHAMP(TypeCours, Place, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, Duree, TypeInfoCardinal()), ORV_CHAMP(TypeCours, NombreSemaines, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, NumeroMatiere, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, NumeroPonderation, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, NumeroPonderationT2, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, NumeroTypologie, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, NumeroRegroupement, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, NumeroRessourceEchec, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, CouleurRegroupement, TypeInfoInteger()),
        ORV_CHAMP(TypeCours, ValeurTri1BlocPere, TypeInfoInteger()),
        ORV_CHAMP(TypeCours, ValeurTri2BlocPere, TypeInfoInteger()),
        ORV_CHAMP(TypeCours, ValeurTri3BlocPere, TypeInfoInteger()), ORV_CHAMP(TypeCours, ValeurTri1, TypeInfoInteger()),
        ORV_CHAMP(TypeCours, ValeurTri2, TypeInfoInteger()), ORV_CHAMP(TypeCours, RaisonEchec, TypeInfoRaisonEchec()),
        ORV_CHAMP(TypeCours, Couleur, TypeInfoInteger()), ORV_CHAMP(TypeCours, Familles, TypeInfoSmallSet()),
        ORV_CHAMP(TypeCours, Protection, TypeInfoProtectionAcces()),
        ORV_CHAMP(TypeCours, Proprietaire, TypeInfoCardinal()), ORV_CHAMP(TypeCours, NumeroMemo, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, EffectifCours, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, GenreCreateur, TypeInfoGenreModifiant()),
        ORV_CHAMP(TypeCours, Createur, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, GenreDernierModifiant, TypeInfoGenreModifiant()),
        ORV_CHAMP(TypeCours, DernierModifiant, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, DateModif, TypeInfoTDateTime()), ORV_CHAMP(TypeCours, DerniereModif, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, CauseReparation, TypeInfoCausesReparation()),
        ORV_CHAMP(TypeCours, NumeroSite, TypeInfoCardinal()), ORV_CHAMP(TypeCours, Persistance, TypeInfoPersistance()),
        ORV_CHAMP(TypeCours, NumeroCoursCopie, TypeInfoCardinal()),
        ORV_CHAMP(TypeCours, StatusExportationLumerel, TypeInfoStatusExportationLumerel()),
        ORV_CHAMP(TypeCours, RespecterPauses, TypeInfoBoolean()), ORV_CHAMP(TypeCours, AppelOblig, TypeInfoBoolean()));
    return &ti;
}

// ---------------------------------------------------------------------------------------------
// TXiCours_Base

TXiCours_Base::TXiCours_Base(TParametresTemps* AParametresTemps, TXiCopieUtilisateur* ATableCopieUtilisateur,
                             TXiMatiere* ATableMatiere, TXiMemoCours* ATableMemoCours,
                             TXiPonderation* ATablePonderation, TXiRegroupementCours* ATableRegroupementCours,
                             TXiRessource* ATableRessource, TXiSite* ATableSite,
                             TXiTypologieCours* ATableTypologieCours)
    : FParametresTemps(AParametresTemps), FTableCopieUtilisateur(ATableCopieUtilisateur),
      FTableMatiere(ATableMatiere), FTableMemoCours(ATableMemoCours), FTablePonderation(ATablePonderation),
      FTableRegroupementCours(ATableRegroupementCours), FTableRessource(ATableRessource), FTableSite(ATableSite),
      FTableTypologieCours(ATableTypologieCours)
{
}

// The last argument tells whether 0, meaning no reference, is accepted. The subject, both
// weightings and the type refuse it, so a course needs them from its creation; InitialiserArticle
// supplies them.
void TXiCours_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeCours>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("Proprietaire"), FTableCopieUtilisateur, true);
    // A course can refer to another course of the same table, the one it is a copy of.
    DeclarerReference(QStringLiteral("NumeroCoursCopie"), this, true);
    DeclarerReference(QStringLiteral("NumeroMatiere"), FTableMatiere, false);
    DeclarerReference(QStringLiteral("NumeroMemo"), FTableMemoCours, true);
    DeclarerReference(QStringLiteral("NumeroPonderation"), FTablePonderation, false);
    DeclarerReference(QStringLiteral("NumeroPonderationT2"), FTablePonderation, false);
    DeclarerReference(QStringLiteral("NumeroRegroupement"), FTableRegroupementCours, true);
    DeclarerReference(QStringLiteral("NumeroRessourceEchec"), FTableRessource, true);
    DeclarerReference(QStringLiteral("NumeroSite"), FTableSite, true);
    DeclarerReference(QStringLiteral("NumeroTypologie"), FTableTypologieCours, false);
    // The target table is not fixed: GenreCreateur selects it among those the base has declared
    // for each kind.
    DeclarerReferenceDuGenre(QStringLiteral("Createur"), QStringLiteral("GenreCreateur"), true);
    DeclarerReferenceDuGenre(QStringLiteral("DernierModifiant"), QStringLiteral("GenreDernierModifiant"), true);
}

// The number alone is ambiguous, as user 5 and resource 5 can both exist, so the search compares
// kind and number, the 2 fields asked for.
std::vector<uint32_t> TXiCours_Base::NumerosArticlesDeCreateurNumeroEtGenre(uint32_t ANumero,
                                                                           TypeGenreModifiant AGenre)
{
    TypeCours masque;
    masque.GenreCreateur = AGenre;
    masque.Createur = ANumero;
    return FIndexParGenreEtCreateur->TrouverNumeros(masque, 2);
}

// Same search as for the creator, on the pair that records who last modified the course.
std::vector<uint32_t> TXiCours_Base::NumerosArticlesDeDernierModifiantNumeroEtGenre(uint32_t ANumero,
                                                                                   TypeGenreModifiant AGenre)
{
    TypeCours masque;
    masque.GenreDernierModifiant = AGenre;
    masque.DernierModifiant = ANumero;
    return FIndexParGenreEtDernierModifiant->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiCours_Base::NumerosArticlesDeProprietaireNumero(uint32_t ANumero)
{
    TypeCours masque;
    masque.Proprietaire = ANumero;
    // Only the owner is compared; the protection, second in this index, keeps its default in the
    // mask and has no effect on the result.
    return FIndexParProprietaireEtProtection->TrouverNumeros(masque, 1);
}

// Generates one search per reference field. The index passed in must have that field first in its
// key, because just one field is compared; with another index the mask would be matched on a field
// left at its default.
#define ORV_RECHERCHE_COURS_PAR_CHAMP(Methode, Index, Champ)                                    \
    std::vector<uint32_t> TXiCours_Base::Methode(uint32_t ANumero)                             \
    {                                                                                          \
        TypeCours masque;                                                                      \
        masque.Champ = ANumero;                                                                \
        return Index->TrouverNumeros(masque, 1);                                               \
    }

ORV_RECHERCHE_COURS_PAR_CHAMP(NumerosArticlesDeCoursCopieNumero, FIndexParCoursCopie, NumeroCoursCopie)
ORV_RECHERCHE_COURS_PAR_CHAMP(NumerosArticlesDeMatiereNumero, FIndexParMatiere, NumeroMatiere)
ORV_RECHERCHE_COURS_PAR_CHAMP(NumerosArticlesDeMemoNumero, FIndexParNumeroMemo, NumeroMemo)
ORV_RECHERCHE_COURS_PAR_CHAMP(NumerosArticlesDePonderationNumero, FIndexParPonderation, NumeroPonderation)
ORV_RECHERCHE_COURS_PAR_CHAMP(NumerosArticlesDePonderationT2Numero, FIndexParPonderationT2, NumeroPonderationT2)
ORV_RECHERCHE_COURS_PAR_CHAMP(NumerosArticlesDeRegroupementNumero, FIndexParRegroupement, NumeroRegroupement)
ORV_RECHERCHE_COURS_PAR_CHAMP(NumerosArticlesDeRessourceEchecNumero, FIndexParRessourceEchec, NumeroRessourceEchec)
ORV_RECHERCHE_COURS_PAR_CHAMP(NumerosArticlesDeSiteNumero, FIndexParSite, NumeroSite)
ORV_RECHERCHE_COURS_PAR_CHAMP(NumerosArticlesDeTypologieNumero, FIndexParTypologie, NumeroTypologie)

#undef ORV_RECHERCHE_COURS_PAR_CHAMP

// ---------------------------------------------------------------------------------------------
// TXiCours

namespace {
// The single definition of a placed course, shared by EstPlace, EstDansLeDomaine and
// GetDomaineUtileDuCours; a new placed state would be added here.
bool EtatEstPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}
} // namespace

// Gives a new course values that the table can accept: not placed, free of access, and with each
// mandatory reference pointing to the default article of its table. Those articles must therefore
// exist before courses are created.
void TXiCours::InitialiserArticle(TypeCours& AArticle)
{
    TXiCours_Base::InitialiserArticle(AArticle);
    AArticle.ParenteCours = TypeParenteCours::CoursSimple;
    AArticle.Etat = TypeEtatCours::APoser;
    // The value for an unplaced course depends on the time parameters, so it is asked for and not
    // written as a constant. The 0 serves only a table built without them.
    AArticle.Place = FParametresTemps ? FParametresTemps->NONPLACE() : 0;
    AArticle.EstExtrait = true;
    AArticle.EstVisualisable = true;
    AArticle.Fractionnement = TypeGenreFractionnement::NonFractionnable;
    // The blank subject, never a fixed number: article 1 may be a real subject or freed.
    AArticle.NumeroMatiere = FTableMatiere ? FTableMatiere->FNumeroArticleVide : 0;
    // Both weightings start out the same; 0 here would be refused as a reference when the course
    // is created.
    const uint32_t ponderation = FTablePonderation ? FTablePonderation->FNumeroArticleDefaut : 0;
    AArticle.NumeroPonderation = ponderation;
    AArticle.NumeroPonderationT2 = ponderation;
    AArticle.NumeroTypologie = FTableTypologieCours ? FTableTypologieCours->FNumeroTypologieAucun : 0;
    AArticle.Protection = TypeProtectionAcces::AccesLibre;
    AArticle.NumeroSite = FTableSite ? FTableSite->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeCours) : 0;
    AArticle.Persistance = TypePersistance::epBase;
    AArticle.NumeroCoursCopie = 0;
}

// All three flags must be set. InitialiserArticle sets the first two but not DansDomaine, which
// has to be set elsewhere before a new course passes.
bool TXiCours::EstExtraitEtVisualisable(uint32_t ANumeroCours) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumeroCours);
    return a && a->Contenu.EstExtrait && a->Contenu.EstVisualisable && a->Contenu.DansDomaine;
}

// True when the course has at least one week in common with ADomaine; an empty domain gives false.
bool TXiCours::EstDansLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumeroCours);
    if (!a)
        return false;
    const TypeCours& c = a->Contenu;
    // A parent course is judged on its potential weeks even when its state is placed. Take a
    // course placed in week 3 with potential weeks 1 to 10, and ask for week 5: a simple course
    // gives false, a parent gives true.
    const bool placeNonPere = c.ParenteCours != TypeParenteCours::CoursPere && EtatEstPlace(c.Etat);
    const TypeDomaine& semaines = placeNonPere ? c.DomaineCours : c.DomainePotentiel;
    return !TypeDomaine::Intersection(semaines, ADomaine).EstVide();
}

// Stricter than EstPlace: a course in state Pose is placed but not locked.
bool TXiCours::EstVerrouille(uint32_t ANumeroCours) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumeroCours);
    return a && a->Contenu.Etat == TypeEtatCours::Impose;
}

bool TXiCours::EstPlace(uint32_t ANumero) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumero);
    return a && EtatEstPlace(a->Contenu.Etat);
}

bool TXiCours::EstPere(uint32_t ANumero) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumero);
    return a && a->Contenu.ParenteCours == TypeParenteCours::CoursPere;
}

bool TXiCours::EstFils(uint32_t ANumero) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumero);
    return a && a->Contenu.ParenteCours == TypeParenteCours::CoursFils;
}

bool TXiCours::EstPersistanceBase(uint32_t ANumero) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumero);
    return a && a->Contenu.Persistance == TypePersistance::epBase;
}

// Only Superposable counts; other splitting modes give false.
bool TXiCours::EstCumulable(uint32_t ANumero) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumero);
    return a && a->Contenu.Fractionnement == TypeGenreFractionnement::Superposable;
}

// Counts the weeks of DomaineCours whatever the state, so for an unplaced course the potential
// weeks are not considered.
bool TXiCours::EstMonoSemaine(uint32_t ANumero) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumero);
    return a && a->Contenu.DomaineCours.NombreSemaines() == 1;
}

// Reads the whole table, so its cost grows with the number of courses, unlike the index searches.
std::vector<uint32_t> TXiCours::NumerosArticlesAppelOblig()
{
    std::vector<uint32_t> r;
    TypeCours c;
    // LireSuivant fills c and returns false at the end; the article number comes from the
    // iterator, not from the record's Ident.
    for (TypeIter<TypeCours> it = Articles(); it.LireSuivant(c);)
        if (c.AppelOblig)
            r.push_back(it.FSearch.FNumero);
    return r;
}

// Relies on the parentage index, so no article is read to find the parents.
std::vector<uint32_t> TXiCours::NumerosCoursPeres()
{
    TypeCours masque;
    masque.ParenteCours = TypeParenteCours::CoursPere;
    return FIndexParParenteCours->TrouverNumeros(masque, 1);
}

// Union of the potential weeks of the given courses. Every number must be that of an existing
// course, as the article is used without a null test. An empty list gives an empty domain, and a
// repeated number changes nothing.
TypeDomaine TXiCours::CumulDomainePotentielCours(const std::vector<uint32_t>& ACours) const
{
    uint64_t semaines = 0;
    // One bit stands for one week: 0011 and 0110 together give 0111.
    for (uint32_t n : ACours)
        semaines |= GetArticleEx(n)->Contenu.DomainePotentiel.FValeur;
    // The mask keeps only the bits that belong to a domain.
    return TypeDomaine(semaines & TypeDomaine::Masque);
}

// Keeps the order of the input and any repeated numbers. As in CumulDomainePotentielCours, the
// courses must exist.
std::vector<uint32_t> TXiCours::FiltreParParenteCours(const std::vector<uint32_t>& ACours,
                                                      const TypeEnsembleParenteCours& AParentes) const
{
    std::vector<uint32_t> r;
    for (uint32_t n : ACours)
        if (AParentes.Contient(GetArticleEx(n)->Contenu.ParenteCours))
            r.push_back(n);
    return r;
}

QString TXiCours::GetTexteMemo(uint32_t ANumero) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumero);
    TypeMemoCours memo;
    // The order of the tests matters: the article and the memo table are checked before they are
    // used. A course without a memo fails at TryGet and gives an empty text.
    if (!a || !FTableMemoCours || !FTableMemoCours->TryGet(a->Contenu.NumeroMemo, memo))
        return QString();
    return memo.Texte;
}

// Actual weeks for a placed course, potential weeks otherwise. Unlike EstDansLeDomaine, it makes
// no exception for parents: a placed parent gives its DomaineCours here.
TypeDomaine TXiCours::GetDomaineUtileDuCours(uint32_t ANumeroCours) const
{
    const TArticle<TypeCours>* a = GetArticle(ANumeroCours);
    if (!a)
        return DomaineVide;
    return EtatEstPlace(a->Contenu.Etat) ? a->Contenu.DomaineCours : a->Contenu.DomainePotentiel;
}

// Operations can be nested, and only the outermost one is remembered. If a first call opens an
// operation and a second comes before its end, the second gets APrimaire false and the modifier
// stays that of the first. The caller must keep APrimaire and hand it back to
// NotifierFinOperation.
void TXiCours::NotifierDebutOperation(TypeOperationUtilisateur AOperation, TypeGenreModifiant AGenreModifiant,
                                      uint32_t ANumeroModifiant, bool& APrimaire)
{
    if (FOperationUtilisateur != TypeOperationUtilisateur::TO_OperationNulle) {
        APrimaire = false;
        return;
    }
    APrimaire = true;
    FOperationUtilisateur = AOperation;
    FGenreModifiant = AGenreModifiant;
    FNumeroModifiant = ANumeroModifiant;
}

void TXiCours::NotifierFinOperation(TypeOperationUtilisateur, bool APrimaire)
{
    // An inner operation ends without effect; clearing here would close the outer one too early,
    // and later indirect changes would go unrecorded. APrimaire alone decides, the operation
    // passed in is not compared.
    if (!APrimaire)
        return;
    FOperationUtilisateur = TypeOperationUtilisateur::TO_OperationNulle;
    FNumeroModifiant = 0;
}

// Records a course again with its content unchanged, when something around it changed during a
// user operation. Outside an operation, or for a course that no longer exists, it does nothing.
void TXiCours::NotifierChangementCoursIndirect(uint32_t ANumeroCours)
{
    if (FOperationUtilisateur == TypeOperationUtilisateur::TO_OperationNulle)
        return;
    TypeCours c;
    if (!TryGet(ANumeroCours, c))
        return;
    try {
        // Writing goes through ModifierCS, so the usual checks apply and may refuse it; only
        // exceptions derived from Exception are absorbed.
        ModifierCS(ANumeroCours, c);
    } catch (const Exception&) {
        // The course is only recorded again for its stamp: a refusal changes nothing.
    }
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeCours, TXiClientServeur_>;
// Every member of the template is compiled in this unit, where the full definitions of the tables
// it needs are included.
template class TXiClientServeur<TypeCours>;
ORV_TABLE_XI_DEFINIE(TXiCours_Base, TXiClientServeur<TypeCours>)
ORV_TABLE_XI_DEFINIE(TXiCours, TXiCours_Base)

} // namespace orv
