/*
 * Builds the four sorted indexes of the search results and picks one by column number. Each
 * comparison returns -1, 0 or 1, with text compared by CompareTextFr and sizes and dates by value.
 */
#include "app/recherche/XiLigneRecherche.h"

#include "platform/rtl/Locale.h"

namespace orv {

namespace {

// Compares instead of subtracting: a difference of 4294967296 bytes cut to 32 bits would be 0,
// making two sizes look equal.
template <class V>
int32_t ComparerValeursLigne(V A, V B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

int32_t Signe(int32_t AValeur)
{
    return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0);
}

} // namespace

TXiLigne::TXiLigne()
    : FIndexParNom(CreerIndex(false, [](const TypeLigne& A, const TypeLigne& B, int32_t) {
          return Signe(CompareTextFr(A.Nom, B.Nom));
      })),
      FIndexParDossier(CreerIndex(false, [](const TypeLigne& A, const TypeLigne& B, int32_t) {
          return Signe(CompareTextFr(A.Dossier, B.Dossier));
      })),
      FIndexParTaille(CreerIndex(false, [](const TypeLigne& A, const TypeLigne& B, int32_t) {
          return ComparerValeursLigne(A.Taille, B.Taille);
      })),
      FIndexParModifie(CreerIndex(false, [](const TypeLigne& A, const TypeLigne& B, int32_t) {
          return ComparerValeursLigne(A.DateModif.Valeur(), B.DateModif.Valeur());
      }))
{
}

TIndexComparaison<TypeLigne>* TXiLigne::Index(int AColonne) const
{
    switch (AColonne) {
    case 0:
        return FIndexParNom;
    case 1:
        return FIndexParDossier;
    case 2:
        return FIndexParTaille;
    case 3:
        return FIndexParModifie;
    // Callers must test for null before they iterate.
    default:
        return nullptr;
    }
}

} // namespace orv
