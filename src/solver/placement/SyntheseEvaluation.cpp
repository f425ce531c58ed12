/*
 * Walks the evaluation grid, works out the weeks the course would take at each cell, has the
 * evaluation diagnose the cell and files it as free, resolvable or neither. Both lists are then
 * sorted through the virtual Comparer, so a subclass can change the order without touching the
 * walk. Callers reach the ranking through a process-wide pointer that falls back to a shared
 * default object.
 */
#include "solver/placement/SyntheseEvaluation.h"

#include "business/parcours/OperationsDomaine.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteEval.h"
#include "solver/evaluation/Evaluation.h"
#include "solver/placement/DiagnosticResoluteur.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>
#include <numeric>

namespace orv {

namespace {

// Not owned: an installed ranking must outlive its use here, and nullptr must be set before it is
// destroyed.
ISyntheseEvaluation* GSyntheseEvaluation = nullptr;

TSyntheseEvaluation& SyntheseParDefautSolveur()
{
    static TSyntheseEvaluation s;
    return s;
}

const TypeSymptomes& SymptomesPropres()
{
    static const TypeSymptomes s{TypeSymptome::DAucune, TypeSymptome::DVoeuCours, TypeSymptome::DVoeuRessource};
    return s;
}

bool SynthesePropre(const TypeSynthesePlace& ASynthese)
{
    // One bit outside the accepted set is enough to fail: a wish together with DOccupe leaves the
    // DOccupe bit and gives false, while no symptom at all gives true.
    return (ASynthese.Symptomes.FBits & ~SymptomesPropres().FBits) == 0;
}

int64_t CoutSynthese(const TypeSynthesePlace& ASynthese)
{
    // Both factors are widened before the product, so it cannot overflow 32 bits. The cost is 0
    // for a free place, whose Genants is not filled.
    return int64_t(ASynthese.DomaineAResoudre.NombreSemaines()) * int64_t(ASynthese.Genants.size());
}

void TrierSyntheses(TypeSynthesesPlaces& AListe, const TSyntheseEvaluation& ASynthese, const TypeDomaine& ADomaine)
{
    // Positions are sorted instead of the entries, which own their value. Comparer reads AListe
    // throughout the sort, so the entries may be moved out only once the order is settled; each
    // index occurs once, so none is moved twice.
    std::vector<size_t> ordre(AListe.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t A, size_t B) {
        return ASynthese.Comparer(AListe[A], AListe[B], ADomaine) < 0;
    });
    TypeSynthesesPlaces triee;
    triee.reserve(AListe.size());
    for (size_t i : ordre)
        triee.push_back(std::move(AListe[i]));
    AListe = std::move(triee);
}

} // namespace

TypeDomaine TSyntheseEvaluation::DomaineEspere(const TypeDomaine& AMeilleures, int32_t ANombreSemaines,
                                               bool ADomaineFige, const TypeDomaine& ADomaine)
{
    TypeDomaine e = AMeilleures;
    // A frozen domain wins over the week count: the best weeks are kept even when ANombreSemaines
    // asks for more or fewer.
    if (ADomaineFige)
        return e;
    if (ANombreSemaines == 0)
        return ADomaine;
    // Signed on purpose, as k is negative when there are too many best weeks. With the domain 1-10
    // and best weeks 1-4, asking 6 gives k = 2 and adds the first two of 5-10; asking 3 gives k =
    // -1 and removes the first of 1-4.
    const int32_t k = ANombreSemaines - int32_t(e.NombreSemaines());
    const TypeDomaine manquantes = DifferenceDomaines(ADomaine, e);
    const int32_t m = int32_t(manquantes.NombreSemaines());
    // Asking for at least as many weeks as remain, such as 10 or 12 in that example, gives the
    // whole domain and no more.
    if (k >= m)
        return ADomaine;
    if (k > 0)
        return UnionDomaines(e, TMethodesDomaine::PremieresSemaines(manquantes, uint32_t(k)));
    if (k < 0)
        return DifferenceDomaines(e, TMethodesDomaine::PremieresSemaines(e, uint32_t(-k)));
    return e;
}

int32_t TSyntheseEvaluation::Departager(const TypeSynthesePlace& A, const TypeSynthesePlace& B) const
{
    // Cells with the same Horaire tie whatever their other coordinates, which leaves their order
    // to the stable sort.
    return A.Coord.Horaire < B.Coord.Horaire ? -1 : (A.Coord.Horaire > B.Coord.Horaire ? 1 : 0);
}

