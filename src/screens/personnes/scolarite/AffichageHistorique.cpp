/*
 * Turns a student's relations into a flat table of date headings, exits and entries, put in
 * display order by one sort index. Initialiser drives the work: it reads the first date and the
 * sort settings, adds rows relation by relation, links parts to the promotion row of the same day
 * and direction, then turns the index back on. FDates and FLignesRessources serve this build and
 * are emptied at its end. ComparerLignes follows the links between rows, so sorting has to wait
 * until they are set.
 */
#include "screens/personnes/scolarite/AffichageHistorique.h"

#include "domain/enums/Enumerations.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/personnes/scolarite/MondeScolariteEleve.h"
#include "timetable/visu/TriRessource.h"

namespace orv {

namespace {

// Reduces a comparison result to its sign, so that -7 and -1 both come back as -1.
int32_t Signe(int AValeur)
{
    return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0);
}

} // namespace

QString TexteDateHistorique(TDateTime ADate)
{
    return DateToStr(ADate, FormatSettingsFrancais());
}

// The chosen field is tried first; when it does not decide, the name and then the code are tried,
// and 0 is left when these do not separate the resources either. With Code chosen, equal codes and
// the names P1 and Q1, the switch is left without a result and the name decides.
int32_t ComparerChampsAppartenance(TypeChampTriAppartenance AChamp, const QString& ANomA, const QString& ACodeA,
                                   const QString& ALibelleA, const QString& ANomB, const QString& ACodeB,
                                   const QString& ALibelleB)
{
    int r = 0;
    switch (AChamp) {
    case TypeChampTriAppartenance::Code:
        if (ComparerLibellesSansCasse(ACodeA, ACodeB, r))
            return Signe(r);
        break;
    case TypeChampTriAppartenance::LibelleLong:
        if (ComparerLibellesSansCasse(ALibelleA, ALibelleB, r))
            return Signe(r);
        break;
    case TypeChampTriAppartenance::Nom:
        if (ComparerLibellesSansCasse(ANomA, ANomB, r))
            return Signe(r);
        break;
    case TypeChampTriAppartenance::Aucun:
        break;
    }
    if (ComparerLibellesSansCasse(ANomA, ANomB, r))
        return Signe(r);
    if (ComparerLibellesSansCasse(ACodeA, ACodeB, r))
        return Signe(r);
    return 0;
}

TAffichageHistorique::TAffichageHistorique(IMondeAppartenancesEleve& AMonde) : FMonde(AMonde)
{
    IndexTri = CreerIndex(false, [this](const T& A, const T& B) { return ComparerLignes(A, B); });
}

bool TAffichageHistorique::EstPromotion(const T& ALigne)
{
    return !ALigne.EstArticleDate && ALigne.GenreRessource == TypeGenreRessource::Classe;
}

bool TAffichageHistorique::EstPartie(const T& ALigne)
{
    return !ALigne.EstArticleDate
           && (ALigne.GenreRessource == TypeGenreRessource::TD || ALigne.GenreRessource == TypeGenreRessource::Option);
}

void TAffichageHistorique::Initialiser(uint32_t ANumeroEleve)
{
    Clear();
    FDates.clear();
    FLignesRessources.clear();
    // Read before the first AjouterRelation, because zero dates are replaced by it while the rows
    // are made.
    FPremiereDate = FMonde.PremiereDate();
    FParamTriPromo = FMonde.TriPromotions();
    FParamTriTDOpt = FMonde.TriParties();
    // The rows are sorted once, after all of them are made and linked.
    IndexTri->SetEnabled(false);
    for (const uint32_t relation : FMonde.RelationsDEleve(ANumeroEleve))
        AjouterRelation(relation);
    LierAuxPromotions();
    FDates.clear();
    FLignesRessources.clear();
    IndexTri->SetEnabled(true);
}

uint32_t TAffichageHistorique::NombreLignes()
{
    return IndexTri->Count();
}

bool TAffichageHistorique::GetElementDeLigne(uint32_t ANumeroLigne, T& ALigne)
{
    const TArticle<T>* a = IndexTri->ArticleDuRang(ANumeroLigne);
    ALigne = a ? a->Contenu : T();
    return a != nullptr;
}

void TAffichageHistorique::AjouterRelation(uint32_t ARelation)
{
    TypeAppartenanceEleve relation;
    if (!FMonde.LireRelation(ARelation, relation))
        return;
    AjouterDate(relation.DateEntree);
    // A zero exit date gives no exit row, whereas a zero entry date still gives an entry row. A
    // relation from 45010 to 45050 adds one entry, one exit and up to two headings.
    if (relation.DateSortie != 0)
        AjouterDate(relation.DateSortie);
    AjouterLigne(ARelation, true, relation.DateEntree);
    if (relation.DateSortie != 0)
        AjouterLigne(ARelation, false, relation.DateSortie);
}

void TAffichageHistorique::AjouterDate(TDateTime ADate)
{
    const TDateTime date = ADate == 0 ? FPremiereDate : ADate;
    // The replaced date is the key, so a zero date and an explicit date equal to the year's first
    // date share one heading.
    if (!FDates.insert(date.Valeur()).second)
        return;
    T ligne;
    ligne.DateChangement = date;
    ligne.EstArticleDate = true;
    // This genre has no bearing on a heading: EstPromotion and EstPartie test EstArticleDate
    // before it.
    ligne.GenreRessource = TypeGenreRessource::Professeur;
    ligne.StrDate = TexteDateHistorique(date);
    (void)CreerArticle(ligne);
}

