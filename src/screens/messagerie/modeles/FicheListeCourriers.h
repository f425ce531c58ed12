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

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/modeles/ColonnesCourrier.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TAffichageListeLettreType;
class TRegistreClassesCadres;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXSkinListe;
struct IMondeModelesMessages;

class TFicheListeCourriers : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeCourriers";
    using TFournisseurMonde = std::function<IMondeModelesMessages*()>;

    TFicheListeCourriers(QWidget* AProprietaire, IMondeModelesMessages& AMonde);
    ~TFicheListeCourriers() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeCourriers; }
    void InitialiserListe() override;
    // The catalogue's entries of the letter list applied to the columns, the sort on the label.
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Courrier; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { SupprimerLettresTypes(); }
    void ActualiserListe() override { Reconstruire(); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    // ---- what the list's events and buttons run (public so that tests reach them)
    void ListeCourriersSurSelection();
    bool ListeCourriersSurRequeteSelection(int32_t ARow);
    // A mouse button released over the list: the single selected template gone meanwhile (deleted
    // elsewhere) is told and the display refreshed.
    void ListeCourriersSurRelachement();
    void CBLettreTypeChange();
    // The deletion of the single selected template (refusals told).
    void SupprimerLettresTypes();
    // The copy of the template being entered, made once the letter display stored what the user
    // typed in its letter (the copy carries it); its number, 0 when none was made (nor when the
    // store was refused: the letter stays on show).
    uint32_t BtnDupliquerClick();
    // The list's context menu, filled each time it opens: "Dupliquer" and "Supprimer"; nothing
    // while a cell is edited.
    void RemplirMenuContextuel();
    // The import of the template files the user picks; the number imported (told to him).
    uint32_t BtnRecupererClick();

    TAffichageListeLettreType* TableAffichage() const { return FTableAffichage.get(); }
    TSXbsSkinComboBox* ComboLettreType() const { return FCBLettreType; }
    TSXbsSkinButton* BoutonDupliquer() const { return FBtnDupliquer; }
    TSXbsSkinButton* BoutonRecuperer() const { return FBtnRecuperer; }
    QWidget* PanelBoutons() const { return FPanelBoutons; }
    QLabel* Titre() const { return FTitre; }

private:
    void InitialiserColonnes();
    void RemplirCombo();
    // The recipient kinds a line of the combo shows (empty: every kind the base manages).
    TypeGenresIndividuMessage GenresDeLigne(int32_t ALigne) const;
    void Reconstruire();
    void MontrerLettresTypes(const std::vector<uint32_t>& ANumeros);
    void MettreAJourSelection(bool APublier);
    void Publier();
    // The buttons' state, and the panel's height that follows the selection (Disposer).
    void EvaluerBoutons();
    // The controls laid out in the frame's size.
    void Disposer();
    void AfficherInfos();
    int32_t RangDeLigne(int32_t ARow) const;
    IPtr<IAffichageListeOV> GardeVie();

    IMondeModelesMessages& FMonde;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    TSXbsSkinComboBox* FCBLettreType = nullptr;
    TSXSkinListe* FListeCourriers = nullptr;
    QWidget* FPanelBoutons = nullptr;
    TSXbsSkinButton* FBtnDupliquer = nullptr;
    TSXbsSkinButton* FBtnRecuperer = nullptr;
    uint32_t FNoCourrierSaisi = 0;
    bool FSurRafraichissement = false;
    Possede<TAffichageListeLettreType> FTableAffichage;
};

} // namespace orv
