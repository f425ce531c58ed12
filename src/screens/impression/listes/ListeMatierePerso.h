#pragma once
// TListeMatierePerso: one list of the personalised subjects print: the subjects listed for some
// promotions, each with the personalised subject those promotions use for it (0 for none, -1
// when two of them use different ones, printed "XXX"). The subjects are walked in the subject
// table's order; a subject the connected user may not see is left out, and so, with
// FUniquementMatieresDesDiplomes, is a subject none of the promotions has a course in (the
// promotions without a course in it then have no say in its personalised subject); with
// FUniquementMatieresPerso only the subjects with a personalised subject (or a disputed one)
// stay. A list that must end its page forces the whole block, another keeps to the left.
//
//   TListeMatierePerso liste({classeA, classeB}, false, options, contexte);
//   uint32_t matiere; int64_t perso;
//   while (liste.AccederLigneCourante(matiere, perso)) { ...; liste.AvancerVertical(); }
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ListeImprimable.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TOptionsMatierePerso;
struct TypeMatiere;

// What the lists read of the base; the program answers over the open base, tests in code.
struct TContexteMatieresPerso
{
    // The subjects in the subject table's order, the empty subject left out.
    std::function<std::vector<uint32_t>()> MatieresOrdonnees;
    // False for a subject the user's data filtering hides.
    std::function<bool(uint32_t AMatiere)> MatiereVisible;
    std::function<bool(uint32_t APromotion, uint32_t AMatiere)> ACoursDansMatiere;
    // The promotion's personalised subject for the subject, 0 for none.
    std::function<uint32_t(uint32_t APromotion, uint32_t AMatiere)> MatierePerso;
    // The promotion's name; empty when it no longer exists.
    std::function<QString(uint32_t APromotion)> NomPromotion;
    // The name of the promotion's document.
    std::function<QString(uint32_t APromotion)> NomDocument;
    // The subject's record; false when it no longer exists.
    std::function<bool(uint32_t AMatiere, TypeMatiere& AArticle)> LireMatiere;
    // The subject's name as the user's list display shows it.
    std::function<QString(uint32_t AMatiere)> NomMatiereListe;
};

// The personalised subject of disputed promotions.
inline constexpr int64_t MatierePersoDisputee = -1;

class TListeMatierePerso : public TListe
{
public:
    // The context outlives the list.
    TListeMatierePerso(std::vector<uint32_t> ARessources, bool ATerminerPage, const TOptionsMatierePerso& AOptions,
                       const TContexteMatieresPerso& AContexte);

    const std::vector<uint32_t>& ListeRessources() const { return FListeRessources; }
    const std::vector<uint32_t>& ListeMatieres() const { return FListeMatieres; }
    const std::vector<int64_t>& ListeMatieresPerso() const { return FListeMatieresPerso; }

    // The subject and personalised subject of the walk's current line; false outside the list.
    bool AccederLigneCourante(uint32_t& AMatiere, int64_t& AMatierePerso) const;
    // The names of the promotions that still exist joined by ", ", with "(suite)" once the walk
    // is under way.
    QString StrRessourcesEnChaine() const;
    // Another list of the same promotions in the same order.
    bool ListeDeDocumentIdentique(const TListe& AListe) const override;
    // The document of the first promotion.
    QString GetNomDocument() const override;

private:
    const TContexteMatieresPerso& FContexte;
    std::vector<uint32_t> FListeRessources;
    std::vector<uint32_t> FListeMatieres;
    std::vector<int64_t> FListeMatieresPerso;
};

} // namespace orv
