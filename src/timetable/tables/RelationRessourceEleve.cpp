/*
 * Keeps the periods during which a student belongs to a resource such as a class, a TD or an
 * option, and answers by student, resource, kind or date. One student may have several links to
 * the same resource, so some methods gather resources while others choose a period among the
 * links. Lookups get link numbers from an index, then read each link with TryGet and skip those
 * that cannot be read. Dates are compared as doubles, with 0 for a missing bound. The link holds
 * its own copy of the resource's kind, on which the lookups by kind depend.
 */
#include "timetable/tables/RelationRessourceEleve.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

namespace {
// Both bounds inclusive; 0 leaves a bound open.
bool PeriodeCouvre(const TypeRelationRessourceEleve& R, TDateTime ADate)
{
    // An entry of 100 with an exit of 0 covers 100 and 250 but not 99. The time of day counts: an
    // exit of 200 does not cover 200.5.
    return (double(R.DateEntree) == 0 || double(R.DateEntree) <= double(ADate)) &&
           (double(R.DateSortie) == 0 || double(R.DateSortie) >= double(ADate));
}
} // namespace

const TTypeInfo* TypeRelationRessourceEleve::TypeInfo()
{
    // Initialised once, on the first call; later calls return the same descriptor.
    static const TTypeInfo ti = ORV_RECORD(
        TypeRelationRessourceEleve, 29, ORV_CHAMP(TypeRelationRessourceEleve, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationRessourceEleve, GenreRessource, TypeInfoGenreRessource()),
        ORV_CHAMP(TypeRelationRessourceEleve, NumeroRessource, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationRessourceEleve, NumeroEleve, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationRessourceEleve, DateEntree, TypeInfoTDateTime()),
        ORV_CHAMP(TypeRelationRessourceEleve, DateSortie, TypeInfoTDateTime()));
    return &ti;
}

