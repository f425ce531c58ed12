#pragma once
// For the tests and benches of the student selection list and of the students of promotions:
// the student list's test world with the relations of the list beside (a relation stands for
// the resource of the same number unless Relations says otherwise), names, the school year,
// the display weeks, the unfolding setting, and notes of the layouts, refreshes, confirmations
// and removals, whose answers the test sets.
//
//   test::TMondeElevesDePromotionsEssai m;
//   m.Sortie = {true, EncodeDate(2026, 11, 2)};   // leave on that date

#include "screens/listes/eleves/MondeElevesDePromotions.h"
#include "screens/listes/eleves/testing/MondeFicheListeEtudiantsEssai.h"

#include <map>
#include <set>
#include <utility>

namespace orv::test {

class TMondeElevesDePromotionsEssai : public TMondeFicheListeEtudiantsEssaiSur<IMondeElevesDePromotions>
{
public:

    // The assignment box: the scripted answer, the date it hands back, the resources it got.
    bool ChoisirDateEtAffecter(const std::vector<uint32_t>& ARessources, TDateTime& ADate) override
    {
        RessourcesAffectation = ARessources;
        if (!AffectationConfirmee)
            return false;
        ADate = DateAffectation;
        return true;
    }

    std::vector<uint32_t> RessourcesDesRelations(const std::vector<uint32_t>& ARelations) override
    {
        std::vector<uint32_t> r;
        for (uint32_t rel : ARelations) {
            const auto it = Relations.find(rel);
            r.push_back(it == Relations.end() ? rel : it->second);
        }
        return r;
    }
    QString NomRessource(uint32_t ARessource) override
    {
        const auto it = Noms.find(ARessource);
        return it == Noms.end() ? QString() : it->second;
    }
    QString TexteNombreElements(TypeGenreListe AGenre, const std::vector<uint32_t>& ARessources) override
    {
        return QStringLiteral("%1 %2").arg(ARessources.size()).arg(AGenre == TypeGenreListe::GL_Groupe ? QStringLiteral("groupes")
                                                                                           : QStringLiteral("promotions"));
    }
    void MettreAJourListePrimaire(const std::vector<uint32_t>& ARelations) override
    {
        ListesPrimairesMisesAJour.push_back(ARelations);
    }
    bool GestionParEleves() override { return ParEleves; }
    TypeDomaine DomaineAffichage() override { return Domaine; }
    TDateTime PremiereDate() override { return Premiere; }
    TDateTime DerniereDate() override { return Derniere; }
    bool ListeSelectionElevesDeployee() override { return Deployee; }
    void DefinirListeSelectionElevesDeployee(bool AValeur) override { Deployee = AValeur; }
    void RetaillerAffichageCourant() override { ++Retaillages; }
    void RafraichirCadreCourant() override { ++RafraichissementsCadre; }
    bool ConfirmerSortie(TDateTime& ADate, bool& ASortir) override
    {
        ++Confirmations;
        DateProposee = ADate;
        if (!SortieConfirmee)
            return false;
        ASortir = Sortie.first;
        if (Sortie.first)
            ADate = Sortie.second;
        return true;
    }
    void ExecuterSousAttente(const std::function<void()>& ATravail) override
    {
        ++Attentes;
        ATravail();
    }
    // Leaving at a date: the members' exit set to the day before (the student is no longer there
    // at that date); students in Refuses keep their place and the call fails.
    TStatut SortirElevesALaDate(const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                const std::vector<uint32_t>& ARessources) override
    {
        SortiesDatees.push_back({AEleves, ADate});
        bool echec = false;
        for (uint32_t e : AEleves)
            for (uint32_t r : ARessources)
                if (auto it = L.Membres.find({r, e}); it != L.Membres.end()) {
                    if (Refuses.count(e)) {
                        echec = true;
                        continue;
                    }
                    it->second.second = ADate.Valeur() - 1;
                }
        return echec ? TStatut::Echec(QStringLiteral("refusé")) : TStatut::Succes();
    }
    TStatut RetirerEleves(const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources) override
    {
        Retraits.push_back(AEleves);
        bool echec = false;
        for (uint32_t e : AEleves)
            for (uint32_t r : ARessources) {
                if (Refuses.count(e)) {
                    echec = true;
                    continue;
                }
                L.Membres.erase({r, e});
            }
        return echec ? TStatut::Echec(QString()) : TStatut::Succes();
    }

    std::map<uint32_t, uint32_t> Relations;
    std::map<uint32_t, QString> Noms;
    bool ParEleves = true;
    TypeDomaine Domaine = DomainePlein;
    TDateTime Premiere{46260.0};
    TDateTime Derniere{46600.0};
    bool Deployee = true;
    bool AffectationConfirmee = false;
    TDateTime DateAffectation;
    std::vector<uint32_t> RessourcesAffectation;
    bool SortieConfirmee = true;
    std::pair<bool, TDateTime> Sortie{false, TDateTime()};
    TDateTime DateProposee;
    std::set<uint32_t> Refuses;
    std::vector<std::pair<std::vector<uint32_t>, TDateTime>> SortiesDatees;
    std::vector<std::vector<uint32_t>> Retraits;
    std::vector<std::vector<uint32_t>> ListesPrimairesMisesAJour;
    int Retaillages = 0;
    int RafraichissementsCadre = 0;
    int Confirmations = 0;
    int Attentes = 0;
};

} // namespace orv::test
