/*
 * Builds a student's list of assignments, one row per readable relation: promotions with their
 * parts below them, then a heading and the parts whose promotion has no row. Initialiser rebuilds
 * the list, while MettreAJourLignes changes the existing rows for given relations. Both turn the
 * sort index off, link parts to promotions, settle the heading and turn the index back on, because
 * the order depends on those links. The two other indexes stay on meanwhile, since linking
 * searches through them. The selection is held as rows and converted to and from display ranks on
 * request.
 */
#include "screens/personnes/scolarite/AffichageListeAffectations.h"

#include "domain/enums/Enumerations.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/scolarite/AffichageHistorique.h"
#include "screens/personnes/scolarite/MondeScolariteEleve.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Unlike the history, a zero date is not replaced by the year's first date here: the cell stays
// empty.
QString TexteDateAffectation(TDateTime ADate)
{
    return ADate == 0 ? QString() : TexteDateHistorique(ADate);
}

} // namespace

TAffichageListeAffectations::TAffichageListeAffectations(IMondeAppartenancesEleve& AMonde) : FMonde(AMonde)
{
    // The sort fields are read once per table; Initialiser does not read them again.
    FParamTriPromo = FMonde.TriPromotions();
    FParamTriTDOpt = FMonde.TriParties();
    IndexTri = CreerIndex(true, [this](const T& A, const T& B) { return ComparerLignes(A, B); });
    // Relations of the same resource compare equal here, so a search by resource gives one of
    // them, without saying which.
    IndexNumeroRessource = CreerIndex(false, [](const T& A, const T& B) {
        return A.NumeroRessource == B.NumeroRessource ? 0 : (A.NumeroRessource < B.NumeroRessource ? -1 : 1);
    });
    IndexNoRelRssourceEleve = CreerIndex(false, [](const T& A, const T& B) {
        return A.NumeroRelationRessourceEleve == B.NumeroRelationRessourceEleve
                   ? 0
                   : (A.NumeroRelationRessourceEleve < B.NumeroRelationRessourceEleve ? -1 : 1);
    });
    FSelection = TListeArticles<T>::Creer(this);
}

TAffichageListeAffectations::~TAffichageListeAffectations()
{
    // Released in the destructor's body, which runs before the base table is destroyed, so the
    // list goes while its table still exists.
    FSelection->Liberer();
}

bool TAffichageListeAffectations::EstPromotion(const T& ALigne)
{
    return !ALigne.EstLigneTitreHorsPromotion && ALigne.GenreRessource == TypeGenreRessource::Classe;
}

void TAffichageListeAffectations::Initialiser(uint32_t ANumeroEleve)
{
    Clear();
    IndexTri->SetEnabled(false);
    for (const uint32_t relation : FMonde.RelationsDEleve(ANumeroEleve)) {
        T ligne;
        if (RemplirLigne(relation, ligne))
            (void)CreerArticle(ligne);
    }
    LierAuxPromotions();
    IndexTri->SetEnabled(true);
}

uint32_t TAffichageListeAffectations::NombreLignes()
{
    return IndexTri->Count();
}

bool TAffichageListeAffectations::GetElementDeLigne(uint32_t ANumeroLigne, T& ALigne)
{
    const TArticle<T>* a = IndexTri->ArticleDuRang(ANumeroLigne);
    ALigne = a ? a->Contenu : T();
    return a != nullptr;
}

bool TAffichageListeAffectations::LaLignePrecedenteALaMemePromo(uint32_t ARang)
{
    // Rank 1 has no row above it, and the test also keeps ARang - 1 from wrapping round at 0.
    if (ARang <= 1)
        return false;
    const TArticle<T>* a = IndexTri->ArticleDuRang(ARang);
    const TArticle<T>* b = IndexTri->ArticleDuRang(ARang - 1);
    return a && b && a->Contenu.NumeroRessource == b->Contenu.NumeroRessource;
}

bool TAffichageListeAffectations::LaLigneSuivanteALaMemePromo(uint32_t ARang)
{
    // The last rank has no row below it. With two relations of resource 10 at ranks 3 and 4, this
    // method is true for 3 and LaLignePrecedenteALaMemePromo is true for 4.
    if (ARang >= NombreLignes())
        return false;
    const TArticle<T>* a = IndexTri->ArticleDuRang(ARang);
    const TArticle<T>* b = IndexTri->ArticleDuRang(ARang + 1);
    return a && b && a->Contenu.NumeroRessource == b->Contenu.NumeroRessource;
}