void TXiRelationRessourceEleve_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationRessourceEleve>::InitialiserReferencement();
    // Both references are required, so a link cannot be created without a student and a resource.
    DeclarerReference(QStringLiteral("NumeroEleve"), FTableEleve, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

void TXiRelationRessourceEleve_Base::InitialiserArticle(TypeRelationRessourceEleve& AArticle)
{
    TXiClientServeur<TypeRelationRessourceEleve>::InitialiserArticle(AArticle);
    // Set after the base initialisation so that nothing there overwrites it. Code that links a TD
    // or an option must replace this default, or the lookups by kind will take the link for a
    // class.
    AArticle.GenreRessource = TypeGenreRessource::Classe;
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::NumerosArticlesDEleveNumero(uint32_t ANumero)
{
    TypeRelationRessourceEleve masque;
    masque.NumeroEleve = ANumero;
    // Compares the student alone, so the links to one resource follow each other in the result.
    return FIndexParEleveEtRessource->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeRelationRessourceEleve masque;
    masque.NumeroRessource = ANumero;
    return FIndexParRessource->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationRessourceEleve::NumerosArticlesDEleveEtRessourceNumero(uint32_t ANumeroEleve,
                                                                                         uint32_t ANumeroRessource)
{
    TypeRelationRessourceEleve masque;
    masque.NumeroEleve = ANumeroEleve;
    masque.NumeroRessource = ANumeroRessource;
    // Two columns are compared, student and resource; several links may match, one per period.
    std::vector<uint32_t> r = FIndexParEleveEtRessource->TrouverNumeros(masque, 2);
    // Puts the links in article order whatever the index does beyond those two columns. The date
    // methods below that keep the first or the last match rely on this order.
    std::sort(r.begin(), r.end());
    return r;
}

// Gathers the resources of the student's links that AGarder accepts. The filter judges links, not
// resources: a resource is kept as soon as one of its periods passes, even if another fails. The
// body is in this file, so a call with a lambda from another unit would find nothing to
// instantiate.
template <class F>
std::vector<uint32_t> TXiRelationRessourceEleve::RessourcesRetenues(uint32_t ANumeroEleve, F AGarder)
{
    TEnsembleCardinal ressources;
    TypeRelationRessourceEleve r;
    for (uint32_t n : NumerosArticlesDEleveNumero(ANumeroEleve))
        if (TryGet(n, r) && AGarder(r))
            ressources.Ajouter(r.NumeroRessource);
    std::vector<uint32_t> v;
    for (int32_t i = 0; i < ressources.Count(); ++i)
        v.push_back(ressources[i]);
    return v;
}

// Returns resource numbers, not link numbers. No date is checked, so past and future periods count
// too.
std::vector<uint32_t> TXiRelationRessourceEleve::NumerosArticlesClassesTdsEtOptionsDEleveNumero(uint32_t ANumero)
{
    return RessourcesRetenues(ANumero, [](const TypeRelationRessourceEleve& r) {
        return r.GenreRessource == TypeGenreRessource::Classe || r.GenreRessource == TypeGenreRessource::TD ||
               r.GenreRessource == TypeGenreRessource::Option;
    });
}

std::vector<uint32_t> TXiRelationRessourceEleve::NumerosRessourcesDEleveNumero(uint32_t ANumero)
{
    return RessourcesRetenues(ANumero, [](const TypeRelationRessourceEleve&) { return true; });
}

std::vector<uint32_t> TXiRelationRessourceEleve::NumerosElevesDeRessourceNumero(uint32_t ANumero)
{
    TypeRelationRessourceEleve masque;
    // The index starts with the kind, so the resource's current kind is looked up first. A link
    // whose stored kind differs from it is not found here, though
    // NumerosArticlesDeRessourceNumero, which searches by resource alone, still returns it.
    masque.GenreRessource = FTableRessource->GenreRessourceNumero(ANumero);
    masque.NumeroRessource = ANumero;
    TEnsembleCardinal eleves;
    TypeRelationRessourceEleve r;
    for (uint32_t n : FIndexParGenreRessourceEtEleve->TrouverNumeros(masque, 2))
        if (TryGet(n, r))
            eleves.Ajouter(r.NumeroEleve);
    std::vector<uint32_t> v;
    for (int32_t i = 0; i < eleves.Count(); ++i)
        v.push_back(eleves[i]);
    return v;
}

// Serves the three lists and the three counts below. The kind compared is the one stored in the
// link; the resource table is not read.
TXiRelationRessourceEleve::TEnsembleCardinal TXiRelationRessourceEleve::RessourcesDuGenre(uint32_t ANumeroEleve,
                                                                                          TypeGenreRessource AGenre)
{
    TypeRelationRessourceEleve masque;
    masque.NumeroEleve = ANumeroEleve;
    masque.GenreRessource = AGenre;
    TEnsembleCardinal ressources;
    TypeRelationRessourceEleve r;
    for (uint32_t n : FIndexParEleveGenreEtRessource->TrouverNumeros(masque, 2))
        if (TryGet(n, r))
            ressources.Ajouter(r.NumeroRessource);
    return ressources;
}

TXiRelationRessourceEleve::TEnsembleCardinal TXiRelationRessourceEleve::ListeClassesDeLEleve(uint32_t ANumeroEleve)
{
    return RessourcesDuGenre(ANumeroEleve, TypeGenreRessource::Classe);
}

TXiRelationRessourceEleve::TEnsembleCardinal TXiRelationRessourceEleve::ListeTDDeLEleve(uint32_t ANumeroEleve)
{
    return RessourcesDuGenre(ANumeroEleve, TypeGenreRessource::TD);
}

TXiRelationRessourceEleve::TEnsembleCardinal TXiRelationRessourceEleve::ListeOptionsDeLEleve(uint32_t ANumeroEleve)
{
    return RessourcesDuGenre(ANumeroEleve, TypeGenreRessource::Option);
}

uint32_t TXiRelationRessourceEleve::NombreClassesDeLEleve(uint32_t ANumeroEleve)
{
    // Counts over the student's whole history, ended periods included.
    return uint32_t(ListeClassesDeLEleve(ANumeroEleve).Count());
}

uint32_t TXiRelationRessourceEleve::NombreTDsDeLEleve(uint32_t ANumeroEleve)
{
    return uint32_t(ListeTDDeLEleve(ANumeroEleve).Count());
}

uint32_t TXiRelationRessourceEleve::NombreOptionsDeLEleve(uint32_t ANumeroEleve)
{
    return uint32_t(ListeOptionsDeLEleve(ANumeroEleve).Count());
}

TDateTime TXiRelationRessourceEleve::DateEntreeEtudiantDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo,
                                                                   TDateTime ADate)
{
    // Stays at its default when no period covers ADate. The loop does not stop at a match, so if
    // periods overlap the link with the highest number decides.
    TDateTime resultat;
    TypeRelationRessourceEleve r;
    for (uint32_t n : NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroPromo))
        if (TryGet(n, r) && PeriodeCouvre(r, ADate))
            resultat = r.DateEntree;
    return resultat;
}

TDateTime TXiRelationRessourceEleve::DateSortieEtudiantDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo,
                                                                   TDateTime ADate)
{
    TDateTime resultat;
    TypeRelationRessourceEleve r;
    for (uint32_t n : NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroPromo))
        if (TryGet(n, r) && PeriodeCouvre(r, ADate))
            resultat = r.DateSortie;
    return resultat;
}

