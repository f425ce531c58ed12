/*
 * Keeps the dialog's rows in one table and sorts them through five comparison indexes set up by
 * the constructor. The first index is the backbone: it rejects duplicates in Ajouter and puts
 * displayed rows ahead of hidden ones, so counting lines and reading line n become rank lookups.
 * Another index finds the rows pointing at a given article. Article numbers and ranks both start
 * at 1, and 0 means none.
 */
#include "rules/selection/XiSelection.h"

#include "data/xi/IndexXi.h"

namespace orv {

namespace {

// Three-way comparison using only the less-than operator; for booleans, false comes before true.
template <class V>
int32_t ComparerSel(V A, V B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

} // namespace

// In the comparators of several fields, level 1 stops after the first field, so a search can match
// on that field alone and ignore the rest of the mask. NombreLignesAffichees and NumeroLigneDe
// depend on this.
TXiSelection::TXiSelection()
    : FIndexParEstExtrait_ValeurTriSelection_NumeroPointeur(
          CreerIndex(true,
                     [](const TypeSelection& A, const TypeSelection& B, int32_t ANiveau) {
                         // Displayed rows first: true before false.
                         if (const int32_t c = ComparerSel(!A.EstExtrait, !B.EstExtrait); c != 0 || ANiveau == 1)
                             return c;
                         if (const int32_t c = ComparerSel(A.ValeurTriSelection, B.ValeurTriSelection); c != 0)
                             return c;
                         return ComparerSel(A.NumeroPointeur, B.NumeroPointeur);
                     })),
      FIndexParEstInfo_NumeroPointeur(CreerIndex(false,
                                                 [](const TypeSelection& A, const TypeSelection& B, int32_t ANiveau) {
                                                     if (const int32_t c = ComparerSel(A.EstInfo, B.EstInfo);
                                                         c != 0 || ANiveau == 1)
                                                         return c;
                                                     return ComparerSel(A.NumeroPointeur, B.NumeroPointeur);
                                                 })),
      FIndexParNumeroPointeur_EstPartition(
          CreerIndex(false,
                     [](const TypeSelection& A, const TypeSelection& B, int32_t ANiveau) {
                         if (const int32_t c = ComparerSel(A.NumeroPointeur, B.NumeroPointeur); c != 0 || ANiveau == 1)
                             return c;
                         return ComparerSel(A.EstPartition, B.EstPartition);
                     })),
      FIndexParValeurTriSelection(CreerIndex(false,
                                             [](const TypeSelection& A, const TypeSelection& B, int32_t) {
                                                 return ComparerSel(A.ValeurTriSelection, B.ValeurTriSelection);
                                             })),
      FIndexParEstCoche(CreerIndex(false, [](const TypeSelection& A, const TypeSelection& B, int32_t) {
          return ComparerSel(A.EstCoche, B.EstCoche);
      }))
{
}

// Looks for an equal key before creating, so a duplicate leaves the table unchanged and returns 0.
// Two rows for one article are both kept if their sort keys differ.
uint32_t TXiSelection::Ajouter(const TypeSelection& ALigne)
{
    if (FIndexParEstExtrait_ValeurTriSelection_NumeroPointeur->TrouverNumero(ALigne) != 0)
        return 0;
    return CreerArticle(ALigne);
}

uint32_t TXiSelection::NombreLignesAffichees()
{
    const uint32_t tous = NombreArticles();
    if (tous == 0)
        return 0;
    TypeSelection masque;
    masque.EstExtrait = false;
    bool trouve = false;
    // Finds the first hidden row by comparing EstExtrait alone. With five rows, three of them
    // displayed, it is at rank 4 and the result is 3; with none displayed it is at rank 1 and the
    // result is 0.
    const uint32_t rang = FIndexParEstExtrait_ValeurTriSelection_NumeroPointeur->ChercherRang(&masque, 1, trouve);
    return trouve ? rang - 1 : tous;
}

TypeSelection TXiSelection::LigneDeRang(uint32_t ARang, uint32_t* ANumero)
{
    TypeSelection l;
    uint32_t n = 0;
    // A rank outside the table skips the lookup and leaves the default row and number 0. Hidden
    // rows are still reachable, at ranks beyond NombreLignesAffichees.
    if (ARang >= 1 && ARang <= NombreArticles())
        n = FIndexParEstExtrait_ValeurTriSelection_NumeroPointeur->ArticleDuRang(ARang, l);
    if (ANumero)
        *ANumero = n;
    return l;
}

uint32_t TXiSelection::RangDeNumero(uint32_t ANumero)
{
    if (GetArticle(ANumero) == nullptr)
        return 0;
    return FIndexParEstExtrait_ValeurTriSelection_NumeroPointeur->RangDuNumero(ANumero);
}

uint32_t TXiSelection::NumeroLigneDe(uint32_t ANumeroPointeur)
{
    TypeSelection masque;
    masque.NumeroPointeur = ANumeroPointeur;
    // Level 1 returns every row with this pointer, partition or not. The test below is needed
    // because a title can carry a sub-family's number equal to the article sought.
    for (uint32_t n : FIndexParNumeroPointeur_EstPartition->TrouverNumeros(masque, 1)) {
        const TypeSelection l = Get(n);
        if (!l.EstInfo && !l.EstPartition)
            return n;
    }
    return 0;
}

} // namespace orv
