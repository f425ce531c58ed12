#pragma once
// The rows of the tick-and-expand dialog over the open base: the classes whose relation row the
// user sees, in the order of the relations (their rank in that order), with the TDs of their
// named partitions and their options, head-counts over the weeks handed in, the families of
// classes and their rubrics, and whether a class is extracted and visible.
//
//   TSourcePartiesDiplomeBase source(parametres->DomaineAffichage(), &noms);
//   contexte.Source = &source;
//
// The rows show a class by the user's list labels of classes, a TD or option without its class
// (ANoms: the user's names; without them, the plain names).
//
// Threads: the user-interface thread only; reads only, the tables' cursors untouched.

#include "screens/listes/diplomes/SourcePartiesDiplome.h"
#include "values/temps/Domaine.h"

namespace orv {

class TBaseXiOV;
class TNomsRessources;

class TSourcePartiesDiplomeBase : public ISourcePartiesDiplome
{
public:
    // ABase, and ANoms when given, outlive the source.
    TSourcePartiesDiplomeBase(TBaseXiOV& ABase, const TypeDomaine& ASemaines, const TNomsRessources* ANoms = nullptr)
        : FBase(ABase), FSemaines(ASemaines), FNoms(ANoms)
    {
    }

    std::vector<TClasseDiplome> Classes() override;
    QString NomClasse(uint32_t AClasse) override;
    QString NomAffiche(uint32_t ARessource) override;
    std::optional<uint32_t> CouleurPartition(uint32_t APartie) override;
    std::vector<TFamilleDiplome> FamillesClasses() override;
    std::vector<uint32_t> RubriquesDeClasse(int32_t AFamille, uint32_t AClasse) override;
    QString NomRubrique(uint32_t ARubrique) override;
    int32_t FamilleDeRubrique(uint32_t ARubrique) override;
    bool ClasseExtraite(uint32_t AClasse) override;

private:
    TBaseXiOV& FBase;
    TypeDomaine FSemaines;
    const TNomsRessources* FNoms;
};

} // namespace orv
