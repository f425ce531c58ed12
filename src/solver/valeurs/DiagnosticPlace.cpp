/*
 * Gathers the symptoms found at one place in an array of elements, each heading a linked list of
 * blockers whose nodes belong to the diagnosis's allocator. Ajouter gives the position that
 * AjouterGenant then needs, and the cousinage methods chain the two. FSymptomes accumulates the
 * symptoms as they are added, so PlacePossible needs no scan, while questions about weeks walk the
 * elements. Only the first FNbElements entries of the array are live; those after them are left
 * from earlier use.
 */
#include "solver/valeurs/DiagnosticPlace.h"

#include "platform/rtl/Possede.h"
#include "solver/valeurs/Cousinage.h"

namespace orv {

namespace {

using S = TypeSymptome;

constexpr int32_t PasElementsDiagnostic = 10;
constexpr int32_t GenantsParBloc = 10;

const TypeSymptomes SymptomesSansCategorie{S::DAucune, S::DVoeuCours, S::DVoeuRessource};

// The sets overlap: DOccupeVerrouille, DOccupeProtege and DGroupeSature are in both 1 and 3, so
// one such symptom raises two categories, while DOccupe raises only 1.
const std::array<TypeSymptomes, 4> CategoriesSymptomes = {
    TypeSymptomes{S::DIndispoCours, S::DMatieresIncompatibles, S::DMaxHeureJourMatiere, S::DMaxHeureHebdoMatiere,
                  S::DMaxHeureJourRessource, S::DMaxHeureHebdoRessource, S::DMaxJoursAnnuelsRessource,
                  S::DMaxJoursTravailles, S::DMaxDemiJoursTravailles, S::DPauses},
    TypeSymptomes{S::DOccupe, S::DOccupeVerrouille, S::DOccupeVerrouilleSouple, S::DOccupeProtege, S::DGroupeSature,
                  S::DEspacementCours, S::DIndispoRessource, S::DDemiPension, S::DHorsGrille,
                  S::DSitesHeureTransition, S::DSitesDureeTrajet, S::DSitesNbTransitions, S::DSitesInterdiction,
                  S::DSitesIncoherence},
    TypeSymptomes{S::DJourFerie},
    TypeSymptomes{S::DOccupeVerrouille, S::DOccupeProtege, S::DGroupeSature},
};

Possede<TAllocateurRawObjects> NouvelAllocateurGenants()
{
    return FairePossede<TAllocateurRawObjects>(int32_t(sizeof(TInfoGenant)), false, GenantsParBloc, nullptr,
                                               nullptr, nullptr, int32_t(alignof(void*)));
}

} // namespace

TDiagnosticPlace::TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial)
{
    Recreer(ADomaineDiagInitial);
}

TDiagnosticPlace::~TDiagnosticPlace() = default;

void TDiagnosticPlace::Recreer(const TypeDomaine& ADomaineDiagInitial)
{
    FDomaineInitial = ADomaineDiagInitial;
    // The elements point into the allocator that goes: forget them first.
    FNbElements = 0;
    FSymptomes = TypeSymptomes();
    // With the count already at zero, the Clear below walks no element and so returns no node of
    // the old allocator to the new one.
    FAllocateurGenants = NouvelAllocateurGenants();
    // The qualified call stays on this class's Clear, in the constructor and on a later restart
    // alike; an override is not reached from here.
    TDiagnosticPlace::Clear();
}

void TDiagnosticPlace::LibererGenants()
{
    for (int32_t i = 0; i < FNbElements; ++i) {
        TypeElementDiagnostic& e = FElements[size_t(i)];
        for (TInfoGenant* g = e.InfoGenants; g;) {
            // The next link is read before its node is destroyed.
            TInfoGenant* suivant = g->InfoSuivante;
            FAllocateurGenants->DetruireObjet(g);
            g = suivant;
        }
        e.InfoGenants = nullptr;
    }
}

void TDiagnosticPlace::Clear()
{
    // Must come before the count is reset, since the release walks the first FNbElements elements.
    // The array itself keeps its size for the next place.
    LibererGenants();
    FDomaineDiag = FDomaineInitial;
    FSymptomes = TypeSymptomes();
    FNbElements = 0;
}

bool TDiagnosticPlace::PlacePossible() const
{
    // Holds whatever the weeks: a lone DVoeuCours leaves the place possible, and a DOccupe on a
    // single week makes it impossible.
    return TypeSymptomes(FSymptomes.FBits & ~SymptomesSansCategorie.FBits).EstVide();
}

int32_t TDiagnosticPlace::Ajouter(const TypeElementDiagnostic& AEltDiag)
{
    // The eleventh element finds 10 allocated and takes the array to 20. Growth may move the
    // array, so a reference from Element may not survive an Ajouter, whereas a position does.
    if (FNbElements >= FElementsAlloues) {
        FElementsAlloues += PasElementsDiagnostic;
        FElements.resize(size_t(FElementsAlloues));
    }
    TypeElementDiagnostic& e = FElements[size_t(FNbElements)];
    e = AEltDiag;
    // A copied element may carry the list of another one; sharing its nodes would release them
    // twice.
    e.InfoGenants = nullptr;
    FSymptomes.Inclure(AEltDiag.Symptome);
    return FNbElements++;
}

