#pragma once
// TCadreListeModeles: the base of the letter-template and SMS-template lists. Each shows its title
// over the recipient-kind filter over the skinned list of its templates, made over the templates'
// world; the base makes those controls, lays them out, applies the column catalogue's entries,
// builds the label and category columns, fills the context menu each time it opens and keeps the
// screen alive while a handler runs. Each list gives its kind, the names and texts of its
// controls, and its rows.
//
//   class TFicheListeSMS : public TCadreListeModeles, ...
//   TFicheListeSMS::TFicheListeSMS(QWidget* AProprietaire, IMondeModelesMessages& AMonde)
//       : TCadreListeModeles(AProprietaire, AMonde, KDescriptionListeSMS) { ... }
//
// Threads: the user-interface thread only.

#include "controls/listes/TypesListe.h"
#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/modeles/ColonnesCourrier.h"

#include <cstdint>
#include <functional>

class QLabel;
class QWidget;

namespace orv {

class TInfoColonne;
class TSXbsSkinComboBox;
class TSXSkinListe;
class TSXSkinPopupMenu;
struct IMondeModelesMessages;
struct TypeInfosColonne;

// What one template list differs in: its list kind, the names of its controls, the keys of its
// title and of its creation row's labels.
struct TDescriptionListeModeles
{
    const char* NomClasse;
    TypeGenreListe Genre;
    const char* NomPanelTitre;
    const char* NomTitre;
    const char* NomCombo;
    const char* NomListe;
    const char16_t* CleTitre;
    const char16_t* CleCreationCourt;
    const char16_t* CleCreationLong;
};

class TCadreListeModeles : public TImplFrameAffichageListe
{
public:
    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListe; }
    TypeGenreListe GenreListe() override { return FGenre; }
    // The catalogue's entries of the letter list applied to the columns, the sort on the label.
    void MettreAJourColonnes() override;
    void ActualiserListe() override { Reconstruire(); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;

    // The list's context menu, filled each time it opens; nothing while a cell is edited.
    void RemplirMenuContextuel();

    QLabel* Titre() const { return FTitre; }

protected:
    TCadreListeModeles(QWidget* AProprietaire, IMondeModelesMessages& AMonde, const TDescriptionListeModeles& ADescription);

    // The rows built again over the base, the selection kept where it is still shown.
    virtual void Reconstruire() = 0;
    // The recipient-kind filter's choice changed (not while the screen refreshes itself).
    virtual void FiltreChange() = 0;
    // The commands of the context menu, emptied before.
    virtual void AjouterCommandesMenu(TSXSkinPopupMenu& AMenu) = 0;

    // The list freed, before the table its columns reach (the derived screen's destructor).
    void LibererListe();
    // The screen stays while one of its handlers runs (a box processes pending events, in which
    // the display may drop its last reference to it); empty when nobody references it.
    IPtr<IAffichageListeOV> GardeVie();
    // The display rank (from 1) of a list row, below the fixed rows.
    int32_t RangDeLigne(int32_t ARow) const;
    // The filter's lines: ATous, then the kinds the base manages, AGarde chosen.
    void RemplirFiltre(const QString& ATous, int32_t AGarde);
    // The creation row and the edit and delete options for who may change templates.
    void AutoriserModification(bool ADroit, TOzMOptions AOptionsRetirees);
    // The label and category columns made again from the catalogue's titles; the label is
    // editable with ADroit.
    using TFaireColonne = std::function<Possede<TInfoColonne>(TypeColonneCourrier, const TypeInfosColonne&, bool)>;
    void RefaireColonnes(bool ADroit, const TFaireColonne& AFaire);
    // The title and the filter across the top at that width; the top of the list below them.
    int32_t DisposerEntete(int32_t ALargeur);

    IMondeModelesMessages& FMonde;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    TSXbsSkinComboBox* FCombo = nullptr;
    TSXSkinListe* FListe = nullptr;
    bool FSurRafraichissement = false;

private:
    TypeGenreListe FGenre;
};

} // namespace orv
