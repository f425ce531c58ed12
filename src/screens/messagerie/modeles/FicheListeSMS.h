#pragma once
// TFicheListeSMS: the SMS-template list, primary list of the SMS-template display: the base's
// templates of this program grouped by recipient kind and category under their title rows,
// filtered by a recipient kind (the user's choice kept in his settings), created from the
// creation row, renamed in place and deleted after confirmation (never one an absence refers
// to). Its single selected template is the one the SMS editor beside it edits (the world's
// ListeSMS while the list exists), and GenreListeCourante is GL_SMS while it exists.
//
//   TFicheListeSMS::Enregistrer(registre, [&]() -> IMondeModelesMessages* { return monde.get(); });
//
// Without the right to edit templates, or in consultation, the list only shows and selects.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/modeles/CadreListeModeles.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TSXbsSkinComboBox;
class TTableAffSMSTypeOV;
struct IMondeModelesMessages;

class TFicheListeSMS : public TCadreListeModeles, public TEcranSurMonde<TFicheListeSMS, IMondeModelesMessages>
{
public:
    static constexpr const char* NomClasse = "TFicheListeSMS";

    TFicheListeSMS(QWidget* AProprietaire, IMondeModelesMessages& AMonde);
    ~TFicheListeSMS() override;

    // ---- IAffichageListeOV
    void InitialiserListe() override;
    void MettreAJourLignes() override { Reconstruire(); }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>&) override {}
    void SupprimerSelection() override { SupprimerSMSType(); }
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override;

    // ---- what the list's events run (public so that tests reach them)
    void ListeSMSSurSelection();
    bool ListeSMSSurRequeteSelection(int32_t ARow);
    // The deletion of the selected template (confirmation, refusals told).
    void SupprimerSMSType();

    // The single selected template (0: none) and its recipient kind.
    uint32_t NumeroSMSTypeSelectionne() const;
    int32_t GenreSMSTypeSelectionne() const;

    TTableAffSMSTypeOV* TableSMSType() const { return FTableSMSTypeOV.get(); }
    TSXbsSkinComboBox* ComboSMSType() const { return FCombo; }

private:
    void Reconstruire() override;
    void FiltreChange() override;
    void AjouterCommandesMenu(TSXSkinPopupMenu& AMenu) override;
    void InitialiserColonnes();
    void RemplirCombo();
    // The recipient kinds a line of the combo shows.
    TypeGenresIndividuMessage GenresDeLigne(int32_t ALigne) const;
    // The lines rebuilt with the template of that kind and number selected when it is shown.
    void Montrer(int32_t AGenre, uint32_t ANumero);
    void MontrerSelection();
    void LireSelection();
    void AfficherInfos();
    bool Droit();

    Possede<TTableAffSMSTypeOV> FTableSMSTypeOV;
};

} // namespace orv
