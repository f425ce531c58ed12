/*
 * Each handler looks for its article by its distinguishing values, creates it if it is absent and
 * creation is allowed, then records the number in the table, so running it again finds the same
 * article.
 */
#include "domain/matieres/GestionnairesArticlesInitiaux.h"

#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"

namespace orv {

void TGestionnaireArticlesInitiauxMatiere::GererArticleVide(bool ARechercheSeule)
{
    uint32_t n = FTable->NumeroArticleDeLibelleEtCodeMatiere(QString(), QString());
    if (n == 0 && !ARechercheSeule) {
        TypeMatiere vide;
        FTable->InitialiserArticle(vide);
        n = FTable->CreerCS(vide);
    }
    // A fruitless search-only run records 0, and TXiMatiere then locks no subject.
    FTable->FNumeroArticleVide = n;
}

void TGestionnaireArticlesInitiauxPonderation::GererArticlesPreExistants(bool ARechercheSeule)
{
    uint32_t n = FTable->NumeroArticleDePONParValeur(ValeurPonderationUnite);
    if (n == 0 && !ARechercheSeule) {
        TypePonderation unite;
        FTable->InitialiserArticle(unite);
        // Set after InitialiserArticle and before creation, so that the next search by value finds
        // this article.
        unite.Valeur = ValeurPonderationUnite;
        n = FTable->CreerCS(unite);
    }
    FTable->FNumeroArticleDefaut = n;
}

void TGestionnaireArticlesInitiauxTypologieCours::GererArticlesPreExistants(bool ARechercheSeule)
{
    const QString nom = QStringLiteral("Aucun");
    uint32_t n = FTable->NumeroArticleDeNom(nom);
    if (n == 0 && !ARechercheSeule) {
        TypeTypologieCours aucun;
        FTable->InitialiserArticle(aucun);
        aucun.Nom = nom;
        n = FTable->CreerCS(aucun);
    }
    FTable->FNumeroTypologieAucun = n;
    // 0 means nothing was found or created, so there is no number to register.
    if (n != 0)
        FTable->AjouterPreExistants(n);
}

} // namespace orv
