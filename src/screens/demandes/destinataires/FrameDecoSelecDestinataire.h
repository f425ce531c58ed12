#pragma once
// TFrameDecoSelecDestinataire: the frame beside the list of the recipient chooser of booking
// requests, with the memo of the transfer reason; it answers the box's questions from the
// candidates (rows, texts, initial ticks) and applies the ticks and the reason when the box is
// validated. ChoisirDestinatairesDemandes opens the chooser for a set of requests.
//
//   ChoisirDestinatairesDemandes(contexte, {12}, skin, [&] { liste.MettreAJourLignes(); });
//
// Threads: the user-interface thread only.

#include "controls/selection/SXDecoSelec.h"
#include "screens/demandes/destinataires/CandidatsDestinataires.h"

#include <functional>
#include <vector>

class QLabel;

namespace orv {

class TSXbsSkinData;
class TSXSkinMemo;

class TFrameDecoSelecDestinataire : public TSXDecoSelecPack
{
public:
    TFrameDecoSelecDestinataire(TCandidatsDestinataires& ACandidats, QWidget* AParent = nullptr);

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    TypeEtatCoche GetCheckInitiale(TSXSelec* ASender, int32_t ARow) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& APolice,
                     int32_t& ACouleurFond, QRect& ARect, uint32_t& AFormat, int32_t AGenre) override;

    void RemplirMotifTransfertEdit();
    TSXSkinMemo* MotifTransfertEdit() const { return FMotifTransfertEdit; }

private:
    TCandidatsDestinataires& FCandidats;
    QLabel* FLblMotif = nullptr;
    TSXSkinMemo* FMotifTransfertEdit = nullptr;
};

// Opens the modal chooser over these requests; AActualiser runs once it is closed, whatever
// closed it (the current list brings its rows up to date). AAvantExecution, when given, runs
// with the box just before it waits (the tests drive it).
void ChoisirDestinatairesDemandes(const TContexteDestinatairesDemandes& AContexte, const std::vector<uint32_t>& ANumeros,
                                  TSXbsSkinData* ASkinData, const std::function<void()>& AActualiser,
                                  const std::function<void(TSXSelec*, TFrameDecoSelecDestinataire*)>& AAvantExecution = {});

} // namespace orv
