/*
 * Builds the rows of a foldable tree in FTable and shows them through FIndexTri, a partial index
 * that keeps the visible rows in display order. Initialiser drops the previous state, then makes
 * one row for each pair of heading and resource; headings and parent rows are created on demand by
 * their first member. The fold and tick calls take a rank in that index, flip one flag on the row
 * found there and have the index recomputed. Comparisons and row creation share a cache of records
 * and site names, which lasts until the next Initialiser.
 */
#include "screens/planning/plannings/AffichageSelecPlanningGeneral.h"

#include "domain/referentiel/Site.h"
#include "domain/ressources/Partition.h"
#include "platform/rtl/Locale.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/SousFamille.h"

#include <algorithm>

namespace orv {

namespace {

using TLigne = TypeAffichageSelecPlanningGeneral;

// The 64-bit parameter lets callers subtract two 32-bit values without overflow: 2000000000 less
// -2000000000 is 4000000000, which gives 1.
int32_t Signe(int64_t AValeur) { return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0); }

int32_t AvecCasse(const QString& A, const QString& B) { return Signe(QString::compare(A, B, Qt::CaseSensitive)); }

int32_t SansCasse(const QString& A, const QString& B) { return Signe(AnsiCompareText(A, B)); }

bool EstRubrique(const TLigne& L) { return L.FNiveauCumul == 1; }
// A class or a room group whose members made no row here has NombreFils at 0 and cannot be folded.
bool EstParent(const TLigne& L) { return L.FNiveauCumul == 2 && L.NombreFils > 0; }
bool EstRessource(const TLigne& L) { return L.FNiveauCumul == 2; }

} // namespace

// Returns -1, 0 or 1. Zero means that every compared text and value is equal, not that both are
// the same resource, so callers that need a strict order break the tie by number.
int32_t ComparerRessourcesSelonTri(const TypeRessource& A, const QString& ASiteA, const TypeRessource& B,
                                   const QString& ASiteB, int32_t ANoTri)
{
    int32_t r = 0;
    switch (ANoTri) {
    case cTriSelecCapacite: r = Signe(int64_t(A.EffectifSaisi) - int64_t(B.EffectifSaisi)); break;
    case cTriSelecTauxOccupation:
        // The rate is compared as unsigned: a stored -1 counts as 4294967295 and comes after every
        // other rate.
        r = Signe(int64_t(uint32_t(A.TauxOccupation1)) - int64_t(uint32_t(B.TauxOccupation1)));
        break;
    case cTriSelecSite: r = AvecCasse(ASiteA, ASiteB); break;
    default: break;
    }
    // Reached at once for the sort by name and for the family sorts, whose numbers match no case
    // above.
    if (r == 0)
        r = AvecCasse(A.Nom, B.Nom);
    if (r == 0)
        r = AvecCasse(A.Prenom, B.Prenom);
    if (r == 0)
        r = AvecCasse(A.Code, B.Code);
    return r;
}

TAffichageSelecPlanningGeneral::TAffichageSelecPlanningGeneral(TBaseXiOV& ABase) : FBase(ABase)
{
    // The filter of a row reads other rows, those of its heading and of its parent, so a row's
    // visibility can change while the row itself does not. Basculer has the index recomputed for
    // that reason.
    FIndexTri = FTable.CreerIndexPartiel(
        false, [this](const TLigne& A, const TLigne& B) { return CompareIndexTri(A, B); },
        [this](const TLigne& A) { return EstVisible(A); });
}

TAffichageSelecPlanningGeneral::~TAffichageSelecPlanningGeneral() = default;

// Reads the record on first use, then answers from the cache. The reference stays valid while
// other resources are added, since a std::map does not move its entries, but not past the clear in
// Initialiser.
const TypeRessource& TAffichageSelecPlanningGeneral::Enregistrement(uint32_t ARessource) const
{
    auto it = FEnregistrements.find(ARessource);
    if (it == FEnregistrements.end()) {
        TypeRessource r;
        QString site;
        if (ARessource != 0 && FBase.XiRessource()->TryGet(ARessource, r) && r.NumeroSite != 0 && FBase.XiSite()) {
            TypeSite s;
            if (FBase.XiSite()->TryGet(r.NumeroSite, s))
                site = s.Nom;
        }
        // Stored even when nothing was read: number 0 or an unknown resource gets an empty record
        // and an empty site, and the base is not asked again.
        it = FEnregistrements.emplace(ARessource, std::make_pair(r, site)).first;
    }
    return it->second.first;
}

