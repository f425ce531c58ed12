/*
 * Copies the visibility tables and preferences at construction, so that Rollback can compare the
 * live tables with the copy and rebuild them if one differs.
 */
#include "app/base/SupInfosTransactionSupplementaireClient.h"

namespace orv {

TSupInfosTransactionSupplementaireClient::TSupInfosTransactionSupplementaireClient(TVisibilites& AVisibilites)
    : TInfosTransactionSupplementaire(NomInfos()), FVisibilites(AVisibilites), FPreferences(AVisibilites.Preferences)
{
    for (size_t g = 0; g < NombreArticlesVisibles; ++g)
        FTables[g] = AVisibilites.Table(TypeArticleVisible(g));
}

void TSupInfosTransactionSupplementaireClient::Commit()
{
    FTerminee = true;
    FTables = {};
}

void TSupInfosTransactionSupplementaireClient::Rollback()
{
    // Once the transaction has ended FTables is empty, and comparing against it would wipe the
    // live records.
    if (FTerminee)
        return;
    FTerminee = true;
    // Unchanged records are left as they are: a rollback after a small change stays cheap.
    bool identiques = true;
    for (size_t g = 0; g < NombreArticlesVisibles && identiques; ++g)
        identiques = FVisibilites.Table(TypeArticleVisible(g)) == FTables[g];
    if (!identiques) {
        FVisibilites.Vider();
        for (size_t g = 0; g < NombreArticlesVisibles; ++g)
            for (const auto& [cle, visible] : FTables[g])
                (void)FVisibilites.AjouterEnregistrementLu(TypeArticleVisible(g), cle, visible);
    }
    // Outside the test above, because preferences can change while the tables stay identical.
    FVisibilites.Preferences = FPreferences;
    FTables = {};
}

} // namespace orv
