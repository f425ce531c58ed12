#pragma once
// The resource extraction dialog's world over the open base, for the resources of the current
// list's kind: marks through the extraction rules (linked rows follow), occupation computed for
// the resource alone over the weeks asked, owner and protections, rubrics of the list's family
// kind, sites, parts and options; the user copies and sites as the course extraction lists them.
//
//   TMondeExtractionRessourceProgramme monde(contexte, TypeGenreListe::GL_Salle);

#include "screens/listes/extraction/MondeExtractionRessource.h"

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeExtractionCoursProgramme;
struct TContexteExtraction;

class TMondeExtractionRessourceProgramme : public IMondeExtractionRessource
{
public:
    // AContexte (the open base and the screens the marks refresh) must outlive the world.
    TMondeExtractionRessourceProgramme(const TContexteExtraction& AContexte, TypeGenreListe AListe);
    ~TMondeExtractionRessourceProgramme() override;

    TypeGenreRessource Genre() const override;
    QString IdentifiantOnglet() const override;
    std::vector<uint32_t> RessourcesDuGenre() const override;
    bool EstExtraite(uint32_t ARessource) const override;
    void MarquerExtraite(uint32_t ARessource, bool AValeur) override;
    std::vector<bool> OccupationSemaine(uint32_t ARessource, const TypeDomaine& ASemaines) const override;
    uint32_t Proprietaire(uint32_t ARessource) const override;
    bool InaccessibleA(uint32_t ARessource, uint32_t ACopie) const override;
    std::vector<uint32_t> Rubriques(uint32_t ARessource) const override;
    uint32_t SiteDeSalle(uint32_t ARessource) const override;
    uint32_t SiteParDefaut() const override;
    std::vector<uint32_t> Parties(uint32_t ARessource) const override;
    std::vector<uint32_t> Options(uint32_t ARessource) const override;
    std::vector<TFamilleRubriques> Familles() const override;
    std::vector<TCopieExtraction> CopiesUtilisateurs() const override;
    bool AvecSites() const override;
    std::vector<TElementExtraction> Sites() const override;

private:
    // The resource's own row of the relation table (its record to itself), 0 when none.
    uint32_t LignePropre(uint32_t ARessource) const;
    std::vector<uint32_t> FamillesDuGenre() const;

    const TContexteExtraction& C;
    TypeGenreListe FListe;
    Possede<TMondeExtractionCoursProgramme> FCours;
};

} // namespace orv