QString TAffichageSelecPlanningGeneral::NomSite(uint32_t ARessource) const
{
    (void)Enregistrement(ARessource);
    // The call above has put the entry in the map, so at() finds it.
    return FEnregistrements.at(ARessource).second;
}

void TAffichageSelecPlanningGeneral::Initialiser(const std::vector<uint32_t>& ARessources, TypeGenreFamilles AGenreFamille,
                                                 int32_t ANoTri, uint32_t AFamille)
{
    // The display index waits for the end of the fill: parents and headings are made as their
    // members come.
    FIndexTri->SetEnabled(false);
    FTable.Clear();
    FRubriques.clear();
    FLignes.clear();
    FEnregistrements.clear();
    // The filters and the sort must be set before the loop: AvecFamille, SousFamillesDe and
    // LigneRessource read them for every row they make.
    FElementsSelectionnes = ARessources;
    FCandidats = std::set<uint32_t>(ARessources.begin(), ARessources.end());
    FGenreFamille = AGenreFamille;
    FNoTri = ANoTri;
    FNumeroFamilleTri = AFamille;
    for (uint32_t r : ARessources) {
        const TypeRessource& enregistrement = Enregistrement(r);
        // Without a family the rows go under heading number 0, for which LigneRubrique makes no
        // row, so they have no heading to be folded under.
        if (!AvecFamille()) {
            (void)LigneRessource(0, r);
            continue;
        }
        // One row per sub-family: a resource in sub-families 5 and 7 gets two rows, each with its
        // own tick.
        for (uint32_t s : SousFamillesDe(r, enregistrement))
            (void)LigneRessource(s, r);
    }
    FIndexTri->SetEnabled(true);
}

// Gives the headings a resource stands under, in ascending number and without duplicates. The
// result is never empty: 0, the heading without rubric, stands in when nothing else was found.
std::vector<uint32_t> TAffichageSelecPlanningGeneral::SousFamillesDe(uint32_t ARessource, const TypeRessource& AEnregistrement)
{
    TXiRelationFamille* relations = FBase.XiRelationFamille();
    const auto deRessource = [&](uint32_t ANumero) {
        return relations->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(FNumeroFamilleTri, ANumero, FGenreFamille);
    };
    std::set<uint32_t> s;
    for (uint32_t x : deRessource(ARessource))
        s.insert(x);
    if (FGenreFamille == TypeGenreFamilles::GF_Classes) {
        // A part without its own sub-family stands under its class's.
        if (s.empty() && AEnregistrement.Genre != TypeGenreRessource::Classe) {
            // Asked only when the part has no sub-family. If its class has none either, the part
            // ends under heading 0, where LigneRessource adds the class's row too when the class
            // is a candidate.
            const uint32_t mere = FBase.RequetesRessources()->NumeroMere(ARessource);
            if (mere != 0 && mere != ARessource)
                for (uint32_t x : deRessource(mere))
                    s.insert(x);
        }
        // A class stands under the headings of its parts too, so that they can be reached.
        if (AEnregistrement.Genre == TypeGenreRessource::Classe)
            for (uint32_t partie : FBase.RequetesClasses()->ListeTdsOptionsDeClasseNumero(ARessource))
                if (FCandidats.count(partie))
                    for (uint32_t x : deRessource(partie))
                        s.insert(x);
    }
    if (FGenreFamille == TypeGenreFamilles::GF_Salles) {
        // A room group under the headings of every room of it; a room without any adds the
        // heading without rubric.
        const std::vector<uint32_t> salles = FBase.RequetesRessources()->ListeComposantesDuGroupe(ARessource);
        // With one room in sub-family 5 and another in none, the group gets 0 and 5 and so appears
        // under both headings. For a resource without component rooms the loop adds nothing.
        for (uint32_t salle : salles) {
            const std::vector<uint32_t> sf = deRessource(salle);
            if (sf.empty())
                s.insert(0);
            for (uint32_t x : sf)
                s.insert(x);
        }
    }
    if (s.empty())
        s.insert(0);
    return {s.begin(), s.end()};
}

