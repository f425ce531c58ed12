#pragma once
// TFicheReductionListe: the frame that reduces the lists to the data that interest the user.
// Two radio buttons switch the data filtering on ("only the data of the groups and users
// marked") or off; the list below names the groups and users the user has a record of interest
// for, users first, a green tick on those marked and " *" after those whose data show otherwise
// than their mark, with a note while there is one. Clicking a row inverts its mark and shows or
// hides their data at once; the switch takes effect on the lists when the frame goes.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "screens/preferences/AffPreferenceVisibilite.h"

#include <memory>

class QGroupBox;
class QLabel;

namespace orv {

class IMondeReductionListe;
class TSXSkinListe;
class TSXSkinRadioButton;

class TFicheReductionListe : public TSXSkinFrame
{
public:
    static constexpr const char* NomClasse = "TFicheReductionListe";

    // AMonde outlives the frame.
    TFicheReductionListe(QWidget* AProprietaire, IMondeReductionListe& AMonde);
    // Applies the filtering switch to the lists.
    ~TFicheReductionListe() override;

    void CBRessourcesVisualisablesClick();
    // The row of the list (from 0) clicked: its mark inverted and applied to its data.
    void ListeGroupesUtilisateursSurSelection(int32_t ALigne);
    // The rows the list shows.
    const TXiAffPreferenceVisibilite& Table() const { return FTable; }
    bool AuMoinsUnAffichagePersonnalise() const { return FTable.AuMoinsUnAffichagePersonnalise(); }
    // The text of the name cell of a row (from 0).
    QString TexteNom(int32_t ALigne) const;

    QGroupBox* GBReductionListe = nullptr;
    TSXSkinRadioButton* CBAfficherSeulement = nullptr;
    TSXSkinRadioButton* CBAfficherTout = nullptr;
    QLabel* LabelCommentaireFiltrage = nullptr;
    QLabel* LabelCommentaireFiltrage2 = nullptr;
    QLabel* LabelAffichagePersonnalise = nullptr;
    TSXSkinListe* ListeGroupesUtilisateurs = nullptr;

private:
    void Remplir();

    IMondeReductionListe& FMonde;
    TXiAffPreferenceVisibilite FTable;
};

} // namespace orv
