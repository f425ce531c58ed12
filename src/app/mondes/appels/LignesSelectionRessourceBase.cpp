/*
 * Keeps three lists of resource numbers: all rows in print order, the folded heads, and the rows
 * now shown. The first is built once in the constructor; each fold changes the second and rebuilds
 * the third through Filtrer(), and the row accessors all go through Numero().
 */
#include "app/mondes/appels/LignesSelectionRessourceBase.h"

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "printing/communs/ListeImp.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <algorithm>

namespace orv {

TLignesSelectionRessourceBase::TLignesSelectionRessourceBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                             const TTrisImpression* ATris, bool ARegroupements)
    : FBase(ABase), FGenreTete(ARegroupements ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe)
{
    // These two serve only to build FTous, which must be filled before Filtrer() runs.
    TListesImpressionProgramme listes(ABase, AParametres, ATris);
    TListeImp l(listes);
    FTous = ARegroupements
                   ? l.ConstruireListeDeRegroupement(TypeChoixDonneesImp::impTout, TypeTriPourListeImpression::trimpAffichage, false)
                   : l.ConstruireListeDePromotion(TypeChoixDonneesImp::impTout, TypeTriPourListeImpression::trimpAffichage,
                                                  false, false);
    Filtrer();
}

// Relies on each head coming just before its parts in FTous. With A, a1, a2, B, b1 and A folded,
// the result is A, B, b1: the head itself stays, and B resets the hiding.
void TLignesSelectionRessourceBase::Filtrer()
{
    FNumeros.clear();
    bool cache = false;
    for (uint32_t numero : FTous) {
        if (FBase.XiRessource()->GenreRessourceNumero(numero) == FGenreTete) {
            cache = std::find(FPlies.begin(), FPlies.end(), numero) != FPlies.end();
            FNumeros.push_back(numero);
        } else if (!cache) {
            FNumeros.push_back(numero);
        }
    }
}

bool TLignesSelectionRessourceBase::Deploye(int32_t ARow) const
{
    return std::find(FPlies.begin(), FPlies.end(), Numero(ARow)) == FPlies.end();
}

// Folds are remembered by resource number because row indexes shift after each Filtrer(). A row
// out of range gives 0 and changes nothing.
void TLignesSelectionRessourceBase::PloyerOuDeployer(int32_t ARow)
{
    const uint32_t numero = Numero(ARow);
    if (numero == 0)
        return;
    const auto it = std::find(FPlies.begin(), FPlies.end(), numero);
    if (it != FPlies.end())
        FPlies.erase(it);
    else
        FPlies.push_back(numero);
    Filtrer();
}

// Only TD and options have a colour, taken from the partition they belong to; other kinds, or a
// partition not found, give 0.
uint32_t TLignesSelectionRessourceBase::CouleurPartie(int32_t ARow) const
{
    const uint32_t numero = Numero(ARow);
    const TypeGenreRessource genre = FBase.XiRessource()->GenreRessourceNumero(numero);
    if (genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)
        return 0;
    TypePartition p;
    const uint32_t partition = FBase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(numero);
    return FBase.XiPartition()->TryGet(partition, p) ? uint32_t(p.CouleurParties) : 0;
}

uint32_t TLignesSelectionRessourceBase::Numero(int32_t ARow) const
{
    // The range check that the other accessors lean on: 0 stands for no row.
    return ARow >= 0 && ARow < NombreLignes() ? FNumeros[size_t(ARow)] : 0;
}

TypeGenreRessource TLignesSelectionRessourceBase::Genre(int32_t ARow) const
{
    return FBase.XiRessource()->GenreRessourceNumero(Numero(ARow));
}

QString TLignesSelectionRessourceBase::Texte(int32_t ARow) const
{
    TypeRessource r;
    return FBase.XiRessource()->TryGet(Numero(ARow), r) ? r.Nom : QString();
}

} // namespace orv
