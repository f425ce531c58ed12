/*
 * Keeps the rubrics of the sheet sorted in one list per kind and merges those that the sort order
 * finds equal. Beside each list, an index by resource holds a count and, when the count is one, a
 * direct pointer; insertions and removals must update both, since lookups ask the index before the
 * list. Searches are binary, so a rubric whose texts or rank change while a list holds it may no
 * longer be found. A rubric also carries its occupation grids and an editor, either its own or the
 * one shared through a single pointer.
 */
#include "business/rubriques/Rubrique.h"

#include "business/occupation/Occupation.h"
#include "business/rubriques/EditeurDomaineRubriques.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

namespace {

IEditeurDomaineRubrique* GEditeurPartage = nullptr;

// Brings a comparison result of any size down to -1, 0 or 1; 0 alone lets Comparer go on to the
// next key.
int32_t Signe(int AValeur)
{
    return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0);
}

// The union on the weeks of the school year.
TypeDomaine UnionDomainesRubriques(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}

} // namespace

void DefinirEditeurDomainePartage(IEditeurDomaineRubrique* AEditeur)
{
    // Only the pointer is kept, so the caller must keep the editor alive while rubrics show it.
    // Rubrics that already took an earlier shared editor keep that one.
    GEditeurPartage = AEditeur;
}

IEditeurDomaineRubrique* EditeurDomainePartage()
{
    return GEditeurPartage;
}

TypeGenreRessource GenreRubriqueVersGenreRessource(TypeGenreRubrique AGenre)
{
    switch (AGenre) {
    case TypeGenreRubrique::RubGroupe: return TypeGenreRessource::Groupe;
    case TypeGenreRubrique::RubClasse: return TypeGenreRessource::Classe;
    case TypeGenreRubrique::RubTD: return TypeGenreRessource::TD;
    case TypeGenreRubrique::RubOption: return TypeGenreRessource::Option;
    case TypeGenreRubrique::RubSalle:
    case TypeGenreRubrique::RubSalleDemande: return TypeGenreRessource::Salle;
    // RubMatiere and RubProfesseur both end here, so a subject does not survive the round trip: it
    // gives Professeur, which converts back to RubProfesseur.
    default: return TypeGenreRessource::Professeur;
    }
}

TypeGenreRubrique GenreRessourceVersGenreRubrique(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Groupe: return TypeGenreRubrique::RubGroupe;
    case TypeGenreRessource::Classe: return TypeGenreRubrique::RubClasse;
    case TypeGenreRessource::TD: return TypeGenreRubrique::RubTD;
    case TypeGenreRessource::Option: return TypeGenreRubrique::RubOption;
    case TypeGenreRessource::Salle: return TypeGenreRubrique::RubSalle;
    default: return TypeGenreRubrique::RubProfesseur;
    }
}

// ---- TRubrique

TRubrique::TRubrique(uint32_t ANumeroRessource, TypeGenreRubrique AGenreRubrique)
    : FNumeroRessource(ANumeroRessource), FGenreRubrique(AGenreRubrique)
{
}

TRubrique::~TRubrique()
{
    LibererOZM();
    // The shared editor is never owned: only an editor of the rubric's own goes with it.
    if (FEditeurPossede && FEditeurPossede.get() == GEditeurPartage)
        (void)FEditeurPossede.release();
}

void TRubrique::SetEditeurDomaine(Possede<IEditeurDomaineRubrique> AEditeur)
{
    // Ownership is given up before returning, because AEditeur would otherwise destroy the shared
    // editor when it goes out of scope.
    if (AEditeur && AEditeur.get() == GEditeurPartage) {
        (void)AEditeur.release();
        SetEditeurDomainePartage();
        return;
    }
    // Replacing the owner destroys the rubric's earlier own editor, so the plain pointer is
    // refreshed right after. A null argument leaves the rubric with no editor.
    FEditeurPossede = std::move(AEditeur);
    FEditeurDomaine = FEditeurPossede.get();
}

void TRubrique::SetEditeurDomainePartage()
{
    FEditeurPossede.reset();
    FEditeurDomaine = GEditeurPartage;
}

// The same six grids are listed in LibererOZM; a grid added to one list must be added to the
// other.
void TRubrique::AllouerOccupations(TBaseXiOV& ABase)
{
    for (TypeOccupation* o : {&DisponibilitesRubrique, &VoeuxRubrique, &OccupationRubrique, &OccupationVerrouillee,
                              &OccupationVerrouilleeSouple, &OccupationProtegee})
        InitialiserOccupation(ABase, *o);
}

