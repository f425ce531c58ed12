#pragma once
// IMondeImpressionEleves: what the students list print dialog asks of the program: the students
// of the open base as the student lists read them (IMondeListesEtudiants), the user's grouping of
// the students (family used for totals, current family, display by totals), the students selected
// in the students list, with the services of every list print (IMondeImpressionListe). The program answers it over the student lists' world and the print
// catalogue (app/mondes/listeeleves); tests hand in a small base of their own.
//
//   TAffichageListeEtudiant table(monde.Etudiants(), tri1, tri2, visibles, false);
//   const TReglagesFamilleEleves f = monde.ReglagesFamille();
//   table.Initialiser(f.IdentFamillePourCumul, f.RangFamilleCourante, f.AfficherParCumul, avecNonExtraits);
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionListe.h"

#include <cstdint>
#include <vector>

namespace orv {

class IMondeListesEtudiants;

// How the user groups the students in the students list.
struct TReglagesFamilleEleves
{
    uint32_t IdentFamillePourCumul = 0;
    uint32_t RangFamilleCourante = 0;
    bool AfficherParCumul = false;
};

class IMondeImpressionEleves : public IMondeImpressionListe
{
public:
    virtual IMondeListesEtudiants& Etudiants() = 0;
    virtual TReglagesFamilleEleves ReglagesFamille() const = 0;
    // The student numbers selected in the students list, in the order of its selection.
    virtual std::vector<uint32_t> ElevesSelectionnes() const = 0;
};

} // namespace orv