// Returns the number of the heading's row, making it on the first call for that sub-family.
// FRubriques keeps it to a single row per sub-family, which CompareIndexTri relies on. The result
// is 0 when the rows have no headings.
uint32_t TAffichageSelecPlanningGeneral::LigneRubrique(uint32_t ASousFamille)
{
    if (!AvecFamille())
        return 0;
    if (auto it = FRubriques.find(ASousFamille); it != FRubriques.end())
        return it->second;
    TLigne l;
    l.FNiveauCumul = 1;
    l.NumeroRubrique = ASousFamille;
    TypeSousFamille sf;
    // A sub-family that cannot be read takes the same label as number 0 but keeps its own number,
    // so the two headings stay distinct.
    if (ASousFamille != 0 && FBase.XiSousFamille()->TryGet(ASousFamille, sf)) {
        l.Rubrique = sf.Nom;
    } else {
        l.Rubrique = Txt_(u"SupConstSans_rubrique2");
        l.FEstValeurAucun = true;
    }
    const uint32_t n = FTable.CreerArticle(l)->FNumero;
    FRubriques.emplace(ASousFamille, n);
    return n;
}

uint32_t TAffichageSelecPlanningGeneral::LigneRessource(uint32_t ARubrique, uint32_t ARessource)
{
    // A row may exist before its resource's turn comes. With the part 12 listed before its class
    // 3, making 12 makes 3 as well, and the later call for 3 stops here. This also keeps a child
    // from being counted twice by its parent.
    if (auto it = FLignes.find({ARubrique, ARessource}); it != FLignes.end())
        return it->second;
    // The heading comes first because the row stores its number and copies its label.
    // CompareIndexTri sorts on that copy, so heading and members must carry the same text.
    const uint32_t rubrique = LigneRubrique(ARubrique);
    TLigne l;
    l.FNiveauCumul = 2;
    l.NumeroRessource = ARessource;
    l.Ressource = Enregistrement(ARessource);
    l.Nom = l.Ressource.Nom;
    l.GenreRessource = l.Ressource.Genre;
    l.NumeroRubrique = ARubrique;
    if (rubrique != 0) {
        TLigne r;
        FTable.Get(rubrique, r);
        l.Rubrique = r.Rubrique;
    }
    l.FNumeroArticleCumul = rubrique;
    l.NomSite = NomSite(ARessource);
    uint32_t mere = 0;
    if (EstGenrePartie(l.GenreRessource)) {
        mere = FBase.RequetesRessources()->NumeroMere(ARessource);
        // Kept even when the class is not a candidate: the part then has no parent row, but
        // CompareClassesEtParties still sorts it at its class's place.
        l.FNumeroRessMere = mere;
        const uint32_t partition = FBase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource);
        TypePartition p;
        // A part without a readable partition is labelled as an option and keeps NumeroPartition
        // and CouleurPartie at 0.
        if (partition != 0 && FBase.XiPartition()->TryGet(partition, p)) {
            l.NumeroPartition = partition;
            l.NomPartition = p.Nom;
            l.CouleurPartie = uint32_t(p.CouleurParties);
        } else {
            l.NomPartition = Txt_(u"SupConstOptions1");
        }
    } else if (l.GenreRessource == TypeGenreRessource::Salle) {
        const uint32_t groupe = FBase.RequetesRessources()->NumeroMere(ARessource);
        // The mother may be 0 or the room itself; neither counts as being in a group.
        l.EstDansUnGroupeDeSalles = groupe != 0 && groupe != ARessource;
        l.EstUnGroupeDeSalles = !FBase.RequetesRessources()->ListeComposantesDuGroupe(ARessource).empty();
        if (l.EstDansUnGroupeDeSalles) {
            mere = groupe;
            l.FNumeroRessMere = groupe;
        }
    }
    // The parent's row under the same heading, only for a parent the box offers.
    if (mere != 0 && mere != ARessource && FCandidats.count(mere)) {
        // The recursion makes the parent under the same heading, with the heading's number passed
        // on unchanged. For a class it stops there, since a class looks for no mother.
        const uint32_t pere = LigneRessource(ARubrique, mere);
        l.FNumeroArticlePere = pere;
        TLigne p;
        FTable.Get(pere, p);
        // Counted per heading: a class with parts 12 and 13 under heading 5 but only 12 under
        // heading 7 has two children in the first row and one in the second. The parent is read
        // after the recursive call, so the count starts from its stored row.
        ++p.NombreFils;
        FTable.ModifierArticle(pere, p);
    }
    const uint32_t n = FTable.CreerArticle(l)->FNumero;
    FLignes.emplace(std::make_pair(ARubrique, ARessource), n);
    return n;
}