int32_t TSyntheseEvaluation::Comparer(const TypeSynthesePlace& A, const TypeSynthesePlace& B,
                                      const TypeDomaine& ADomaine) const
{
    const bool propreA = SynthesePropre(A);
    const bool propreB = SynthesePropre(B);
    if (propreA && !propreB)
        return -1;
    if (propreB && !propreA)
        return 1;
    if (propreA) {
        const auto* va = dynamic_cast<const TValeurPlaceCours*>(A.Valeur.get());
        const auto* vb = dynamic_cast<const TValeurPlaceCours*>(B.Valeur.get());
        // A missing value or one of another type makes its cast null; the pair then counts as
        // equal in value and the hour decides.
        const int32_t c = (va && vb) ? TValeurPlaceCours::Comparer(*va, *vb, ADomaine) : 0;
        return c != 0 ? c : Departager(A, B);
    }
    const int64_t coutA = CoutSynthese(A);
    const int64_t coutB = CoutSynthese(B);
    if (coutA != coutB)
        return coutA < coutB ? -1 : 1;
    // The sign is reversed here: for hours 3 and 5 Departager gives -1, this returns 1, and hour 5
    // comes first. Overriding Departager thus changes both directions.
    return -Departager(A, B);
}

void TSyntheseEvaluation::LancerSyntheseAvecTri(TEvaluation& AEvaluation, TDiagnosticPlaceResoluteur& ADiagnostic,
                                                std::array<TypeSynthesesPlaces, 2>& ASyntheses,
                                                int32_t ANombreSemaines, bool ADomaineFige,
                                                const TypeDomaine& ADomaine)
{
    ASyntheses[0].clear();
    ASyntheses[1].clear();
    TContexteEval& contexte = AEvaluation.Contexte();
    TypeIterateurGrille it;
    it.Init(contexte.FGrilleEval);
    while (it.MoveNext()) {
        const TypeCoordGrille coord = it.Courant;
        const uint32_t place = contexte.ContexteMaster().CoordEnPlace(coord);
        TypeDomaine impossibles;
        const TypeDomaine meilleures = AEvaluation.MeilleurDomaine(coord, ADomaine, false, impossibles);
        const TypeDomaine e = DomaineEspere(meilleures, ANombreSemaines, ADomaineFige, ADomaine);
        // The narrower diagnosis needs a real choice of weeks: a count was asked for, e is smaller
        // than the domain, has exactly that count and holds no impossible week. The count is
        // tested because a frozen domain can give another number. With ANombreSemaines at 0 the
        // general diagnosis is used.
        const bool surE = ANombreSemaines >= 1 && e != ADomaine && int32_t(e.NombreSemaines()) == ANombreSemaines
                       && (e & impossibles).EstVide();
        const bool fait = surE ? AEvaluation.GetDiagnosticPlacePourDomaine(coord, ADiagnostic, e)
                               : AEvaluation.GetDiagnosticPlace(coord, ADiagnostic, false);
        if (!fait)
            continue;
        TypeSynthesePlace s;
        s.Coord = coord;
        s.Place = place;
        s.DomaineEspere = e;
        // The same diagnostic object serves every cell, so what the entry needs is stored before
        // the next turn of the loop.
        s.Symptomes = ADiagnostic.Symptomes();
        // Possible is tested first, so a cell enters at most one list; one that is neither
        // possible nor resolvable is dropped.
        if (ADiagnostic.PlacePossible()) {
            s.Valeur = AEvaluation.CreerValeurPlace();
            AEvaluation.GetValeurPlace(coord, *s.Valeur, false);
            ASyntheses[0].push_back(std::move(s));
        } else if (ADiagnostic.PlaceResoluble()) {
            s.DomaineInsoluble = ADiagnostic.DomaineImpossible();
            s.DomaineAResoudre = ADiagnostic.DomaineResoluble();
            s.Genants = ADiagnostic.GetGenantsAResoudre();
            ASyntheses[1].push_back(std::move(s));
        }
    }
    TrierSyntheses(ASyntheses[0], *this, ADomaine);
    TrierSyntheses(ASyntheses[1], *this, ADomaine);
}

Possede<TValeurPlace> TSyntheseEvaluation::DeterminerMeilleurePlace(TEvaluation&, const TypeDomaine&)
{
    return nullptr;
}

ISyntheseEvaluation& DonnerSyntheseEvaluation()
{
    // Read at each call, so a newly installed ranking shows at the next call, while a reference
    // obtained earlier still designates the former one.
    return GSyntheseEvaluation ? *GSyntheseEvaluation : SyntheseParDefautSolveur();
}

void DefinirSyntheseEvaluation(ISyntheseEvaluation* ASynthese)
{
    GSyntheseEvaluation = ASynthese;
}

} // namespace orv