void TRubrique::LibererOZM()
{
    // The destructor calls this too, so it also meets grids already freed or never allocated.
    for (TypeOccupation* o : {&DisponibilitesRubrique, &VoeuxRubrique, &OccupationRubrique, &OccupationVerrouillee,
                              &OccupationVerrouilleeSouple, &OccupationProtegee})
        LibererOccupation(*o);
}

// ---- TListeRubriques

int32_t TListeRubriques::Comparer(const TRubrique& A, const TRubrique& B, bool AMultiCours)
{
    if (const int32_t c = Signe(AnsiCompareStr(A.ValeurTri1, B.ValeurTri1)))
        return c;
    if (const int32_t c = Signe(AnsiCompareStr(A.ValeurTri2, B.ValeurTri2)))
        return c;
    // Compared rather than subtracted: the ranks are unsigned, and 1 - 2 would wrap round instead
    // of going negative.
    if (A.RangPourTri != B.RangPourTri)
        return A.RangPourTri < B.RangPourTri ? -1 : 1;
    if (const int32_t c = Signe(AnsiCompareStr(A.LibelleRubrique, B.LibelleRubrique)))
        return c;
    if (A.FNumeroRessource != B.FNumeroRessource)
        return A.FNumeroRessource < B.FNumeroRessource ? -1 : 1;
    // Two rubrics of one room that agree on all else but stand in relations 1 and 2 differ here
    // within a course, and are equal with AMultiCours. As the relation is the last key, a list
    // sorted with it is also sorted without it.
    if (A.FGenreRubrique == TypeGenreRubrique::RubSalle && !AMultiCours && A.NumeroRelationCours != B.NumeroRelationCours)
        return A.NumeroRelationCours < B.NumeroRelationCours ? -1 : 1;
    return 0;
}

bool TListeRubriques::MemesCles(const TRubrique& A, const TRubrique& B, bool AMultiCours)
{
    // Equal texts collate equal: Comparer answers 0 exactly when the numbers agree too.
    return A.ValeurTri1 == B.ValeurTri1 && A.ValeurTri2 == B.ValeurTri2 && A.RangPourTri == B.RangPourTri
        && A.LibelleRubrique == B.LibelleRubrique && A.FNumeroRessource == B.FNumeroRessource
        && !(A.FGenreRubrique == TypeGenreRubrique::RubSalle && !AMultiCours
             && A.NumeroRelationCours != B.NumeroRelationCours);
}

size_t TListeRubriques::Chercher(const TListe& AListe, const TRubrique& ARubrique, bool AMultiCours,
                                 TRubrique*& AEgale) const
{
    // The position found is the start of any run of equal rubrics, so callers can scan forward
    // from it to tell duplicates apart. The list must already be sorted.
    const auto it = std::lower_bound(AListe.begin(), AListe.end(), &ARubrique,
                                     [AMultiCours](const Possede<TRubrique>& r, const TRubrique* cherchee) {
                                         return Comparer(*r, *cherchee, AMultiCours) < 0;
                                     });
    AEgale = (it != AListe.end() && Comparer(**it, ARubrique, AMultiCours) == 0) ? it->get() : nullptr;
    return size_t(it - AListe.begin());
}