// Number 0 means that there is no such ancestor, hence nothing that hides the row. An ancestor
// that cannot be found counts as folded.
bool TAffichageSelecPlanningGeneral::Deploye(uint32_t ANumeroLigne) const
{
    TLigne l;
    return ANumeroLigne == 0 || (FTable.TryGet(ANumeroLigne, l) && l.FEstDeploye);
}

// A resource needs both its heading and its parent open. Folding a heading leaves the flags of the
// classes below untouched, so they reappear as they were when it opens again.
bool TAffichageSelecPlanningGeneral::EstVisible(const TLigne& ALigne) const
{
    if (EstRubrique(ALigne))
        return true;
    return Deploye(ALigne.FNumeroArticleCumul) && Deploye(ALigne.FNumeroArticlePere);
}

// Sorts by heading first, the heading's own row at the top of its block, then hands two resource
// rows of one block to the order of their kind.
int32_t TAffichageSelecPlanningGeneral::CompareIndexTri(const TLigne& A, const TLigne& B) const
{
    if (AvecFamille()) {
        if (A.NumeroRubrique != B.NumeroRubrique) {
            // The heading without rubric comes last.
            const bool aucunA = A.NumeroRubrique == 0, aucunB = B.NumeroRubrique == 0;
            if (aucunA != aucunB)
                return aucunA ? 1 : -1;
            const int32_t r = SansCasse(A.Rubrique, B.Rubrique);
            // The number separates two sub-families of the same name; without it their rows would
            // mix.
            return r != 0 ? r : (A.NumeroRubrique < B.NumeroRubrique ? -1 : 1);
        }
        if (EstRubrique(A) != EstRubrique(B))
            return EstRubrique(A) ? -1 : 1;
        // One heading row exists per number, so both sides are the same row.
        if (EstRubrique(A))
            return 0;
    }
    switch (FGenreFamille) {
    case TypeGenreFamilles::GF_Classes: return CompareClassesEtParties(A, B);
    case TypeGenreFamilles::GF_Salles: return CompareSallesEtGroupes(A, B);
    default: return CompareRessources(A, B);
    }
}

int32_t TAffichageSelecPlanningGeneral::CompareRessources(const TLigne& A, const TLigne& B) const
{
    return ComparerRessourcesSelonTri(A.Ressource, A.NomSite, B.Ressource, B.NomSite, FNoTri);
}

int32_t TAffichageSelecPlanningGeneral::CompareClassesEtParties(const TLigne& A, const TLigne& B) const
{
    // Each row sorts under its class: the class's own row first, then its parts.
    const uint32_t classeA = EstGenrePartie(A.GenreRessource) && A.FNumeroRessMere != 0 ? A.FNumeroRessMere : A.NumeroRessource;
    // A part whose class is unknown stands for itself and sorts as if it were a class.
    const uint32_t classeB = EstGenrePartie(B.GenreRessource) && B.FNumeroRessMere != 0 ? B.FNumeroRessMere : B.NumeroRessource;
    if (classeA != classeB) {
        // Both references and the site lookups may add entries to the cache; the first reference
        // survives the second call because map entries stay in place.
        const TypeRessource& ra = Enregistrement(classeA);
        const TypeRessource& rb = Enregistrement(classeB);
        const int32_t r = ComparerRessourcesSelonTri(ra, NomSite(classeA), rb, NomSite(classeB), FNoTri);
        // Two classes equal on every criterion are told apart by number, so that the parts of one
        // never fall among those of the other.
        return r != 0 ? r : (classeA < classeB ? -1 : 1);
    }
    const bool partieA = A.NumeroRessource != classeA, partieB = B.NumeroRessource != classeB;
    if (partieA != partieB)
        return partieA ? 1 : -1;
    if (!partieA)
        return 0;
    // Within a class the TDs come before the options, and the TDs are grouped by partition name. A
    // class with TDs of partitions A and B and one option gives: class, TDs of A, TDs of B,
    // option.
    const bool tdA = A.GenreRessource == TypeGenreRessource::TD, tdB = B.GenreRessource == TypeGenreRessource::TD;
    if (tdA && tdB && A.NumeroPartition != B.NumeroPartition) {
        const int32_t r = SansCasse(A.NomPartition, B.NomPartition);
        if (r != 0)
            return r;
    }
    if (tdA != tdB)
        return tdA ? -1 : 1;
    return CompareRessources(A, B);
}