QString TAffichageListeAffectations::GetHint(const QString& ANomColonne, uint32_t ALigne)
{
    T ligne;
    if (!GetElementDeLigne(ALigne, ligne))
        return QString();
    if (ANomColonne == QLatin1String(KColPromotionAffectation))
        return ligne.Promotion;
    if (ANomColonne == QLatin1String(KColEntreeAffectation))
        return ligne.Entree;
    // A column name other than the two tested above gets the exit text.
    return ligne.Sortie;
}

// On failure ALigne is left as it was. On success it is reset first, so a new row starts without a
// link to a promotion.
bool TAffichageListeAffectations::RemplirLigne(uint32_t ARelation, T& ALigne)
{
    TypeAppartenanceEleve relation;
    if (!FMonde.LireRelation(ARelation, relation))
        return false;
    ALigne = T();
    ALigne.NumeroRelationRessourceEleve = ARelation;
    ALigne.NumeroRessource = relation.NumeroRessource;
    ALigne.NumeroRessourceMere = relation.NumeroRessourceMere;
    ALigne.GenreRessource = relation.Genre;
    ALigne.NomRessource = relation.Nom;
    ALigne.CodeRessource = relation.Code;
    ALigne.LibelleLongRessource = relation.LibelleLong;
    // The text with the promotion is the starting value; LierAuxPromotions replaces it for parts
    // whose promotion has a row.
    ALigne.Promotion = relation.TexteAvecPromotion;
    ALigne.DateEntree = relation.DateEntree;
    ALigne.DateSortie = relation.DateSortie;
    ALigne.Entree = TexteDateAffectation(relation.DateEntree);
    ALigne.Sortie = TexteDateAffectation(relation.DateSortie);
    return true;
}

uint32_t TAffichageListeAffectations::TrouverParRessource(uint32_t ARessource)
{
    // A search key needs just the field that the index compares; the others keep their defaults.
    T cle;
    cle.NumeroRessource = ARessource;
    const TArticle<T>* a = IndexNumeroRessource->TrouverArticle(cle);
    return a ? a->FNumero : 0;
}

uint32_t TAffichageListeAffectations::TrouverParRelation(uint32_t ARelation)
{
    T cle;
    cle.NumeroRelationRessourceEleve = ARelation;
    const TArticle<T>* a = IndexNoRelRssourceEleve->TrouverArticle(cle);
    return a ? a->FNumero : 0;
}

uint32_t TAffichageListeAffectations::LigneTitre()
{
    // The heading is the only row without a relation.
    return TrouverParRelation(0);
}

void TAffichageListeAffectations::LierPartie(T& ALigne)
{
    // Dates play no part in this link, unlike in the history: a row of the promotion is enough,
    // whatever its period.
    ALigne.FArticleClasse = TrouverParRessource(ALigne.NumeroRessourceMere);
    ALigne.EstHorsPromotion = ALigne.FArticleClasse == 0;
}

void TAffichageListeAffectations::LierAuxPromotions()
{
    // Numbers are gathered before the changes, so that the table is not modified under its
    // enumerator. The heading and the promotions are left out.
    std::vector<uint32_t> parties;
    for (auto it = GetEnumerator(); it.Avancer();) {
        const T& l = it.FArticle->Contenu;
        if (l.NumeroRelationRessourceEleve != 0 && !EstPromotion(l))
            parties.push_back(it.FArticle->FNumero);
    }
    for (const uint32_t n : parties) {
        T ligne;
        Get(n, ligne);
        LierPartie(ligne);
        if (!ligne.EstHorsPromotion) {
            // The row does not hold the text without the promotion, so the relation is read again.
            // If that fails, the text set by RemplirLigne remains.
            TypeAppartenanceEleve relation;
            if (FMonde.LireRelation(ligne.NumeroRelationRessourceEleve, relation))
                ligne.Promotion = relation.TexteSousPromotion;
        }
        (void)ModifierArticle(n, ligne);
    }
    AjouterOuRetirerTitre();
}

// Keeps one rule: the heading exists exactly when some part has no promotion row. It reads
// FArticleClasse, so it must run after the linking, and calling it again without a change does
// nothing.
void TAffichageListeAffectations::AjouterOuRetirerTitre()
{
    bool horsPromotion = false;
    for (auto it = GetEnumerator(); it.Avancer() && !horsPromotion;) {
        const T& l = it.FArticle->Contenu;
        horsPromotion = l.NumeroRelationRessourceEleve != 0 && !EstPromotion(l) && l.FArticleClasse == 0;
    }
    const uint32_t titre = LigneTitre();
    if (horsPromotion && titre == 0) {
        T ligne;
        ligne.Promotion = TxtOuDefaut(u"EcrAffLstPartiesHorsDiplome", QStringLiteral("Hors promotion"));
        // Together the two marks place the heading: EstHorsPromotion sends it to the last group,
        // and this one puts it at the top of that group.
        ligne.EstLigneTitreHorsPromotion = true;
        ligne.EstHorsPromotion = true;
        (void)CreerArticle(ligne);
    } else if (!horsPromotion && titre != 0) {
        (void)DetruireArticle(titre);
    }
}

