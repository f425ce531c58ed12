#pragma once
// The table of family cumulations: one article per (resource or element, subject family,
// rubric), with the cumulated durations over the period and the year, per week and per month.
// An in-memory table with a cursor, ordered uniquely by (SurRessource, NumeroElement,
// NumeroFamilleMatiere, NumeroRubrique), search levels 1 to 4 comparing the first one to four
// fields, and by (NumeroFamilleMatiere, NumeroRubrique), not unique; keys compare as unsigned
// numbers, ascending.
//
// The monthly arrays are held by reference: the copies of an article share them (a copy never
// duplicates them) and each is freed once, with the last article or copy that holds it.
//
// Threads: the user-interface thread only.

#include "business/cumuls/ValeurMensuelle.h"
#include "data/xi/XiType.h"
#include "domain/ressources/ValeurHebdomadaire.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

struct TypeCumulFamille
{
    bool SurRessource = false;
    uint32_t NumeroElement = 0;
    uint32_t NumeroFamilleMatiere = 0;
    // 0 for the family's equivalent total.
    uint32_t NumeroRubrique = 0;
    uint32_t CumulPeriode = 0;
    uint32_t CumulPeriodePondere = 0;
    uint32_t CumulAnnuel = 0;
    uint32_t CumulAnnuelPondere = 0;
    TypeFixedArrayOfValeurHebdomadaire CumulHebdomadaire;
    TypeFixedArrayOfValeurHebdomadaire CumulHebdomadairePondere;
    // Shared by the copies of the article; none in a mask or an emptied record.
    std::shared_ptr<TFixedArrayOfValeurMensuelle> CumulMensuel;
    std::shared_ptr<TFixedArrayOfValeurMensuelle> CumulMensuelPondere;
};

class TXiCumulFamille : public TXiC<TypeCumulFamille>
{
public:
    TXiCumulFamille();

    // The number of the article of that key, 0 when none.
    uint32_t NumeroArticle(bool ASurRessource, uint32_t AElement, uint32_t AFamille, uint32_t ARubrique);
    // The stored article of that key (valid until the table changes), none when absent.
    const TypeCumulFamille* Trouver(bool ASurRessource, uint32_t AElement, uint32_t AFamille, uint32_t ARubrique);
    // The number of the article of that key, created with nothing cumulated (and its two
    // monthly arrays) when absent.
    uint32_t Obtenir(bool ASurRessource, uint32_t AElement, uint32_t AFamille, uint32_t ARubrique);
    // The articles of an element, in key order.
    std::vector<uint32_t> ArticlesDeElement(bool ASurRessource, uint32_t AElement);
    // The articles of a family and rubric.
    std::vector<uint32_t> ArticlesDeFamilleEtRubrique(uint32_t AFamille, uint32_t ARubrique);

    TIndexComparaison<TypeCumulFamille>* const FIndexParCle;
    TIndexComparaison<TypeCumulFamille>* const FIndexParFamilleEtRubrique;
};

} // namespace orv
