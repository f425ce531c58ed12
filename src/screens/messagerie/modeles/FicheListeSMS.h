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

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TRegistreClassesCadres;
class TSXbsSkinComboBox;
class TSXSkinListe;
class TTableAffSMSTypeOV;
struct IMondeModelesMessages;

class TFicheListeSMS : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeSMS";
    using TFournisseurMonde = std::function<IMondeModelesMessages*()>;

    TFicheListeSMS(QWidget* AProprietaire, IMondeModelesMessages& AMonde);
    ~TFicheListeSMS() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeSMS; }
    void InitialiserListe() override;
    // The catalogue's entries of the letter list applied to the columns, the sort on the label.
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override { Reconstruire(); }
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_SMS; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>&) override {}
    void SupprimerSelection() override { SupprimerSMSType(); }
    void ActualiserListe() override { Reconstruire(); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override;

    // ---- what the list's events run (public so that tests reach them)
    void ListeSMSSurSelection();
    bool ListeSMSSurRequeteSelection(int32_t ARow);
    void CBSmsTypeChange();
    // The deletion of the selected template (confirmation, refusals told).
    void SupprimerSMSType();
    // The context menu rebuilt before it opens.
    void RemplirMenuContextuel();

    // The single selected template (0: none) and its recipient kind.
    uint32_t NumeroSMSTypeSelectionne() const;
    int32_t GenreSMSTypeSelectionne() const;

    TTableAffSMSTypeOV* TableSMSType() const { return FTableSMSTypeOV.get(); }
    TSXbsSkinComboBox* ComboSMSType() const { return FCBSmsType; }
    QLabel* Titre() const { return FTitre; }

private:
    void InitialiserColonnes();
    void RemplirCombo();
    // The recipient kinds a line of the combo shows.
    TypeGenresIndividuMessage GenresDeLigne(int32_t ALigne) const;
    void Reconstruire();
    // The lines rebuilt with the template of that kind and number selected when it is shown.
    void Montrer(int32_t AGenre, uint32_t ANumero);
    void MontrerSelection();
    void LireSelection();
    void AfficherInfos();
    int32_t RangDeLigne(int32_t ARow) const { return ARow - FixedRowsListe() + 1; }
    int32_t FixedRowsListe() const;
    bool Droit();
    IPtr<IAffichageListeOV> GardeVie();

    IMondeModelesMessages& FMonde;
    QWidget* FPanelTitreSMS = nullptr;
    QLabel* FTitre = nullptr;
    TSXbsSkinComboBox* FCBSmsType = nullptr;
    TSXSkinListe* FListeSMS = nullptr;
    bool FSurRafraichissement = false;
    Possede<TTableAffSMSTypeOV> FTableSMSTypeOV;
};

} // namespace orv
