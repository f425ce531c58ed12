#pragma once
// TFicheListeCourriers: the letter-template list, primary list of the letter-template display:
// the base's templates grouped by recipient kind under their title rows, filtered by a recipient
// kind (the user's choice kept in his settings), renamed in place, deleted after confirmation
// (never one an absence refers to, never a delivered one), duplicated under a copy name. Its
// selection is published as the display engine's GL_Courrier selection, which the letter display
// beside it reads, and GenreListeCourante is GL_Courrier while it exists.
//
//   TFicheListeCourriers::Enregistrer(registre, [&]() -> IMondeModelesMessages* { return monde.get(); });
//
// Without the right to edit templates, or in consultation, the list only shows and selects.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/modeles/CadreListeModeles.h"
#include "screens/messagerie/modeles/ColonnesCourrier.h"

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeLettreType;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
struct IMondeModelesMessages;

class TFicheListeCourriers : public TCadreListeModeles, public TEcranSurMonde<TFicheListeCourriers, IMondeModelesMessages>
{
public:
    static constexpr const char* NomClasse = "TFicheListeCourriers";

    TFicheListeCourriers(QWidget* AProprietaire, IMondeModelesMessages& AMonde);
    ~TFicheListeCourriers() override;

    // ---- IAffichageListeOV
    void InitialiserListe() override;
    void MettreAJourLignes() override;
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { SupprimerLettresTypes(); }
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    // ---- what the list's events and buttons run (public so that tests reach them)
    void ListeCourriersSurSelection();
    bool ListeCourriersSurRequeteSelection(int32_t ARow);
    // A mouse button released over the list: the single selected template gone meanwhile (deleted
    // elsewhere) is told and the display refreshed.
    void ListeCourriersSurRelachement();
    // The deletion of the single selected template (refusals told).
    void SupprimerLettresTypes();
    // The copy of the template being entered, made once the letter display stored what the user
    // typed in its letter (the copy carries it); its number, 0 when none was made (nor when the
    // store was refused: the letter stays on show).
    uint32_t BtnDupliquerClick();
    // The import of the template files the user picks; the number imported (told to him).
    uint32_t BtnRecupererClick();
    // The buttons' state, and the panel's height that follows the selection (Disposer); the letter
    // display asks for it again once the selected template's letter can be read again.
    void EvaluerBoutons();

    TAffichageListeLettreType* TableAffichage() const { return FTableAffichage.get(); }
    TSXbsSkinComboBox* ComboLettreType() const { return FCombo; }
    TSXbsSkinButton* BoutonDupliquer() const { return FBtnDupliquer; }
    TSXbsSkinButton* BoutonRecuperer() const { return FBtnRecuperer; }
    QWidget* PanelBoutons() const { return FPanelBoutons; }

private:
    void Reconstruire() override;
    void FiltreChange() override;
    // "Dupliquer" and "Supprimer".
    void AjouterCommandesMenu(TSXSkinPopupMenu& AMenu) override;
    void InitialiserColonnes();
    void RemplirCombo();
    // The recipient kinds a line of the combo shows (empty: every kind the base manages).
    TypeGenresIndividuMessage GenresDeLigne(int32_t ALigne) const;
    void MontrerLettresTypes(const std::vector<uint32_t>& ANumeros);
    void MettreAJourSelection(bool APublier);
    void Publier();
    // The controls laid out in the frame's size.
    void Disposer();
    void AfficherInfos();

    QWidget* FPanelBoutons = nullptr;
    TSXbsSkinButton* FBtnDupliquer = nullptr;
    TSXbsSkinButton* FBtnRecuperer = nullptr;
    uint32_t FNoCourrierSaisi = 0;
    Possede<TAffichageListeLettreType> FTableAffichage;
};

} // namespace orv
