#pragma once
// A prepared world of the course extraction dialog for its tests: each list is a table the test
// fills before the dialog shows.

#include "screens/planning/jourshoraires/MondeExtractionCours.h"

#include <map>

namespace orv::test {

struct TMondeExtractionCoursEssai : IMondeExtractionCours
{
    std::vector<TElementExtraction> Ressources(TypeGenreRubrique AGenre) const override
    {
        const auto it = RessourcesParGenre.find(AGenre);
        return it == RessourcesParGenre.end() ? std::vector<TElementExtraction>{} : it->second;
    }
    std::vector<TElementExtraction> Typologies() const override { return ListeTypologies; }
    std::vector<TElementExtraction> Regroupements() const override { return ListeRegroupements; }
    std::vector<TElementExtraction> Ponderations() const override { return ListePonderations; }
    QString DureeEnChaine(uint32_t APlaces) const override { return QStringLiteral("%1h").arg(APlaces); }
    std::vector<TCopieExtraction> CopiesUtilisateurs() const override { return Copies; }
    bool AvecSites() const override { return SitesVisibles; }
    std::vector<TElementExtraction> Sites() const override { return ListeSites; }
    std::vector<TFamilleExtraction> Familles() const override { return ListeFamilles; }
    std::vector<uint32_t> ChoisirRessources(TypeGenreRubrique AGenre, QWidget* AControle) const override
    {
        ChoixDemandes.push_back({AGenre, AControle});
        const auto it = Choix.find(AGenre);
        return it == Choix.end() ? std::vector<uint32_t>{} : it->second;
    }

    std::vector<uint32_t> SaisirRessources(TypeGenreRubrique AGenre, const QString& ATexte, bool AUneSeule,
                                           QWidget* AControle) const override
    {
        SaisiesDemandees.push_back({AGenre, ATexte, AUneSeule, AControle});
        const auto it = Choix.find(AGenre);
        return it == Choix.end() ? std::vector<uint32_t>{} : it->second;
    }

    std::map<TypeGenreRubrique, std::vector<TElementExtraction>> RessourcesParGenre;
    std::vector<TElementExtraction> ListeTypologies, ListeRegroupements, ListePonderations, ListeSites;
    std::vector<TCopieExtraction> Copies;
    bool SitesVisibles = false;
    std::vector<TFamilleExtraction> ListeFamilles;
    // What the selection dialog answers for each kind (none: left without a choice), and the
    // kinds and controls it was opened for.
    std::map<TypeGenreRubrique, std::vector<uint32_t>> Choix;
    mutable std::vector<std::pair<TypeGenreRubrique, QWidget*>> ChoixDemandes;
    // The choices started from a typed name.
    struct TSaisie
    {
        TypeGenreRubrique Genre;
        QString Texte;
        bool UneSeule;
        QWidget* Controle;
    };
    mutable std::vector<TSaisie> SaisiesDemandees;
};

} // namespace orv::test
