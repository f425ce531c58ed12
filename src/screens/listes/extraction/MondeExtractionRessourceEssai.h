#pragma once
// A prepared world of the resource extraction dialog for its tests: resources with their marks,
// occupied places, owner, rubrics, site and parts, filled by the test before the dialog shows;
// the marks are read back from it.

#include "screens/listes/extraction/MondeExtractionRessource.h"

#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <map>
#include <set>

namespace orv::test {

struct TRessourceEssaiExtraction
{
    bool Extraite = false;
    // Places of the week where the resource has a course, in any week.
    std::set<uint32_t> PlacesOccupees;
    // The weeks of those courses; empty: every week.
    std::set<uint32_t> Semaines;
    uint32_t Proprietaire = 0;
    std::set<uint32_t> CopiesSansAcces;
    std::vector<uint32_t> Rubriques;
    uint32_t Site = 0;
    std::vector<uint32_t> Parties;
    std::vector<uint32_t> Options;
};

struct TMondeExtractionRessourceEssai : IMondeExtractionRessource
{
    TypeGenreRessource Genre() const override { return GenreListe; }
    QString IdentifiantOnglet() const override { return Onglet; }
    std::vector<uint32_t> RessourcesDuGenre() const override { return Ordre; }
    bool EstExtraite(uint32_t ARessource) const override { return Ressources.at(ARessource).Extraite; }
    void MarquerExtraite(uint32_t ARessource, bool AValeur) override { Ressources.at(ARessource).Extraite = AValeur; }
    std::vector<bool> OccupationSemaine(uint32_t ARessource, const TypeDomaine& ASemaines) const override
    {
        std::vector<bool> r(NombrePlaces, false);
        const TRessourceEssaiExtraction& res = Ressources.at(ARessource);
        bool dansLesSemaines = res.Semaines.empty();
        for (uint32_t s : res.Semaines)
            dansLesSemaines = dansLesSemaines || ((ASemaines.Masquee() >> s) & 1u) != 0;
        if (dansLesSemaines)
            for (uint32_t p : res.PlacesOccupees)
                if (p < NombrePlaces)
                    r[p] = true;
        return r;
    }
    uint32_t Proprietaire(uint32_t ARessource) const override { return Ressources.at(ARessource).Proprietaire; }
    bool InaccessibleA(uint32_t ARessource, uint32_t ACopie) const override
    {
        return Ressources.at(ARessource).CopiesSansAcces.count(ACopie) != 0;
    }
    std::vector<uint32_t> Rubriques(uint32_t ARessource) const override { return Ressources.at(ARessource).Rubriques; }
    uint32_t SiteDeSalle(uint32_t ARessource) const override { return Ressources.at(ARessource).Site; }
    uint32_t SiteParDefaut() const override { return SiteDefaut; }
    std::vector<uint32_t> Parties(uint32_t ARessource) const override { return Ressources.at(ARessource).Parties; }
    std::vector<uint32_t> Options(uint32_t ARessource) const override { return Ressources.at(ARessource).Options; }
    std::vector<TFamilleRubriques> Familles() const override { return ListeFamilles; }
    std::vector<TCopieExtraction> CopiesUtilisateurs() const override { return Copies; }
    bool AvecSites() const override { return SitesVisibles; }
    std::vector<TElementExtraction> Sites() const override { return ListeSites; }

    // Adds a resource of the list (parts are added with Partie: they are not walked).
    TRessourceEssaiExtraction& Ajouter(uint32_t ANumero)
    {
        Ordre.push_back(ANumero);
        return Ressources[ANumero];
    }
    TRessourceEssaiExtraction& Partie(uint32_t ANumero) { return Ressources[ANumero]; }
    std::set<uint32_t> Extraites() const
    {
        std::set<uint32_t> r;
        for (uint32_t n : Ordre)
            if (Ressources.at(n).Extraite)
                r.insert(n);
        return r;
    }

    TypeGenreRessource GenreListe = TypeGenreRessource::Salle;
    QString Onglet = QStringLiteral("SALLES");
    uint32_t NombrePlaces = 100;
    uint32_t SiteDefaut = 0;
    std::vector<uint32_t> Ordre;
    std::map<uint32_t, TRessourceEssaiExtraction> Ressources;
    std::vector<TFamilleRubriques> ListeFamilles;
    std::vector<TCopieExtraction> Copies;
    bool SitesVisibles = false;
    std::vector<TElementExtraction> ListeSites;
};

} // namespace orv::test