void TListeRubriques::InsererElement(Possede<TRubrique> ARubrique, const TypeDomaine& ADomainePotentielFiche,
                                     bool AMultiCours)
{
    if (!ARubrique)
        return;
    TListe& liste = Liste(ARubrique->FGenreRubrique);
    TRubrique* egale = nullptr;
    // Loading many courses into the sheet meets the same resource again and again: its only
    // rubric, when it has the same texts, is the equal one the search would stop on (an equal
    // rubric has the same resource), found without collating texts along the list.
    if (!FAvecDoublons)
        if (const TParRessource* p = ParRessource(ARubrique->FGenreRubrique, ARubrique->FNumeroRessource);
            p != nullptr && p->Seule != nullptr && MemesCles(*p->Seule, *ARubrique, AMultiCours))
            egale = p->Seule;
    // Position 0 is only a filler: the shortcut above runs only when duplicates are not kept, so a
    // rubric it finds leads to the merge, which reads no position. When the shortcut misses,
    // because texts differ yet collate equal or the resource has several rubrics, this search
    // decides.
    const size_t position = egale ? 0 : Chercher(liste, *ARubrique, AMultiCours, egale);
    if (!egale || FAvecDoublons) {
        // Must come before the move, which empties ARubrique. The index can keep the address,
        // since the move passes ownership and leaves the rubric itself in place.
        NoterAjout(*ARubrique);
        liste.insert(liste.begin() + std::ptrdiff_t(position), std::move(ARubrique));
        return;
    }
    // Merged into the equal rubric; ARubrique goes when this returns.
    TRubrique& e = *egale;
    // 0 means that no single relation holds for the merged rubric, and later merges leave it so:
    // relation 2 joining relation 1 gives 0, and relation 1 joining after that gives 0 again.
    if (e.NumeroRelationCours != ARubrique->NumeroRelationCours)
        e.NumeroRelationCours = 0;
    e.NombreCoursAssocies += ARubrique->NombreCoursAssocies;
    e.FDomaineCoursRubrique = UnionDomainesRubriques(e.FDomaineCoursRubrique, ARubrique->FDomaineCoursRubrique);
    e.FDomaineRubrique = UnionDomainesRubriques(e.FDomaineRubrique, ARubrique->FDomaineRubrique);
    // With a sheet of weeks 1 to 20 and incoming weeks 11 to 15, weeks 1 to 10 and 16 to 20 are
    // left. The complement also sets bits beyond the school year, which the mask clears.
    const TypeDomaine incomplet = UnionDomainesRubriques(ADomainePotentielFiche, e.DomaineIncomplet);
    e.DomaineIncomplet = TypeDomaine(incomplet.FValeur & ~ARubrique->FDomaineRubrique.FValeur & TypeDomaine::Masque);
    e.RubriqueHorsAffichage = e.RubriqueHorsAffichage && ARubrique->RubriqueHorsAffichage;
}

Possede<TRubrique> TListeRubriques::ExtraireElement(TRubrique* ARubrique)
{
    if (!ARubrique)
        return nullptr;
    TListe& liste = Liste(ARubrique->FGenreRubrique);
    TRubrique* egale = nullptr;
    // Duplicates compare equal, so the search only finds where their run starts, and the address
    // then picks out this very rubric. Equal rubrics share their resource, so the scan can stop at
    // the first other one.
    for (size_t i = Chercher(liste, *ARubrique, false, egale);
         i < liste.size() && liste[i]->FNumeroRessource == ARubrique->FNumeroRessource; ++i) {
        if (liste[i].get() == ARubrique) {
            Possede<TRubrique> extraite = std::move(liste[i]);
            liste.erase(liste.begin() + std::ptrdiff_t(i));
            // Follows the erase because NoterRetrait may walk the list for the one rubric left to
            // the resource, and must not meet the emptied slot.
            NoterRetrait(*extraite);
            return extraite;
        }
    }
    return nullptr;
}

void TListeRubriques::SupprimerDoublons(const TypeDomaine& ADomainePotentielFiche)
{
    // The rooms are moved out first because InsererElement writes into this same list. The index
    // is cleared with it, or the old counts would be added to and direct pointers lost.
    TListe salles = std::move(Liste(TypeGenreRubrique::RubSalle));
    Liste(TypeGenreRubrique::RubSalle).clear();
    FParRessource[size_t(TypeGenreRubrique::RubSalle)].clear();
    // Merging frees the incoming rubric, so a plain pointer to a room taken before this call may
    // no longer be valid. With FAvecDoublons set, nothing is merged here.
    for (Possede<TRubrique>& r : salles)
        InsererElement(std::move(r), ADomainePotentielFiche, true);
}

void TListeRubriques::NoterAjout(TRubrique& ARubrique)
{
    TParRessource& p = FParRessource[size_t(ARubrique.FGenreRubrique)][ARubrique.FNumeroRessource];
    // The first rubric brings the count to 1 and becomes Seule; a second brings it to 2 and clears
    // Seule, which sends lookups to the list.
    p.Seule = ++p.Nombre == 1 ? &ARubrique : nullptr;
}

void TListeRubriques::NoterRetrait(const TRubrique& ARubrique)
{
    auto& parRessource = FParRessource[size_t(ARubrique.FGenreRubrique)];
    const auto it = parRessource.find(ARubrique.FNumeroRessource);
    if (it == parRessource.end())
        return;
    TParRessource& p = it->second;
    // An entry at zero is erased, so an entry that exists stands for at least one rubric.
    if (--p.Nombre == 0) {
        parRessource.erase(it);
        return;
    }
    // Going from 2 to 1 is the one case that needs a walk, to make the rubric left the direct one
    // again; from 3 to 2 the pointer stays null.
    p.Seule = nullptr;
    if (p.Nombre == 1)
        for (const Possede<TRubrique>& r : Liste(ARubrique.FGenreRubrique))
            if (r->FNumeroRessource == ARubrique.FNumeroRessource)
                p.Seule = r.get();
}

