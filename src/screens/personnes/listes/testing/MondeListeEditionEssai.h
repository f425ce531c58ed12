#pragma once
// For tests and benches: a world of pick lists over entries kept in maps, which records every
// call (the host's too, in one journal with the lists' own) and answers the questions as told
// (ReponseConfirmation, Reponses of the host's fake).

#include "platform/rtl/StatutException.h"
#include "screens/personnes/listes/MondeListeEdition.h"
#include "screens/testing/HoteEcranEssai.h"

#include <algorithm>
#include <map>

namespace orv::test {

// Entries kept sorted by their first text; every call recorded.
struct MondeListeEditionEssai : THoteEcranEssai<IMondeListeEdition>
{
    std::map<TypeGenreListeEdition, std::vector<TypeEntreeEdition>> Tables;
    std::vector<uint32_t> Utilises;
    // Not empty: the service refuses every creation with this reason.
    QString RaisonCreation;
    // The renamings the service refuses, with its reason.
    std::vector<uint32_t> RenommagesRefuses;
    QString RaisonRenommage = QStringLiteral("Refusé par le service");
    // The deletions the service refuses, with its reason.
    std::vector<uint32_t> SuppressionsRefusees;
    QString RaisonSuppression = QStringLiteral("Entrée verrouillée par le service.");
    uint32_t Prochain = 100;
    uint32_t Courant = 0;
    std::vector<QString> Journal;

    std::vector<TypeEntreeEdition> Entrees(TypeGenreListeEdition AGenre) override
    {
        auto lignes = Tables[AGenre];
        std::sort(lignes.begin(), lignes.end(),
                  [](const TypeEntreeEdition& a, const TypeEntreeEdition& b) { return a.Textes.value(0) < b.Textes.value(0); });
        return lignes;
    }
    TStatutOu<uint32_t> Creer(TypeGenreListeEdition AGenre, const QStringList& ATextes) override
    {
        Journal.push_back(QStringLiteral("Creer:") + ATextes.join(u'|'));
        if (!RaisonCreation.isEmpty())
            return TStatutOu<uint32_t>::Echec(RaisonCreation);
        // A name already in the list is refused without a reason, as the services do.
        for (const TypeEntreeEdition& e : Tables[AGenre])
            if (e.Textes.value(0).compare(ATextes.value(0), Qt::CaseInsensitive) == 0)
                return TStatutOu<uint32_t>::Echec(MsgEchecSansRaison());
        Tables[AGenre].push_back({++Prochain, ATextes});
        return Prochain;
    }
    TStatut Renommer(TypeGenreListeEdition AGenre, uint32_t ANumero, int AColonne, const QString& ATexte) override
    {
        Journal.push_back(QStringLiteral("Renommer:") + ATexte);
        if (std::count(RenommagesRefuses.begin(), RenommagesRefuses.end(), ANumero))
            return TStatut::Echec(RaisonRenommage);
        for (TypeEntreeEdition& e : Tables[AGenre])
            if (e.Numero == ANumero)
                e.Textes[AColonne] = ATexte;
        return TStatut::Succes();
    }
    bool EstSupprimable(TypeGenreListeEdition, uint32_t ANumero) override
    {
        return std::count(Utilises.begin(), Utilises.end(), ANumero) == 0;
    }
    TStatut Supprimer(TypeGenreListeEdition AGenre, uint32_t ANumero) override
    {
        Journal.push_back(QStringLiteral("Supprimer:%1").arg(ANumero));
        if (std::count(SuppressionsRefusees.begin(), SuppressionsRefusees.end(), ANumero))
            return TStatut::Echec(RaisonSuppression);
        auto& t = Tables[AGenre];
        t.erase(std::remove_if(t.begin(), t.end(), [&](const TypeEntreeEdition& e) { return e.Numero == ANumero; }), t.end());
        return TStatut::Succes();
    }
    void RendreCourant(TypeGenreListeEdition, uint32_t ANumero) override { Courant = ANumero; }
    bool Confirmer(const QString& AQuestion) override
    {
        Journal.push_back(QStringLiteral("Confirmer:") + AQuestion);
        return THoteEcranEssai::Confirmer(AQuestion);
    }
    void Message(const QString& ATexte, const QString& ATitre) override
    {
        Journal.push_back(QStringLiteral("Alerter:") + ATexte);
        THoteEcranEssai::Message(ATexte, ATitre);
    }
    void Bip() override
    {
        Journal.push_back(QStringLiteral("Bip"));
        THoteEcranEssai::Bip();
    }

    void Remplir(TypeGenreListeEdition AGenre, int ANombre)
    {
        for (int i = 1; i <= ANombre; ++i)
            Tables[AGenre].push_back({uint32_t(i), {QStringLiteral("Entree %1").arg(i, 3, 10, QLatin1Char('0'))}});
    }
};

} // namespace orv::test