// Works in two passes: the first only notes which rows to destroy or refresh, the second changes
// the table. Relations without a row here are skipped, so this method adds no row for a new
// relation; that takes Initialiser.
void TAffichageListeAffectations::MettreAJourLignes(const std::vector<uint32_t>& ANumerosRelations)
{
    std::vector<uint32_t> aDetruire;
    std::vector<uint32_t> aRafraichir;
    // A row can be reached through several relations, and this keeps it from being listed twice.
    const auto ajouter = [](std::vector<uint32_t>& AListe, uint32_t ANumero) {
        if (std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end())
            AListe.push_back(ANumero);
    };
    for (const uint32_t relation : ANumerosRelations) {
        // 0 is the relation number of the heading, which must not be taken for a relation that can
        // no longer be read.
        if (relation == 0)
            continue;
        const uint32_t n = TrouverParRelation(relation);
        if (n == 0)
            continue;
        T ligne;
        Get(n, ligne);
        TypeAppartenanceEleve lue;
        if (FMonde.LireRelation(relation, lue)) {
            // The other rows of the same resource are refreshed as well, not just the relation
            // given.
            for (auto it = GetEnumerator(); it.Avancer();)
                if (it.FArticle->Contenu.NumeroRessource == ligne.NumeroRessource)
                    ajouter(aRafraichir, it.FArticle->FNumero);
        } else {
            ajouter(aDetruire, n);
            // When a promotion's row goes, its parts have to look for their promotion again.
            // Losing the one row of promotion 10 sends its part 20 to the last group, under the
            // heading; if another row of 10 remains, the part is linked to that one.
            if (EstPromotion(ligne))
                for (auto it = GetEnumerator(); it.Avancer();) {
                    const T& l = it.FArticle->Contenu;
                    if (l.NumeroRelationRessourceEleve != 0 && l.NumeroRessourceMere == ligne.NumeroRessource
                        && l.NumeroRessource != ligne.NumeroRessource)
                        ajouter(aRafraichir, it.FArticle->FNumero);
                }
        }
    }
    IndexTri->SetEnabled(false);
    // Destroying comes before refreshing, so that LierPartie cannot find a promotion row that is
    // about to go.
    for (auto it = aDetruire.rbegin(); it != aDetruire.rend(); ++it)
        (void)DetruireArticle(*it);
    for (auto it = aRafraichir.rbegin(); it != aRafraichir.rend(); ++it) {
        T ligne;
        // A row noted for refreshing may also have been noted for destruction and be gone by now.
        if (!TryGet_Untyped(*it, &ligne))
            continue;
        TypeAppartenanceEleve lue;
        // Rows taken in through their resource have not had their own relation checked yet, so
        // this is where a vanished one is dropped.
        if (!FMonde.LireRelation(ligne.NumeroRelationRessourceEleve, lue)) {
            (void)DetruireArticle(*it);
            continue;
        }
        // Dates and, for parts, the promotion text come from the new reading; the name, code and
        // long label keep the values set by RemplirLigne.
        ligne.DateEntree = lue.DateEntree;
        ligne.DateSortie = lue.DateSortie;
        ligne.Entree = TexteDateAffectation(lue.DateEntree);
        ligne.Sortie = TexteDateAffectation(lue.DateSortie);
        if (!EstPromotion(ligne)) {
            LierPartie(ligne);
            // A part that lost (or found) its promotion row names its promotion (or not).
            ligne.Promotion = ligne.EstHorsPromotion ? lue.TexteAvecPromotion : lue.TexteSousPromotion;
        }
        (void)ModifierArticle(*it, ligne);
    }
    // Runs while the index is still off, so that the heading is settled before the rows are sorted
    // again.
    AjouterOuRetirerTitre();
    IndexTri->SetEnabled(true);
}

std::vector<uint32_t> TAffichageListeAffectations::GetSelection()
{
    // The set gives the ranks in ascending order whatever the order of selection. A selected row
    // without a rank is left out.
    std::set<uint32_t> rangs;
    for (const uint32_t n : FSelection->Numeros())
        if (const uint32_t rang = IndexTri->RangArticle(GetArticle(n)); rang != 0)
            rangs.insert(rang);
    return {rangs.begin(), rangs.end()};
}

