/*
 * Keeps, for each place of a grid, a linked list of references with their weeks, its nodes taken
 * from one allocator. TInfosParPlace pushes entries at the head without looking for duplicates.
 * TDomaineParIdParPlace instead keeps one node per id in ascending order, and its lookup relies on
 * that order, so its lists must be filled through AjouterDomaine. Places outside the grid store
 * nothing and read as empty.
 */
#include "solver/valeurs/InfosParPlace.h"

namespace orv {

namespace {

constexpr int32_t InfosPlaceParBloc = 20;

} // namespace

TInfosParPlace::TInfosParPlace(const TypeGrille& AGrille)
    : FAllocateur(int32_t(sizeof(TInfoPlace)), false, InfosPlaceParBloc, nullptr, nullptr, nullptr,
                  int32_t(alignof(void*)))
{
    FGrille.Copier(AGrille);
    // One list head per place, indexed by the grid's Position.
    FInfosLookup.resize(size_t(FGrille.NbPlaces()));
}

TInfosParPlace::~TInfosParPlace() = default;

TInfosParPlace::TypeTeteListe* TInfosParPlace::Tete(const TypeCoordGrille& ACoord)
{
    return FGrille.Contient(ACoord) ? &FInfosLookup[size_t(FGrille.Position(ACoord))] : nullptr;
}

TInfoPlace* TInfosParPlace::NouvelleInfo(int64_t AReference, const TypeDomaine& ADomaine)
{
    // The allocator hands out raw memory, so each field is set here before the node is used.
    auto* info = static_cast<TInfoPlace*>(FAllocateur.AllouerObjet());
    info->Reference = AReference;
    info->Domaine = ADomaine;
    info->FInfoSuivante = nullptr;
    return info;
}

void TInfosParPlace::AjouterReferenceSurDomaine(const TypeCoordGrille& ACoord, int64_t AReference,
                                                const TypeDomaine& ADomaine)
{
    TypeTeteListe* tete = Tete(ACoord);
    if (!tete)
        return;
    TInfoPlace* info = NouvelleInfo(AReference, ADomaine);
    // The latest entry comes first, and the same reference added twice gives two nodes.
    info->FInfoSuivante = tete->Tete;
    tete->Tete = info;
    ++tete->Nombre;
}

TInfoPlace* TInfosParPlace::GetInfo(const TypeCoordGrille& ACoord) const
{
    return FGrille.Contient(ACoord) ? FInfosLookup[size_t(FGrille.Position(ACoord))].Tete : nullptr;
}

int32_t TInfosParPlace::NombreInfos(const TypeCoordGrille& ACoord) const
{
    return FGrille.Contient(ACoord) ? FInfosLookup[size_t(FGrille.Position(ACoord))].Nombre : 0;
}

TypeDomaine TDomaineParIdParPlace::AjouterDomaine(const TypeCoordGrille& ACoord, uint32_t AId,
                                                  const TypeDomaine& ADomaine)
{
    TypeTeteListe* tete = Tete(ACoord);
    // Outside the grid nothing is stored and the caller gets its own weeks back.
    if (!tete)
        return ADomaine;
    // Holding the address of the link, not the node, lets one insertion serve the head, middle and
    // end of the list. With ids 3 and 8, adding 5 stops on the link to 8 and goes in before it.
    TInfoPlace** lien = &tete->Tete;
    while (*lien && uint32_t((*lien)->Reference) < AId)
        lien = &(*lien)->FInfoSuivante;
    // A known id gains the new weeks in its existing node, so Nombre stays a count of distinct
    // ids.
    if (*lien && uint32_t((*lien)->Reference) == AId) {
        (*lien)->Domaine = TypeDomaine(((*lien)->Domaine.FValeur | ADomaine.FValeur) & TypeDomaine::Masque);
        return (*lien)->Domaine;
    }
    TInfoPlace* info = NouvelleInfo(AId, ADomaine);
    info->FInfoSuivante = *lien;
    *lien = info;
    ++tete->Nombre;
    return info->Domaine;
}

TypeDomaine TDomaineParIdParPlace::GetDomaine(const TypeCoordGrille& ACoord, uint32_t AId) const
{
    // The ascending order allows an early stop: looking for 5 among 3 and 8 ends at 8, with no
    // weeks found.
    for (const TInfoPlace* i = GetInfo(ACoord); i && uint32_t(i->Reference) <= AId; i = i->FInfoSuivante)
        if (uint32_t(i->Reference) == AId)
            return i->Domaine;
    return DomaineVide;
}

TypeNumerosEtDomaines TDomaineParIdParPlace::GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const
{
    TypeNumerosEtDomaines liste;
    for (const TInfoPlace* i = GetInfo(ACoord); i; i = i->FInfoSuivante)
        liste.push_back(TypeNumeroEtDomaine{uint32_t(i->Reference), i->Domaine, 1});
    return liste;
}

EnsembleCardinal TDomaineParIdParPlace::GetNumerosSurDomaine(const TypeCoordGrille& ACoord,
                                                             const TypeDomaine& ADomaine) const
{
    EnsembleCardinal numeros;
    for (const TInfoPlace* i = GetInfo(ACoord); i; i = i->FInfoSuivante)
        if (i->Concerne(ADomaine))
            numeros.Ajouter(uint32_t(i->Reference));
    return numeros;
}

} // namespace orv