void TDiagnosticPlace::AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine,
                                     int32_t AContribution)
{
    // A position past the last element is ignored too.
    if (ARefDiag < 0 || ARefDiag >= FNbElements || !FAllocateurGenants)
        return;
    TypeElementDiagnostic& e = FElements[size_t(ARefDiag)];
    auto* g = static_cast<TInfoGenant*>(FAllocateurGenants->AllouerObjet());
    g->Domaine = ADomaine;
    g->Numero = ANumeroGenant;
    g->Contribution = AContribution;
    g->InfoSuivante = e.InfoGenants;
    e.InfoGenants = g;
    // Counts on from the value given to Ajouter, so it equals the list's length only if that value
    // was zero.
    ++e.NombreGenants;
}

void TDiagnosticPlace::SetSymptomeHorsGrille()
{
    TypeElementDiagnostic e;
    e.Symptome = TypeSymptome::DHorsGrille;
    // Covers all weeks, whatever weeks the diagnosis was started on.
    e.Domaine = DomainePlein;
    Ajouter(e);
}

QString TDiagnosticPlace::Dump(const QString&) const
{
    return FSymptomes.EnChaine();
}

void TDiagnosticPlace::ClearPourDomaine(const TypeDomaine& ADomaine)
{
    Clear();
    // Set after Clear, which puts the initial weeks back. FDomaineInitial is unchanged, so the
    // next plain Clear returns to it.
    FDomaineDiag = ADomaine;
}

int32_t TDiagnosticPlace::AjouterCousinage(TypeSymptome ASymptome, const TCousinage& ACousinage)
{
    return AjouterCousinageSurDomaine(ASymptome, ACousinage, ACousinage.DomaineCousinage);
}

int32_t TDiagnosticPlace::AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage& ACousinage,
                                                     const TypeDomaine& ADomaine)
{
    TypeElementDiagnostic e;
    e.Symptome = ASymptome;
    e.Ressource = ACousinage.RessourceEvaluee;
    e.Domaine = ADomaine;
    const int32_t position = Ajouter(e);
    AjouterGenant(position, ACousinage.NumeroCousin, ADomaine, 1);
    return position;
}

TypeNumerosEtDomaines TDiagnosticPlace::GetGenants(const TypeElementDiagnostic& AEltDiag) const
{
    TypeNumerosEtDomaines genants;
    // The nodes must still be alive: an element copied before a Clear or Recreer points to
    // released ones.
    for (const TInfoGenant* g = AEltDiag.InfoGenants; g; g = g->InfoSuivante)
        genants.push_back(TypeNumeroEtDomaine{g->Numero, g->Domaine, uint32_t(g->Contribution)});
    return genants;
}

TypeListeDiagnostics TDiagnosticPlace::TousElements() const
{
    // The copies share their blocker lists with the diagnosis and do not own them.
    return TypeListeDiagnostics(FElements.begin(), FElements.begin() + FNbElements);
}

TypeListeDiagnostics TDiagnosticPlace::TousElements(const TypeDomaine& ADomaine) const
{
    TypeListeDiagnostics elements;
    for (int32_t i = 0; i < FNbElements; ++i) {
        const TypeDomaine commun = FElements[size_t(i)].Domaine & ADomaine;
        if (commun.EstVide())
            continue;
        elements.push_back(FElements[size_t(i)]);
        // Only the element's weeks are reduced; its blockers keep their full weeks.
        elements.back().Domaine = commun;
    }
    return elements;
}

TypeSymptomes TDiagnosticPlace::TousSymptomes(const TypeDomaine& ADomaine) const
{
    TypeSymptomes s;
    for (int32_t i = 0; i < FNbElements; ++i)
        if (!(FElements[size_t(i)].Domaine & ADomaine).EstVide())
            s.Inclure(FElements[size_t(i)].Symptome);
    return s;
}

TypeSymptomes TDiagnosticPlace::SymptomesDeLaSemaine(uint32_t ASemaine) const
{
    TypeSymptomes s;
    // Week n is bit n, so week 3 tests the value 8. Weeks outside the year have no symptom, and
    // the check also keeps the shift in range.
    if (ASemaine < 1 || ASemaine > TypeDomaine::NombreSemainesAnnee)
        return s;
    const uint64_t bit = uint64_t(1) << ASemaine;
    for (int32_t i = 0; i < FNbElements; ++i)
        if (FElements[size_t(i)].Domaine.FValeur & bit)
            s.Inclure(FElements[size_t(i)].Symptome);
    return s;
}

std::array<bool, 4> TDiagnosticPlaceCours::CategoriserSymptomes(uint32_t ASemaine) const
{
    const TypeSymptomes s = SymptomesDeLaSemaine(ASemaine);
    std::array<bool, 4> categories{};
    // A week with only DOccupeVerrouille gives false, true, false, true.
    for (size_t c = 0; c < categories.size(); ++c)
        categories[c] = s.Rencontre(CategoriesSymptomes[c]);
    return categories;
}

const TypeSymptomes& TDiagnosticPlaceCours::SymptomesCategorie(int32_t ACategorie)
{
    // ACategorie is a direct index and must be from 0 to 3.
    return CategoriesSymptomes[size_t(ACategorie)];
}

} // namespace orv
