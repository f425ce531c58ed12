#pragma once
// TFicheListeElevesSelection: the student selection list, a second, read-only student list under
// the promotion or group list of the timetable display ("GRILLEOZMNG" of the classes and groups
// tabs, in a base managed by students). It lists the students of the promotions or groups
// selected in the list above over the weeks of the user's display domain (a group through its
// components), each once, flat or under the rubrics of one student family; its columns and
// their settings are the student list's. Picked students become the GL_Eleve entry of
// SelectionsDesListes (NumeroCourant the first of them) and the frame of the display is
// refreshed, so that the timetable shows that student. Nothing is created, edited or deleted.
//
// It sits on the single page of a page control with an unfold button: folded, or outside the
// timetable display of a base managed by students, it is inactive (the GL_Eleve entry holds the
// null list display); unfolded there, it is active and the GL_Eleve entry's list display.
// Unfolding is the user's setting; the list above gives the room back when it is folded.
//
//   TFicheListeElevesSelection::Enregistrer(registre, [&]() -> IMondeElevesDePromotions* { return monde.get(); });
//
// GenreListeCourant is left to the list above. The screen is handed its world.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "screens/listes/eleves/FicheElevesLectureSeule.h"
#include "screens/listes/eleves/IFicheAffichageLstSelectionEtudiants.h"

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TRegistreClassesCadres;
class TSXbsSkinPageControlPopup;
class TSXbsSkinTabSheet;
struct IMondeElevesDePromotions;

// Pixels of the screen.
struct TDispositionListeElevesSelection
{
    int32_t HauteurOnglet = 17;
    int32_t BordPage = 7;
    int32_t HauteurChoixRubrique = 24;
    int32_t HauteurLigne = 19;
};

class TFicheListeElevesSelection : public TFicheElevesLectureSeule<TImplFrameAffichageListe>,
                                   public IFicheAffichageLstSelectionEtudiants
{
public:
    static constexpr const char* NomClasse = "TFicheListeElevesSelection";

    TFicheListeElevesSelection(QWidget* AProprietaire, IMondeElevesDePromotions& AMonde);
    ~TFicheListeElevesSelection() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListe; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesEcran(false); }
    void MettreAJourLignes() override { ReconstruireLignes(); }
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Eleve; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override {}
    void ActualiserListe() override { ReconstruireLignes(); }
    void DesactiverListe() override;
    void CreerDefautPopupListe() override {}
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override;

    // ---- IFicheAffichageLstSelectionEtudiants
    void ActualiserListe(bool) override { ReconstruireLignes(); }
    bool EstActive() override { return FEstActive; }

    // One count for every interface.
    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override
    {
        return TImplFrameAffichageListe::QueryInterface(AIID, AObjet);
    }
    int32_t _AddRef() override { return TImplFrameAffichageListe::_AddRef(); }
    int32_t _Release() override { return TImplFrameAffichageListe::_Release(); }

    void ReconstruireLignes();
    // True in the timetable display of a base managed by students.
    bool SelectionElevesPossible();
    // Active or not, from the user's unfolding and the current display.
    void AppliquerDeploiement();
    // The page was unfolded or folded by the user.
    void PageCoursNonPlacesChange();

    // ---- what the list's events run (public so that tests reach them)
    void ListeSurTrierColonnes(uint8_t ATrisChanges);
    void ListeSurInverserTri(uint8_t ATrisChanges);

    TSXbsSkinPageControlPopup* Pages() const { return FPages; }
    TSXbsSkinTabSheet* TabEleve() const { return FTabEleve; }
    QWidget* PanelElevesSelection() const { return FPanelElevesSelection; }

    TDispositionListeElevesSelection Disposition;

protected:
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;
    // The display keeps no reference to its secondary list, and an inactive list is in no
    // entry: the list holds itself while it is shown, so that folding it never frees it.
    void EntrerAffichage() override;
    // The list above stays the current list: only this list's own entry is let go.
    void SortirAffichage() override;
    void ReconstruireEleves() override { ReconstruireLignes(); }
    // The selection stored, and the frame of the display told to show the picked student.
    void MemoriserSelection() override;
    // The menu of families opens under the family button, less the rubric choice above the list.
    int32_t DecalageMenuFamilles() const override;

private:
    void ActiverListe();
    void CreerColonnes();
    void RemplirTable();
    void DisposerPanneau();
    void AfficherInfosListeElevesSelection();

    QWidget* FPanelListeEleve = nullptr;
    TSXbsSkinPageControlPopup* FPages = nullptr;
    TSXbsSkinTabSheet* FTabEleve = nullptr;
    QWidget* FPanelElevesSelection = nullptr;
    QWidget* FPanelChoixRubrique = nullptr;
    QLabel* FLabelOrdonnesPar = nullptr;
    bool FInitialisationEnCours = false;
    bool FEstActive = false;
    IPtr<IAffichageListeOV> FGardeAffichage;
};

} // namespace orv
