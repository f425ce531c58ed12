#pragma once
// IMondeImpressionEleves: what the students list print dialog asks of the program: the students
// of the open base as the student lists read them (IMondeListesEtudiants), the user's grouping of
// the students (family used for totals, current family, display by totals), the students selected
// in the students list, the column catalogue and the print sort columns, and what its report and
// print format dialog use. The program answers it over the student lists' world and the print
// catalogue (app/mondes/listeeleves); tests hand in a small base of their own.
//
//   TAffichageListeEtudiant table(monde.Etudiants(), tri1, tri2, visibles, false);
//   const TReglagesFamilleEleves f = monde.ReglagesFamille();
//   table.Initialiser(f.IdentFamillePourCumul, f.RangFamilleCourante, f.AfficherParCumul, avecNonExtraits);
//
// Threads: the user-interface thread only.

#include "printing/formats/FicheFormatImpression.h"
#include "printing/rapport/RapportOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <cstdint>
#include <vector>

namespace orv {

class IDialoguesCible;
class IImprimanteCourante;
class IMondeListesEtudiants;
class TCatalogueColonnes;
class TOptionsImpressionCommunOV;
class TTrisImpression;

// How the user groups the students in the students list.
struct TReglagesFamilleEleves
{
    uint32_t IdentFamillePourCumul = 0;
    uint32_t RangFamilleCourante = 0;
    bool AfficherParCumul = false;
};

class IMondeImpressionEleves
{
public:
    IMondeImpressionEleves() = default;
    virtual ~IMondeImpressionEleves() = default;
    IMondeImpressionEleves(const IMondeImpressionEleves&) = delete;
    IMondeImpressionEleves& operator=(const IMondeImpressionEleves&) = delete;

    virtual IMondeListesEtudiants& Etudiants() = 0;
    virtual TReglagesFamilleEleves ReglagesFamille() const = 0;
    // The student numbers selected in the students list, in the order of its selection.
    virtual std::vector<uint32_t> ElevesSelectionnes() const = 0;
    // The catalogue the printed columns are read from and written to (the user's).
    virtual TCatalogueColonnes& Colonnes() = 0;
    virtual TTrisImpression& Tris() = 0;
    virtual TIdentiteRapportOV IdentiteRapport() const = 0;
    virtual TypeDroitsFonctionnels Droits() const = 0;
    virtual IImprimanteCourante& Imprimante() = 0;
    virtual IDialoguesCible& Dialogues() = 0;
    virtual TOptionsImpressionCommunOV& OptionsCommunes() = 0;
    // What the print format dialog works on.
    virtual TContexteFicheFormatImpression ContexteFormatImpression() = 0;
};

} // namespace orv