const TListeRubriques::TParRessource* TListeRubriques::ParRessource(TypeGenreRubrique AGenre, uint32_t ANumeroRessource) const
{
    // A null result means no rubric at all; several rubrics give an entry whose Seule is null.
    const auto& parRessource = FParRessource[size_t(AGenre)];
    const auto it = parRessource.find(ANumeroRessource);
    return it == parRessource.end() ? nullptr : &it->second;
}

TRubrique* TListeRubriques::ChercherRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource) const
{
    const TParRessource* p = ParRessource(AGenreRubrique, ANumeroRessource);
    if (p == nullptr)
        return nullptr;
    if (p->Seule != nullptr)
        return p->Seule;
    const uint32_t n = ChercherNumeroRubriqueDansGenre(AGenreRubrique, ANumeroRessource);
    return n == 0 ? nullptr : Liste(AGenreRubrique)[n - 1].get();
}

uint32_t TListeRubriques::ChercherNumeroRubriqueDansGenre(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource) const
{
    const TParRessource* p = ParRessource(AGenreRubrique, ANumeroRessource);
    if (p == nullptr)
        return 0;
    // The binary search gives the position without walking the list; if it finds nothing, the walk
    // below goes by resource number alone.
    if (p->Seule != nullptr)
        if (const uint32_t n = NumeroDeLaRubriqueDansLeGenre(p->Seule); n != 0)
            return n;
    const TListe& liste = Liste(AGenreRubrique);
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i]->FNumeroRessource == ANumeroRessource)
            return uint32_t(i + 1);
    return 0;
}

uint32_t TListeRubriques::NumeroDeLaRubriqueDansLeGenre(const TRubrique* ARubrique) const
{
    if (!ARubrique)
        return 0;
    const TListe& liste = Liste(ARubrique->FGenreRubrique);
    TRubrique* egale = nullptr;
    for (size_t i = Chercher(liste, *ARubrique, false, egale);
         i < liste.size() && liste[i]->FNumeroRessource == ARubrique->FNumeroRessource; ++i)
        if (liste[i].get() == ARubrique)
            return uint32_t(i + 1);
    return 0;
}

TRubrique* TListeRubriques::RubriqueNumero(uint32_t ANumero) const
{
    if (ANumero == 0)
        return nullptr;
    uint32_t reste = ANumero;
    // reste is at least 1 on reaching each list, so reste - 1 cannot wrap. With one subject, one
    // teacher, no group and one class, position 3 becomes 2, then 1, passes the empty groups
    // unchanged and lands on the class.
    for (const TListe& liste : FStockageParGenre) {
        if (reste <= liste.size())
            return liste[reste - 1].get();
        reste -= uint32_t(liste.size());
    }
    return nullptr;
}

TRubrique* TListeRubriques::RubriqueNumeroDuGenre(uint32_t ANumero, TypeGenreRubrique AGenre) const
{
    const TListe& liste = Liste(AGenre);
    return ANumero == 0 || ANumero > liste.size() ? nullptr : liste[ANumero - 1].get();
}

uint32_t TListeRubriques::NombreRubriques() const
{
    size_t n = 0;
    for (const TListe& liste : FStockageParGenre)
        n += liste.size();
    return uint32_t(n);
}

uint32_t TListeRubriques::NombreRubriquesDuGenre(TypeGenreRubrique AGenre) const
{
    return uint32_t(Liste(AGenre).size());
}

TRubriqueDynArray TListeRubriques::ListeRubriques() const
{
    // The pointers are borrowed: the list still owns the rubrics, and a later merge of rooms or
    // the end of the list can free them.
    TRubriqueDynArray r;
    for (const TListe& liste : FStockageParGenre)
        for (const Possede<TRubrique>& rubrique : liste)
            r.push_back(rubrique.get());
    return r;
}

TRubriqueDynArray TListeRubriques::ListeRubriquesDuGenre(TypeGenreRubrique AGenre) const
{
    TRubriqueDynArray r;
    for (const Possede<TRubrique>& rubrique : Liste(AGenre))
        r.push_back(rubrique.get());
    return r;
}

} // namespace orv
