#pragma once
// TFicheEmailListeDestinataire: "Liste des destinataires", the address book of the mailed
// printouts with a tick per address (TListeDestinatairesEmail holds the rows): a click on a row
// toggles it, a click on the tick column's title ticks every row unless all are, then unticks
// them all. "Valider" rewrites the whole book and the ticked list from the rows in their order;
// "Annuler" leaves both.
//
//   TFicheEmailListeDestinataire fiche(carnet, coches, parent);
//   if (fiche.Executer() == mrOk) ... carnet and coches rewritten
//
// Threads: the user-interface thread only.

#include "controls/selection/FicheSelectionAvecCoche.h"
#include "screens/messagerie/impression/ListeDestinatairesEmail.h"

#include <cstdint>
#include <vector>

namespace orv {

class TTableEmailDestinataires;

class TFicheEmailListeDestinataire : public TFicheSelectionAvecCoche, private ISourceSelectionCoche
{
public:
    // Both lists outlive the form.
    TFicheEmailListeDestinataire(TTableEmailDestinataires& ACommun, TTableEmailDestinataires& ACoches,
                                 QWidget* AParent = nullptr);

    // Shown modally; mrOk when validated.
    int32_t Executer();
    TListeDestinatairesEmail& Lignes() { return FLignes; }
    // A refused edit: the computer beeps and "Destinataire déjà dans la liste" is shown.
    static void SignalerDoublon();

private:
    int32_t NombreLignes(bool AUniquementExtraits) override;
    bool AccederAuRang(uint32_t ARang, bool AUniquementExtraits) override;
    void SauverCourant() override { FPile.push_back(FCourante); }
    void RestaurerCourant() override;

    TTableEmailDestinataires& FCommun;
    TTableEmailDestinataires& FCoches;
    TListeDestinatairesEmail FLignes;
    int32_t FCourante = -1;
    std::vector<int32_t> FPile;
};

} // namespace orv
