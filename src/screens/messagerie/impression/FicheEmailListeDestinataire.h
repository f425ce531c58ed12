#pragma once
// TFicheEmailListeDestinataire: "Liste des destinataires", the address book of the mailed
// printouts with a tick per address (TListeDestinatairesEmail holds the rows): a click on a row
// toggles it, a click on the tick column's title ticks every row unless all are, then unticks
// them all. Names (50 characters) and addresses (75) are edited in place; the creation row takes
// a name, held while the address is typed, then the address, which makes a new ticked row; a
// duplicate beeps and says "Destinataire déjà dans la liste"; the selected row is deleted. The
// sort mark on the address sorts by address then name, anywhere else by name then address (the
// mark going back to the name). "Valider" rewrites the whole book and the ticked list from the
// rows in their order; "Annuler" leaves both.
//
//   TFicheEmailListeDestinataire fiche(carnet, coches, parent);
//   if (fiche.Executer() == mrOk) ... carnet and coches rewritten
//
// Threads: the user-interface thread only.

#include "controls/selection/FicheSelectionAvecCoche.h"
#include "screens/messagerie/impression/ListeDestinatairesEmail.h"

#include "controls/listes/TypesListe.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TOzMStringList;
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
    // The in-place input of a cell, trimmed; false when cancelled.
    static bool SaisirDansCellule(TOzMStringList& AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                                  TypeToucheDeValidation& ATouche, QString& ATexte);
    void EditerNom(TOzMStringList& AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void EditerEmail(TOzMStringList& AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void SupprimerSelection();
    void Actualiser();
    int32_t NombreLignes(bool AUniquementExtraits) override;
    bool AccederAuRang(uint32_t ARang, bool AUniquementExtraits) override;
    void SauverCourant() override { FPile.push_back(FCourante); }
    void RestaurerCourant() override;

    TTableEmailDestinataires& FCommun;
    TTableEmailDestinataires& FCoches;
    TListeDestinatairesEmail FLignes;
    // The name typed in the creation row, until its address is.
    QString FNomEnCreation;
    int32_t FCourante = -1;
    std::vector<int32_t> FPile;
};

} // namespace orv
