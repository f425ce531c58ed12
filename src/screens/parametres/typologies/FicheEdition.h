#pragma once
// TFicheEdition: the small modal editor the selection dialog's "Nouveau" opens to create or
// correct, on the spot, an entry of one reference list: course types (colour, name, duration,
// compulsory presence), weightings, civilities or establishment kinds. One skinned list with a
// creation row; the single button closes it, and the selection dialog then lists the entries
// again.
//
//   TFicheEdition fiche(TypeListeEdition::Typologies, monde);
//   fiche.Ouvrir(coinDuDialogue);
//
// The first civility and the first establishment kind (the blank ones) are never listed. In
// consultation mode nothing can be created, changed or deleted.
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/listes/TypesListe.h"
#include "screens/parametres/typologies/ColonnesTypologieCours.h"
#include "screens/parametres/typologies/LignesNumerotees.h"

#include <QPoint>

#include <cstdint>
#include <vector>

namespace orv {

class IMondeTypologies;
class TBaseXiOV;
class TSXFlatBoutonImage;
class TSXSkinListe;
class TSXbsSkinButton;

enum class TypeListeEdition : uint8_t { Typologies = 1, Ponderations = 2, Civilites = 3, GenresEtablissement = 4 };

class TFicheEdition : public TSXSkinFormArrondie
{
public:
    static constexpr const char* NomObjet = "FicheEdition";

    TFicheEdition(TypeListeEdition AGenre, IMondeTypologies& AMonde, QWidget* AParent = nullptr);
    ~TFicheEdition() override;

    // Shows the editor modally with its top-left corner there (screen coordinates).
    void Ouvrir(const QPoint& ACoin);

    // The list again from the kind's table, the kind's table on the selected entry.
    void Actualiser();
    // The entry of a data row (from 1), 0 when none; the entries in the list's order.
    uint32_t EntreeDeLigneDonnees(uint32_t ALigne) const { return NumeroDeLigneDonnees(FEntrees, ALigne); }
    const std::vector<uint32_t>& Entrees() const { return FEntrees; }
    std::vector<uint32_t> EntreesSelectionnees() const { return NumerosSelectionnes(*FListe, FEntrees); }
    // The selected entries deleted (after confirmation for course types, weightings and
    // civilities; the first selected establishment kind unless it is in use).
    void ListeParametresDonneesSurSuppression();
    // The duration chooser, then that duration for every selected course type.
    void BtnCrayonDureeClick();
    // The establishment kind of a grid row edited in place (or created from the creation row).
    void EditerGenreEtablissement(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);

    TypeListeEdition Genre() const { return FGenre; }
    bool EnConsultation() const { return FConsultation; }
    TSXSkinListe* ListeParametresDonnees() const { return FListe; }
    TSXbsSkinButton* BoutonValider() const { return FBoutonValider; }
    TSXFlatBoutonImage* BtnCrayonDuree() const { return FBtnCrayonDuree; }

protected:
    // The list lays itself out once shown: the pencil follows its duration title then.
    void showEvent(QShowEvent* AEvent) override;

private:
    class TColonneEdition;

    int32_t LignesFixes() const;
    uint32_t EntreeDeLigne(int32_t ARow) const { return NumeroDeLigne(*FListe, FEntrees, ARow); }
    void GererSelection();
    // Before an in-place change: the entry it starts on; after it: that entry selected where it
    // now stands.
    void RetenirEntree();
    void ReselectionnerEntreeRetenue();
    void Disposer();

    TypeListeEdition FGenre;
    IMondeTypologies& FMonde;
    bool FConsultation = false;
    TContexteColonnesTypologies FContexteColonnes;
    std::vector<uint32_t> FEntrees;
    uint32_t FEntreeRetenue = 0;
    TSXSkinListe* FListe = nullptr;
    TSXbsSkinButton* FBoutonValider = nullptr;
    QWidget* FPanelCrayonDuree = nullptr;
    TSXFlatBoutonImage* FBtnCrayonDuree = nullptr;
};

// The entries of the kind's table in the list's order (all but the first for civilities and
// establishment kinds).
std::vector<uint32_t> EntreesListeEdition(TBaseXiOV& ABase, TypeListeEdition AGenre);

} // namespace orv