int32_t TAffichageSelecPlanningGeneral::CompareSallesEtGroupes(const TLigne& A, const TLigne& B) const
{
    // Each room sorts under its group, the group's own row first; a room alone is its own group.
    const uint32_t groupeA = A.EstDansUnGroupeDeSalles ? A.FNumeroRessMere : A.NumeroRessource;
    // FNumeroRessMere is set for a room only when EstDansUnGroupeDeSalles is, hence the test on
    // the flag.
    const uint32_t groupeB = B.EstDansUnGroupeDeSalles ? B.FNumeroRessMere : B.NumeroRessource;
    if (groupeA != groupeB) {
        // The group is placed by its own record, not by its rooms. Sorted by capacity, a group of
        // 30 comes before a room of 40 even if it holds a room of 50.
        const TypeRessource& ra = Enregistrement(groupeA);
        const TypeRessource& rb = Enregistrement(groupeB);
        const int32_t r = ComparerRessourcesSelonTri(ra, NomSite(groupeA), rb, NomSite(groupeB), FNoTri);
        return r != 0 ? r : (groupeA < groupeB ? -1 : 1);
    }
    const bool membreA = A.NumeroRessource != groupeA, membreB = B.NumeroRessource != groupeB;
    if (membreA != membreB)
        return membreA ? 1 : -1;
    return CompareRessources(A, B);
}

// Flips one boolean of the row at that rank. AConcerne chooses which rows accept the change; a
// rank without row or a row of the wrong kind leaves everything as it is.
void TAffichageSelecPlanningGeneral::Basculer(uint32_t ARang, bool (*AConcerne)(const TLigne&), bool TLigne::*AChamp)
{
    const TArticle<TLigne>* a = FIndexTri->ArticleDuRang(ARang);
    if (a == nullptr || !AConcerne(a->Contenu))
        return;
    // The change is made on a copy and written back through the table, not into the content that
    // the index hands out.
    TLigne l = a->Contenu;
    l.*AChamp = !(l.*AChamp);
    FTable.ModifierArticle(a->FNumero, l);
    FIndexTri->Recalculer();
}

void TAffichageSelecPlanningGeneral::PloyerOuDeployerLaRubriqueDeRang(uint32_t ARang)
{
    Basculer(ARang, &EstRubrique, &TLigne::FEstDeploye);
}

void TAffichageSelecPlanningGeneral::PloyerOuDeployerLaRessourceDeRang(uint32_t ARang)
{
    Basculer(ARang, &EstParent, &TLigne::FEstDeploye);
}

// Only this row changes: ticking a class does not tick its parts, nor the row of the same class
// under another heading.
void TAffichageSelecPlanningGeneral::CocherOuDecocherElementDuRang(uint32_t ARang)
{
    Basculer(ARang, &EstRessource, &TLigne::EstCoche);
}

TypeAffichageSelecPlanningGeneral TAffichageSelecPlanningGeneral::GetElementDeRang(uint32_t ARang)
{
    const TArticle<TLigne>* a = FIndexTri->ArticleDuRang(ARang);
    // The empty row has FNiveauCumul 0, which is neither a heading nor a resource.
    return a ? a->Contenu : TLigne{};
}

uint32_t TAffichageSelecPlanningGeneral::NombreArticlesVisibles()
{
    return FIndexTri->Count();
}

// Ranks start at 1 and positions at 0, so the row of rank 3 is returned as 2. Ticked rows that are
// folded away are left out, unlike in GetRessourcesCochees.
std::vector<int32_t> TAffichageSelecPlanningGeneral::GetElementsCochesVisibles()
{
    std::vector<int32_t> r;
    const uint32_t n = FIndexTri->Count();
    for (uint32_t rang = 1; rang <= n; ++rang) {
        const TLigne& l = FIndexTri->ArticleDuRang(rang)->Contenu;
        if (EstRessource(l) && l.EstCoche)
            r.push_back(int32_t(rang) - 1);
    }
    return r;
}

std::set<uint32_t> TAffichageSelecPlanningGeneral::GetRessourcesCochees()
{
    std::set<uint32_t> r;
    // Goes through FLignes and not the index, so that folded rows count. Headings are not in that
    // map, and the set merges a resource ticked under several headings.
    for (const auto& [cle, numero] : FLignes) {
        TLigne l;
        if (FTable.TryGet(numero, l) && l.EstCoche)
            r.insert(l.NumeroRessource);
    }
    return r;
}

} // namespace orv
