#pragma once
// TFicheElevesLectureSeule<TBase>: the read-only student list both frames beside the promotion
// and group lists are made of (TFicheAffEleves over a client frame, TFicheListeElevesSelection
// over a list frame): the list control with the student list's columns, none editable, its row
// table, the combo of student families it groups by, the family and cumulation buttons, and the
// answers to the user's sorting, resizing, moving and clicking on the list. Each frame places the
// list and the combo, fills its rows, stores its selection and says how its rows are built again.
//
//   class TMaFiche : public TFicheElevesLectureSeule<TImplFrameAffichageListe> { ... };
//
// The two bases are instantiated in FicheElevesLectureSeule.cpp.
// Threads: the user-interface thread only.

#include "controls/listes/OzMStringList.h"
#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/eleves/ColonnesElevesLectureSeule.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace orv {

struct TypeInfosListe;

template <class TBase>
class TFicheElevesLectureSeule : public TBase
{
public:
    // What the registrar hands each frame: the world of the students of promotions.
    using TFournisseurMonde = std::function<IMondeElevesDePromotions*()>;

    TFicheElevesLectureSeule(QWidget* AProprietaire, IMondeElevesDePromotions& AMonde);
    ~TFicheElevesLectureSeule() override;

    // ---- what the list's events run (public so that tests reach them)
    void ListeSurSelection();
    // True on a student's row (not a rubric's heading) that may be selected.
    virtual bool ListeSurRequeteSelection(int32_t ARow);
    void ListeSurTailleColonneChangee(int32_t ANumero);
    void ListeColumnMoved();
    void ListeMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic);
    void BoutonCumulClick();
    void BtnFamilleClick();
    void CBOrdonnerRubriquesChange(int32_t AIndex);
    void ListeBoutonCleClick();

    TAffichageListeEtudiant* TableAffichage() const { return FTableAffichage.get(); }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    QComboBox* ComboFamilles() const { return FCBOrdonnerRubriques; }
    // The list's column at that position (from 0), or null.
    TInfoColonneOVListeEtudiant* ColonneAffichee(int32_t ACol) const;

protected:
    // The combo of families in AParentCombo, then the list named ANomListe in AParentListe with
    // AOptions, its sort levels, family button, cumulation button and shared events. Called
    // once, by the frame's constructor.
    void CreerListe(QWidget* AParentCombo, QWidget* AParentListe, const QString& ANomListe, TOzMOptions AOptions,
                    int32_t AHauteurLigne);
    // The columns reach the table: the frame's destructor lets the list go first.
    void LibererListe();

    // The rows built again, after a family, a grouping or a cumulation was chosen.
    virtual void ReconstruireEleves() = 0;
    // The list's selection becomes the GL_Eleve entry.
    virtual void MemoriserSelection() = 0;
    // Nothing by default; a frame whose width follows its columns fits it again.
    virtual void AjusterTailleListe() {}
    // How far above the family button the menu of families opens (0 by default).
    virtual int32_t DecalageMenuFamilles() const { return 0; }

    // The GL_Eleve entry of SelectionsDesListes.
    static TypeInfosListe& EntreeEleves();
    // The frame stays while one of its handlers runs: a dialog or a refresh processes the
    // pending events, in which the display may drop its last reference to it.
    IPtr<IInterface> GardeVie();
    // The display's cumulation read again and the row table made if it is not yet
    // (ASurEtudiantsDePromo: with the students' dates in the promotions).
    void PreparerTable(bool ASurEtudiantsDePromo);
    // The students of the GL_Eleve entry selected again in the row table.
    void ReprendreSelectionEntree();
    // As many rows on the list as the table shows.
    void AjusterNombreLignes();
    // The table's selection put on the list, stored as the entry with AMemoriser.
    void MettreAJourSelection(bool AMemoriser);
    void AjouterColonnes(std::span<const TColonneEleveLectureSeule> AColonnes);
    void MettreAJourColonnesEcran(bool AUniquementLeTri);
    void RemplirComboFamilles();
    void EvaluerBoutonCumul();
    // The sort levels changed on the list told to the world and the table: false without a table.
    bool ReporterTri(uint8_t ATrisChanges);
    // The rank in the table of the list's row ARow.
    int32_t RangDeLigne(int32_t ARow) const;

    IMondeElevesDePromotions& FMonde;
    TSXSkinListe* FListe = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    std::vector<uint32_t> FTabFamilles;
    bool FSurAffichageCumulRubriques = false;
    bool FRemplissageCombo = false;
    bool FPoseColonnes = false;
    TypeEleve FEleveSaisi;
    TDispositionListeEtudiants FDispositionEleves;
    Possede<TAffichageListeEtudiant> FTableAffichage;
};

extern template class TFicheElevesLectureSeule<TImplFrameAffichageClientGraphique>;
extern template class TFicheElevesLectureSeule<TImplFrameAffichageListe>;

} // namespace orv