TDateTime TXiRelationRessourceEleve::DerniereDateEntreeEtudiantDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo)
{
    // An open entry counts as 0 and never raises the maximum: entries 0, 120 and 90 give 120. The
    // result is 0 when there is no link or when each entry is open.
    double resultat = 0;
    TypeRelationRessourceEleve r;
    for (uint32_t n : NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroPromo))
        if (TryGet(n, r))
            resultat = std::max(resultat, double(r.DateEntree));
    return resultat;
}

TDateTime TXiRelationRessourceEleve::DerniereDateSortieEtudiantDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo)
{
    // An open-ended period means the student is still enrolled: no exit date at all, whatever
    // the dates of earlier periods.
    double resultat = 0;
    TypeRelationRessourceEleve r;
    for (uint32_t n : NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroPromo)) {
        // Must come before the exit date is examined, since r is reused and an unread link must
        // not be taken for an open one.
        if (!TryGet(n, r))
            continue;
        if (double(r.DateSortie) == 0)
            return TDateTime();
        // Reached for closed periods only: exits 150 and 200 give 200, while 150 and 0 have
        // already returned above.
        resultat = std::max(resultat, double(r.DateSortie));
    }
    // Still 0 when the student has no link to the resource, so callers cannot tell that case from
    // an open period by the date alone.
    return resultat;
}

uint32_t TXiRelationRessourceEleve::NumeroArticleDEleveRessourceEtDateChangement(uint32_t ANumeroEleve,
                                                                                 uint32_t ANumeroRessource,
                                                                                 TDateTime ADate)
{
    TypeRelationRessourceEleve r;
    // Returns at the first covering period, so the lowest link number wins if periods overlap.
    for (uint32_t n : NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroRessource))
        if (TryGet(n, r) && PeriodeCouvre(r, ADate))
            return n;
    return 0;
}

// Finds the period that starts soonest after ADateEntree. A start on that very date does not
// count: from 100, with entries 100, 180 and 140, link 180 is taken first and then replaced by
// 140.
uint32_t TXiRelationRessourceEleve::NumeroArticleApresLaDate(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                             TDateTime ADateEntree)
{
    uint32_t trouve = 0;
    // Has a meaning only once trouve is set, which is why the condition tests trouve == 0 first.
    // The strict comparison keeps the lower link number when two entries are equal.
    double plusProche = 0;
    TypeRelationRessourceEleve r;
    for (uint32_t n : NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, ANumeroRessource))
        if (TryGet(n, r) && double(r.DateEntree) > double(ADateEntree) &&
            (trouve == 0 || double(r.DateEntree) < plusProche)) {
            trouve = n;
            plusProche = r.DateEntree;
        }
    return trouve;
}

std::vector<uint32_t> TXiRelationRessourceEleve::NumerosRessourcesApresLaDate(uint32_t ANumeroEleve, TDateTime ADate)
{
    const double d = ADate;
    return RessourcesRetenues(ANumeroEleve, [d](const TypeRelationRessourceEleve& r) {
        // The entry may fall on the date, the exit must lie after it. For 100, the period 100 to
        // 150 is kept, 50 to 150 is not because it began earlier, and an open start ending at 100
        // is dropped.
        return (double(r.DateEntree) == 0 || double(r.DateEntree) >= d) &&
               (double(r.DateSortie) == 0 || double(r.DateSortie) > d);
    });
}

std::vector<uint32_t> TXiRelationRessourceEleve::NumerosRessourcesEntreLesDates(uint32_t ANumeroEleve,
                                                                                TDateTime ADateEntree,
                                                                                TDateTime ADateSortie)
{
    // Capitals hold the requested range, small letters the period of the link; 0 means an open
    // bound in both.
    const double E = ADateEntree, S = ADateSortie;
    return RessourcesRetenues(ANumeroEleve, [E, S](const TypeRelationRessourceEleve& r) {
        const double e = r.DateEntree, s = r.DateSortie;
        const bool ouvertes = e == 0 && E == 0;
        // The link is already running when the range begins, both bounds included. For a range of
        // 100 to 200, a period of 50 to 120 passes here and one of 50 to 90 does not.
        const bool couvreE = (e == 0 || e <= E) && (s == 0 || E <= s);
        // Catches periods that begin inside the range, whatever their end: for 100 to 200, a
        // period of 150 to 300 passes and one of 201 to 300 fails both tests.
        const bool commenceDedans = (E == 0 || E <= e) && (S == 0 || e <= S);
        return ouvertes || couvreE || commenceDedans;
    });
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationRessourceEleve, TXiClientServeur_>;
// Matches the extern template declarations that other units compile against, so they link to this
// instance.
template class TXiClientServeur<TypeRelationRessourceEleve>;
ORV_TABLE_XI_DEFINIE(TXiRelationRessourceEleve_Base, TXiClientServeur<TypeRelationRessourceEleve>)
ORV_TABLE_XI_DEFINIE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)

} // namespace orv
