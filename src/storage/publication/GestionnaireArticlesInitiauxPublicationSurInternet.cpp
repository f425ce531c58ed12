#include "storage/publication/GestionnaireArticlesInitiauxPublicationSurInternet.h"

#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/publication/PublicationSurInternet.h"
#include "storage/cours/TablesNet.h"
#include "storage/publication/ServicePublicationSurInternet.h"

#include <algorithm>
#include <exception>

namespace orv {

TGestionnaireArticlesInitiauxPublicationSurInternet::TGestionnaireArticlesInitiauxPublicationSurInternet(
    TBaseXi* ABaseXi, const TypeVersion& AVersionLue, const TypeVersion& AVersionProgramme)
    : TGestionnaireArticlesInitiauxOV(ABaseXi), FVersionLue(AVersionLue), FVersionProgramme(AVersionProgramme)
{
}

QString TGestionnaireArticlesInitiauxPublicationSurInternet::NomEtablissement() const
{
    auto* etablissements = TableDeBase<TXiEtablissement>(BaseXi());
    TypeEtablissement e;
    if (etablissements && etablissements->FNumeroEtablissementPrincipal != 0 &&
        etablissements->TryGet(etablissements->FNumeroEtablissementPrincipal, e))
        return e.Nom;
    return TXiEtablissement::NomEtablissementParDefaut();
}

uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::DeclarerVariable(uint32_t AIdentPere, const QString& ANom,
                                                                             uint32_t AIndice, const QString& AValeur,
                                                                             TypeHttpVariable ATypeVariable,
                                                                             bool APublie, bool AConserver)
{
    auto* table = TableDeBase<TXiPublicationSurInternet>(BaseXi());
    if (!table)
        return 0;
    IPtr<IServicePublicationSurInternet> service = DonnerServicePublicationSurInternet(BaseXi()->ListeProxies());
    const uint32_t numero = table->NumeroArticleDIdentPereNomEtIndice(AIdentPere, ANom, AIndice);
    TypePublicationSurInternet article;
    if (numero != 0 && table->TryGet(numero, article)) {
        if (article.TypeVariable == ATypeVariable) {
            FNumerosAConserver.insert(numero);
            if (!article.Modifie && !AConserver) {
                service->ModifierPublie(numero, APublie, false);
                service->ModifierValeur(numero, AValeur, false);
            }
        }
        return article.Ident;
    }
    try {
        uint32_t cree = 0;
        service->Creer(AIdentPere, ANom, AIndice, AValeur, ATypeVariable, cree, APublie, AConserver);
        FNumerosAConserver.insert(cree);
        return table->NumeroEnIdent(cree);
    } catch (const std::exception&) {
        // The node stays missing; what hangs under it goes to the top of the tree.
        return 0;
    }
}

uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::DeclarerCategorie(uint32_t AIdentPere,
                                                                              const QString& ANom, bool APublie,
                                                                              uint32_t AIndice)
{
    return DeclarerVariable(AIdentPere, ANom, AIndice, QString(), TypeHttpVariable::TypeHttpCategorie, APublie, false);
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::Declarer(const std::vector<TypeDeclarationPublication>& AArbre)
{
    // The ident of the last category declared at each depth: the parent of the next depth.
    std::vector<uint32_t> peres{0};
    for (const TypeDeclarationPublication& d : AArbre) {
        const size_t niveau = size_t(std::max(d.Niveau, 0));
        peres.resize(std::min(peres.size(), niveau + 1), 0);
        const uint32_t pere = niveau < peres.size() ? peres[niveau] : 0;
        const uint32_t ident = DeclarerVariable(pere, d.Nom, d.Indice, d.Valeur, d.Type, d.Publie, d.Conserver);
        if (d.Type == TypeHttpVariable::TypeHttpCategorie) {
            peres.resize(niveau + 1, 0);
            peres.push_back(ident);
        }
    }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::SupprimerNonDeclares()
{
    auto* table = TableDeBase<TXiPublicationSurInternet>(BaseXi());
    if (!table)
        return;
    IPtr<IServicePublicationSurInternet> service = DonnerServicePublicationSurInternet(BaseXi()->ListeProxies());
    std::vector<uint32_t> aSupprimer;
    for (uint32_t n : table->NumerosArticles())
        if (FNumerosAConserver.count(n) == 0)
            aSupprimer.push_back(n);
    bool supprime = true;
    while (!aSupprimer.empty() && supprime) {
        supprime = false;
        std::vector<uint32_t> restants;
        for (uint32_t n : aSupprimer) {
            bool fait = false;
            // A node is deleted after its children (IdentPere refers by ident).
            if (!table->ArticleEstReference(n) && table->NumerosArticlesDePereNumero(n).empty()) {
                try {
                    service->Supprimer(n);
                    fait = true;
                } catch (const std::exception&) {
                    // The node stays; a later pass may not do better, the loop ends then.
                }
            }
            if (fait)
                supprime = true;
            else
                restants.push_back(n);
        }
        aSupprimer = std::move(restants);
    }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::GererArticlesPreExistants(bool AChercherSeulement)
{
    if (AChercherSeulement || !TableDeBase<TXiPublicationSurInternet>(BaseXi()))
        return;
    // A base opened without the publication services (a tool reading a file) keeps its tree.
    const TListeProxiesServicesInvocables* liste = BaseXi()->ListeProxies();
    if (!liste || !liste->ProxyRecense(IServicePublicationSurInternet::IID))
        return;
    FNumerosAConserver.clear();

    // One outer transaction for the whole declaration, when the base has transactions.
    IPtr<ITransactionBase> transaction;
    try {
        transaction = BaseXi()->CreerTransaction(false);
    } catch (const std::exception&) {
        transaction = nullptr;
    }
    try {
        Declarer(ArbrePublicationInitial(NomEtablissement(), FVersionLue));
        // Nodes a later version of the program wrote are not ours to delete.
        if (TypeVersion::ComparerNumeros(FVersionLue, FVersionProgramme, 4) <= 0)
            SupprimerNonDeclares();
    } catch (...) {
        if (transaction)
            transaction->Rollback();
        throw;
    }
    if (transaction)
        transaction->Commit();
}

} // namespace orv