void TAffichageHistorique::AjouterLigne(uint32_t ARelation, bool AEntree, TDateTime ADate)
{
    TypeAppartenanceEleve relation;
    if (!FMonde.LireRelation(ARelation, relation))
        return;
    T ligne;
    ligne.DateChangement = ADate == 0 ? FPremiereDate : ADate;
    ligne.GenreRessource = relation.Genre;
    ligne.NumeroRessource = relation.NumeroRessource;
    ligne.NumeroRessourceMere = relation.NumeroRessourceMere;
    ligne.EstEntree = AEntree;
    // Tests the date as received, not the replaced one: an entry explicitly dated on the first
    // date is not marked.
    ligne.EstAffectationALAnnee = ADate == 0 && AEntree;
    ligne.StrDate = TexteDateHistorique(ligne.DateChangement);
    ligne.StrNomAAfficher = relation.TexteAvecPromotion;
    ligne.TexteSousPromotion = relation.TexteSousPromotion;
    ligne.NomRessource = relation.Nom;
    ligne.CodeRessource = relation.Code;
    ligne.LibelleLong = relation.LibelleLong;
    if (const TArticle<T>* a = CreerArticle(ligne))
        FLignesRessources.emplace(std::make_tuple(ligne.NumeroRessource, ligne.DateChangement.Valeur(), AEntree),
                                  a->FNumero);
}

uint32_t TAffichageHistorique::TrouverLignePromotion(const T& APartie)
{
    // The date and the direction must match exactly: a part entered on the day its promotion was
    // left finds no row here.
    const auto it = FLignesRessources.find(
        std::make_tuple(APartie.NumeroRessourceMere, APartie.DateChangement.Valeur(), APartie.EstEntree));
    return it != FLignesRessources.end() ? it->second : 0;
}

void TAffichageHistorique::LierAuxPromotions()
{
    // The numbers are gathered first, so that no row is modified while the enumerator walks the
    // table.
    std::vector<uint32_t> parties;
    for (auto it = GetEnumerator(); it.Avancer();)
        if (EstPartie(it.FArticle->Contenu))
            parties.push_back(it.FArticle->FNumero);
    for (const uint32_t n : parties) {
        T ligne;
        Get(n, ligne);
        ligne.FArticleClasse = TrouverLignePromotion(ligne);
        ligne.HorsPromotion = ligne.FArticleClasse == 0;
        if (!ligne.HorsPromotion)
            ligne.StrNomAAfficher = ligne.TexteSousPromotion;
        (void)ModifierArticle(n, ligne);
    }
}

const TypeAffichageHistorique* TAffichageHistorique::Promotion(const T& APartie) const
{
    if (APartie.FArticleClasse == 0)
        return nullptr;
    const TArticle<T>* a = const_cast<TAffichageHistorique*>(this)->GetArticle(APartie.FArticleClasse);
    return a ? &a->Contenu : nullptr;
}

int32_t TAffichageHistorique::ComparerChampsTri(const T& A, const T& B) const
{
    // The field follows the kind of A alone, so both rows must be of one kind. ComparerLignes
    // therefore passes a part's promotion row, not the part, when the other row is a promotion.
    const TypeChampTriAppartenance champ = EstPromotion(A) ? FParamTriPromo : FParamTriTDOpt;
    return ComparerChampsAppartenance(champ, A.NomRessource, A.CodeRessource, A.LibelleLong, B.NomRessource,
                                      B.CodeRessource, B.LibelleLong);
}

int32_t TAffichageHistorique::ComparerLignes(const T& A, const T& B) const
{
    if (A.DateChangement != B.DateChangement)
        return A.DateChangement > B.DateChangement ? -1 : 1;
    if (A.EstArticleDate != B.EstArticleDate)
        return A.EstArticleDate ? -1 : 1;
    if (A.EstArticleDate)
        return 0;
    if (A.EstEntree != B.EstEntree)
        return A.EstEntree ? 1 : -1;
    const bool promoA = EstPromotion(A);
    const bool promoB = EstPromotion(B);
    if (promoA && promoB)
        return ComparerChampsTri(A, B);
    if (!promoA && promoB) {
        if (A.NumeroRessourceMere == B.NumeroRessource && !A.HorsPromotion)
            return 1;
        // A linked part takes the place of its promotion against the other promotions; an unlinked
        // one goes after them.
        const T* p = Promotion(A);
        return p ? ComparerChampsTri(*p, B) : 1;
    }
    // Mirror of the case above with the signs turned, so that swapping A and B reverses the
    // result.
    if (promoA && !promoB) {
        if (B.NumeroRessourceMere == A.NumeroRessource && !B.HorsPromotion)
            return -1;
        const T* p = Promotion(B);
        return p ? ComparerChampsTri(A, *p) : -1;
    }
    if (A.NumeroRessourceMere == B.NumeroRessourceMere)
        return ComparerChampsTri(A, B);
    const T* pA = Promotion(A);
    const T* pB = Promotion(B);
    if (pA && pB)
        return ComparerChampsTri(*pA, *pB);
    // Linked parts come before unlinked ones. With P1, its part TDA, and TDB whose promotion did
    // not change that day, the order is P1, TDA, TDB.
    if (pA || pB)
        return pA ? -1 : 1;
    return ComparerChampsTri(A, B);
}

} // namespace orv
