#pragma once
// TInfosPublipostageOVListe: a mail-merge run started from a list display. Its data is the list's
// rows (or, with the teaching-team display beside a class or room list, the teachers of the
// listed resources); it offers two source entries (the list with its three filters, and the rows
// selected in the display beside it), the recipient kinds and categories of the list kind, and
// turns the numbers of an entry and filter into recipients: teachers, students (or their parents
// when no student template is chosen), parents, or the students of absences.
//
//   TInfosPublipostageOVListe run(monde);
//   run.SetMediaMessage(TypeMediaMessage::MM_Lettre);
//   run.RemplirDonnees();                               // 0 entries: nothing to merge
//   run.ConstruireListeDestinataires(0, FA_Tous);
//
// Threads: the user-interface thread.

#include "mail/donnees/InfosPublipostageOV.h"

namespace orv {

struct IMondeActionsPublipostage;

class TInfosPublipostageOVListe : public TInfosPublipostageOV
{
public:
    // AMonde outlives the run.
    explicit TInfosPublipostageOVListe(IMondeActionsPublipostage& AMonde);

    void CreerDonnees() override;
    void RemplirDonnees() override;
    int ConstruireListeDestinataires(int AIndex, TypeFiltrageAffichage AFiltre) override;

    // Letters about the absences of the list (never SMS).
    bool EstPublipostagePourAbsences();
    // The data addresses the teachers of the listed resources.
    bool EstPourIntervenants() const;

private:
    void AjouterEnseignants(const std::vector<uint32_t>& ANumeros);
    void AjouterEtudiants(const std::vector<uint32_t>& ANumeros);

    IMondeActionsPublipostage& FMonde;
    // Fixed when the data is made, so that the recipients match the data.
    bool FPourAbsences = false;
};

} // namespace orv