void TAffichageListeAffectations::SetSelection(const std::vector<uint32_t>& ALignesSelectionnees)
{
    FSelection->Vider();
    for (const uint32_t rang : ALignesSelectionnees) {
        const TArticle<T>* a = IndexTri->ArticleDuRang(rang);
        // Ranks without a row, the heading and rows already selected are passed over, so repeated
        // ranks do no harm.
        if (a && !a->Contenu.EstLigneTitreHorsPromotion && !FSelection->Contient(a))
            FSelection->Ajouter(a);
    }
}

std::vector<uint32_t> TAffichageListeAffectations::GetRelationsRessourceEleveSelectionnes()
{
    std::set<uint32_t> relations;
    for (auto it = FSelection->GetEnumerator(); it.MoveNext();)
        if (const TArticle<T>* a = it.Current(); a && a->Contenu.NumeroRelationRessourceEleve != 0)
            relations.insert(a->Contenu.NumeroRelationRessourceEleve);
    return {relations.begin(), relations.end()};
}

const TypeAffichageListeAffectations* TAffichageListeAffectations::Promotion(const T& APartie) const
{
    if (APartie.FArticleClasse == 0)
        return nullptr;
    const TArticle<T>* a = const_cast<TAffichageListeAffectations*>(this)->GetArticle(APartie.FArticleClasse);
    return a ? &a->Contenu : nullptr;
}

int32_t TAffichageListeAffectations::ComparerChampsTri(const T& A, const T& B) const
{
    const TypeChampTriAppartenance champ = EstPromotion(A) ? FParamTriPromo : FParamTriTDOpt;
    if (const int32_t r = ComparerChampsAppartenance(champ, A.NomRessource, A.CodeRessource, A.LibelleLongRessource,
                                                     B.NomRessource, B.CodeRessource, B.LibelleLongRessource))
        return r;
    // When the texts are equal the earlier entry comes first, then the earlier exit. Zero is the
    // smallest date here: of two relations entered on 45010, the one with no exit precedes the one
    // left on 45050.
    if (A.DateEntree != B.DateEntree)
        return A.DateEntree < B.DateEntree ? -1 : 1;
    if (A.DateSortie != B.DateSortie)
        return A.DateSortie < B.DateSortie ? -1 : 1;
    // Two resources of the same texts stay apart, as do two relations of one resource.
    if (A.NumeroRessource != B.NumeroRessource)
        return A.NumeroRessource < B.NumeroRessource ? -1 : 1;
    if (A.NumeroRelationRessourceEleve != B.NumeroRelationRessourceEleve)
        return A.NumeroRelationRessourceEleve < B.NumeroRelationRessourceEleve ? -1 : 1;
    return 0;
}

int32_t TAffichageListeAffectations::ComparerLignes(const T& A, const T& B) const
{
    // Splits the list in two before anything else: promotions and linked parts, then the heading
    // and the unlinked parts.
    if (A.EstHorsPromotion != B.EstHorsPromotion)
        return A.EstHorsPromotion ? 1 : -1;
    if (A.EstLigneTitreHorsPromotion != B.EstLigneTitreHorsPromotion)
        return A.EstLigneTitreHorsPromotion ? -1 : 1;
    const bool promoA = EstPromotion(A);
    const bool promoB = EstPromotion(B);
    if (promoA && promoB)
        return ComparerChampsTri(A, B);
    if (!promoA && promoB) {
        if (A.NumeroRessourceMere == B.NumeroRessource)
            return 1;
        // Against another promotion a linked part counts as its own promotion. If P1 sorts before
        // Q1, a part of P1 also comes before Q1 and so stays between the two.
        const T* p = Promotion(A);
        if (!p)
            return 1;
        const int32_t r = ComparerChampsTri(*p, B);
        return r != 0 ? r : 1;
    }
    // Same rules with the roles exchanged; the signs must stay opposite to those above for the
    // order to be consistent.
    if (promoA && !promoB) {
        if (B.NumeroRessourceMere == A.NumeroRessource)
            return -1;
        const T* p = Promotion(B);
        if (!p)
            return -1;
        const int32_t r = ComparerChampsTri(A, *p);
        return r != 0 ? r : -1;
    }
    if (A.NumeroRessourceMere == B.NumeroRessourceMere)
        return ComparerChampsTri(A, B);
    const T* pA = Promotion(A);
    const T* pB = Promotion(B);
    if (pA && pB) {
        // Parts of different promotions follow the order of their promotions, which keeps the
        // groups whole; their own fields count only after that.
        if (const int32_t r = ComparerChampsTri(*pA, *pB))
            return r;
        return ComparerChampsTri(A, B);
    }
    if (pA || pB)
        return pA ? -1 : 1;
    // Reached by two unlinked parts of different promotions: they are sorted by their own fields
    // and not grouped by promotion.
    return ComparerChampsTri(A, B);
}

} // namespace orv
