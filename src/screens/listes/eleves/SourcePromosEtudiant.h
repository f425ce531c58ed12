#pragma once
// What the table of the promotions of students asks of the base: the promotions with their TD
// and options, the records it shows, where the selected students stand at a date, head-counts,
// the rubrics of a family, the user's unfolded rubrics and data filter. TSourcePromosEtudiantBase
// answers over the open base; tests answer with a small world of their own.
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeGenreRessource : uint8_t;

// A promotion, TD or option as a row shows it.
struct TypeRessourcePromoEtudiant
{
    TypeGenreRessource Genre{};
    QString Nom;
    QString Code;
    // The promotion of the resource (itself for a promotion).
    uint32_t NumeroClasse = 0;
    // The relation (promotion, resource) and whether it is extracted (0, false: none).
    uint32_t NumeroRelation = 0;
    bool EstExtrait = false;
    // A TD's or option's part, its name (empty for an unnamed part) and colour (0: none).
    uint32_t NumeroPartition = 0;
    QString NomPartition;
    uint32_t CouleurPartie = 0;
    // A promotion: it has parts.
    bool AvecParties = false;
};

class ISourcePromosEtudiant
{
public:
    ISourcePromosEtudiant() = default;
    virtual ~ISourcePromosEtudiant() = default;
    ISourcePromosEtudiant(const ISourcePromosEtudiant&) = delete;
    ISourcePromosEtudiant& operator=(const ISourcePromosEtudiant&) = delete;

    // The promotions whose relation is extracted (AExtraites) or not.
    virtual std::vector<uint32_t> Promotions(bool AExtraites) = 0;
    virtual std::vector<uint32_t> TDsOptionsDePromotion(uint32_t APromotion) = 0;
    // False when the resource cannot be read.
    virtual bool Ressource(uint32_t ANumero, TypeRessourcePromoEtudiant& ARessource) = 0;

    virtual bool TousPresents(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime ADate) = 0;
    virtual bool AuMoinsUnPresent(const std::vector<uint32_t>& AEleves, uint32_t ARessource, TDateTime ADate) = 0;
    // One of the students is in one of the promotion's parts.
    virtual bool UnePartieAffectee(const std::vector<uint32_t>& AEleves, uint32_t APromotion, TDateTime ADate) = 0;
    // The student's dates of entry into and leaving of the resource, as texts.
    virtual QString DateEntree(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) = 0;
    virtual QString DateSortie(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) = 0;
    // The head-count at the date, and over the user's display weeks.
    virtual int32_t Effectif(uint32_t ARessource, TDateTime ADate) = 0;
    virtual int32_t EffectifSemainesAffichees(uint32_t ARessource) = 0;

    // The promotions' family exists.
    virtual bool FamilleDePromotionsExiste(uint32_t AFamille) = 0;
    // The rubrics the resource holds in the family, and the relation of one of them.
    virtual std::vector<uint32_t> RubriquesDeRessource(uint32_t AFamille, uint32_t ARessource) = 0;
    virtual uint32_t RelationFamille(uint32_t ARubrique, uint32_t ARessource) = 0;
    // The rubric's name; empty when it cannot be read.
    virtual QString NomRubrique(uint32_t ARubrique) = 0;
    // The user's unfolded rubrics of the promotions, the data filter, the unfolded promotions.
    virtual bool RubriqueDeployee(uint32_t ARubrique) = 0;
    virtual bool RessourceVisible(uint32_t ARessource) = 0;
    virtual bool PromotionDeployeeDansBase(uint32_t APromotion) = 0;
};

} // namespace orv
