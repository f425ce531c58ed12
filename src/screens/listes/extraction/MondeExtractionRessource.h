#pragma once
// What the resource extraction dialog reads and writes of the open base, for the resources of
// the current list's kind: their extraction marks, their occupation of each place of the week
// over chosen weeks, their owner, access, rubrics, site and parts; and what the dialog lists (the
// rubric families, the user copies, the sites). The program answers it over the open base; tests
// hand a prepared world (MondeExtractionRessourceEssai.h).

#include "screens/planning/jourshoraires/MondeExtractionCours.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TypeDomaine;
enum class TypeGenreRessource : uint8_t;

// A family of the current list's kind and its rubrics (sub-families), in rank order.
using TFamilleRubriques = TFamilleExtraction;

struct IMondeExtractionRessource
{
    virtual ~IMondeExtractionRessource() = default;

    // The kind of the current list's resources and the identifier of the current tab
    // ("SALLES", "CLASSES", "GROUPES", "PROFS"…).
    virtual TypeGenreRessource Genre() const = 0;
    virtual QString IdentifiantOnglet() const = 0;

    // Every resource of that kind, in the order of the kind's index.
    virtual std::vector<uint32_t> RessourcesDuGenre() const = 0;
    virtual bool EstExtraite(uint32_t ARessource) const = 0;
    // Sets or clears the mark, carrying it to the linked resources as the lists show them.
    virtual void MarquerExtraite(uint32_t ARessource, bool AValeur) = 0;

    // For each place of the week (row + column x places per day), whether the resource alone is
    // taken there in at least one of the weeks.
    virtual std::vector<bool> OccupationSemaine(uint32_t ARessource, const TypeDomaine& ASemaines) const = 0;
    // The user copy owning the resource, 0 for none; whether it is protected against that copy.
    virtual uint32_t Proprietaire(uint32_t ARessource) const = 0;
    virtual bool InaccessibleA(uint32_t ARessource, uint32_t ACopie) const = 0;
    // The rubrics (sub-families) of the resource in the families of the list's kind, with, for a
    // room group or a promotion, those of the resources related to it.
    virtual std::vector<uint32_t> Rubriques(uint32_t ARessource) const = 0;
    // A room's own site, 0 when it has none; the base's default site.
    virtual uint32_t SiteDeSalle(uint32_t ARessource) const = 0;
    virtual uint32_t SiteParDefaut() const = 0;
    // The parts of a resource (a promotion's TD and options, a group's members); the options of
    // a promotion (none for another kind).
    virtual std::vector<uint32_t> Parties(uint32_t ARessource) const = 0;
    virtual std::vector<uint32_t> Options(uint32_t ARessource) const = 0;

    // What the dialog lists: the families of the list's kind that have rubrics; the user copies
    // an owner or an access may name; whether the room list shows its site column, and the sites.
    virtual std::vector<TFamilleRubriques> Familles() const = 0;
    virtual std::vector<TCopieExtraction> CopiesUtilisateurs() const = 0;
    virtual bool AvecSites() const = 0;
    virtual std::vector<TElementExtraction> Sites() const = 0;
};

} // namespace orv
