#pragma once
// What the tick-and-expand dialog reads of the base: the classes the user may see with their
// TD parts and options, their ranks in the tables' sort orders, head-counts, display names and
// partition colours, the class families and their rubrics, and whether a class is extracted.
// The program answers it over the open base (TSourcePartiesDiplomeBase); tests with a table.
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct TPartieDiplome
{
    uint32_t Numero = 0;
    uint32_t Rang = 0;          // in the class table's sort order
    uint32_t RangPartition = 0; // 0 for an option
    bool EstOption = false;
    uint32_t NbEtudiant = 0;
};

struct TClasseDiplome
{
    uint32_t Numero = 0;
    uint32_t Rang = 0;
    uint32_t NbEtudiant = 0;
    // The TDs of its named partitions, then its options.
    std::vector<TPartieDiplome> Parties;
};

struct TFamilleDiplome
{
    int32_t Numero = 0;
    QString Nom;
};

struct ISourcePartiesDiplome
{
    virtual ~ISourcePartiesDiplome() = default;
    // The classes visible to the user, in the order of the resource relations, each once.
    virtual std::vector<TClasseDiplome> Classes() = 0;
    // The class's name (sort by name) and the display names of a class or of a TD or option.
    virtual QString NomClasse(uint32_t AClasse) = 0;
    virtual QString NomAffiche(uint32_t ARessource) = 0;
    // The colour of the partition of a TD or option; none when it has none.
    virtual std::optional<uint32_t> CouleurPartition(uint32_t APartie) = 0;
    // The families of classes, in the families' order.
    virtual std::vector<TFamilleDiplome> FamillesClasses() = 0;
    // The rubrics (sub-families) the class holds in that family.
    virtual std::vector<uint32_t> RubriquesDeClasse(int32_t AFamille, uint32_t AClasse) = 0;
    virtual QString NomRubrique(uint32_t ARubrique) = 0;
    virtual int32_t FamilleDeRubrique(uint32_t ARubrique) = 0;
    // Whether the class's resource relation is extracted and visible to the user.
    virtual bool ClasseExtraite(uint32_t AClasse) = 0;
};

} // namespace orv
