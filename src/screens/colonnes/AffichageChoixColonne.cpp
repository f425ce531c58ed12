#include "screens/colonnes/AffichageChoixColonne.h"

namespace orv {

namespace {

int32_t ComparerCardinaux(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

} // namespace

TAffichageChoixColonne::TAffichageChoixColonne(bool AAffichageSelonRang) : FAffichageSelonRang(AAffichageSelonRang)
{
    // Two columns never share a position. Ranks are distinct as the screens make them, but a
    // damaged settings file may give two columns one rank: both stay listed, by position.
    IndexTriParRang = CreerIndex(false, [](const TypeAffichageChoixColonne& A, const TypeAffichageChoixColonne& B) {
        return ComparerCardinaux(A.Rang, B.Rang);
    });
    IndexTriParNum = CreerIndex(true, [](const TypeAffichageChoixColonne& A, const TypeAffichageChoixColonne& B) {
        return ComparerCardinaux(A.Numero, B.Numero);
    });
}

void TAffichageChoixColonne::Initialiser(uint32_t ANumero, const QString& ANomCourt, const QString& ANomLong,
                                         bool ACachee, uint32_t ARang)
{
    CreerArticle(TypeAffichageChoixColonne{ANumero, ANomCourt, ANomLong, ACachee, ARang});
}

TypeAffichageChoixColonne TAffichageChoixColonne::GetIndexTriAffichage(uint32_t ANumeroLigne)
{
    TIndexTable<TypeAffichageChoixColonne>* index = FAffichageSelonRang ? IndexTriParRang : IndexTriParNum;
    if (const TArticle<TypeAffichageChoixColonne>* a = index->ArticleDuRang(ANumeroLigne))
        return a->Contenu;
    return {};
}

} // namespace orv
