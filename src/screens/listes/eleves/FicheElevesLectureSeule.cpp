/*
 * Carries what the user does on a list of students to two places: the world FMonde, which keeps
 * the sorting, columns, family and cumulation, and the row table FTableAffichage, which knows what
 * each row shows. CreerListe builds the controls and ties their events to the handlers; the
 * derived frame then makes the table with PreparerTable before rows or columns are added. A choice
 * that changes the rows ends in ReconstruireEleves, while a change of selection goes through the
 * table to MemoriserSelection. FPoseColonnes and FRemplissageCombo mark changes made by the code
 * itself, so that their events are not taken for the user's.
 */
#include "screens/listes/eleves/FicheElevesLectureSeule.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "data/lignes/SelectionSansEntetes.h"
#include "display/cadres/BoutonCumul.h"
#include "screens/listes/eleves/ColonnesElevesLectureSeule.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/MondeElevesDePromotions.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "users/parametres/InfosListes.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include <utility>

namespace orv {

template <class TBase>
TFicheElevesLectureSeule<TBase>::TFicheElevesLectureSeule(QWidget* AProprietaire, IMondeElevesDePromotions& AMonde)
    : TBase(AProprietaire), FMonde(AMonde)
{
}

template <class TBase>
TFicheElevesLectureSeule<TBase>::~TFicheElevesLectureSeule() = default;

template <class TBase>
void TFicheElevesLectureSeule<TBase>::CreerListe(QWidget* AParentCombo, QWidget* AParentListe, const QString& ANomListe,
                                                 TOzMOptions AOptions, int32_t AHauteurLigne)
{
    FCBOrdonnerRubriques = new QComboBox(AParentCombo);
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->setMaxVisibleItems(8);
    // With this as the context object, Qt drops the connection when the frame is destroyed.
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });

    FListe = FairePossede<TSXSkinListe>(AParentListe).release(); // owned by its parent, let go by LibererListe
    FListe->setObjectName(ANomListe);
    TOzMStringList* grille = FListe->Liste();
    grille->SetOzMOptions(AOptions);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    PoserTrisEtCleEleves(*FListe, AHauteurLigne);

    // Made before any column, because AjouterColonnes hands this pointer to each column it
    // creates.
    FPanelBtnFamille = CreerPanelBoutonImage(FListe, QStringLiteral("PanelBtnFamille"),
                                             DonnerImageDepuisCache(QStringLiteral("choixFamille")),
                                             [this] { BtnFamilleClick(); });
    FBtnCumul = AjouterBoutonCumulEleves(*FListe, [this] { BoutonCumulClick(); });

    // The handlers capture this and read FTableAffichage when they run, so they may be set before
    // the table exists; each has to cope with a null table.
    FListe->SurSelection = [this](TSXSkinListe*) { ListeSurSelection(); };
    FListe->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) { return ListeSurRequeteSelection(C.Y); };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) { ListeSurTailleColonneChangee(ANumero); };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeColumnMoved(); };
    FListe->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        ListeMouseUp(ABouton, AX, AY, false);
    };
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        return HintCelluleEleve(*FListe, FTableAffichage.get(), AColonne, ALigne, ANomCol);
    };
    // Without a table the answer is -1, as there is no row to find.
    FListe->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListe->OnBoutonCleClick = [this](TSXSkinListe*) { ListeBoutonCleClick(); };
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::LibererListe()
{
    // FListe is null before the control is destroyed, so nothing that runs during its destruction
    // can reach it through the member.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    liste.reset();
}

template <class TBase>
TypeInfosListe& TFicheElevesLectureSeule<TBase>::EntreeEleves()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
}

template <class TBase>
IPtr<IInterface> TFicheElevesLectureSeule<TBase>::GardeVie()
{
    // At a count of zero no reference holds the frame. Taking one here and dropping it would bring
    // the count back to zero and could delete a frame that belongs to someone else, so an empty
    // pointer is returned.
    if (this->CompteurReferences() == 0)
        return {};
    return IPtr<IInterface>(static_cast<IInterface*>(static_cast<TImplFrameAffichage*>(this)));
}

template <class TBase>
int32_t TFicheElevesLectureSeule<TBase>::RangDeLigne(int32_t ARow) const
{
    // Ranks start at 1 just below the title rows: with one fixed row, row 1 has rank 1 and row 5
    // rank 5, while the title row 0 gives 0, which is no student's rank.
    return ARow - FListe->Liste()->FixedRows() + 1;
}

template <class TBase>
TInfoColonneOVListeEtudiant* TFicheElevesLectureSeule<TBase>::ColonneAffichee(int32_t ACol) const
{
    return ColonneEleveAffichee(*FListe, ACol);
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::EvaluerBoutonCumul()
{
    PoserBoutonCumul(*FBtnCumul, !FMonde.FamillesDEleves().empty(), FSurAffichageCumulRubriques, FMonde);
}

// ---- building

template <class TBase>
void TFicheElevesLectureSeule<TBase>::PreparerTable(bool ASurEtudiantsDePromo)
{
    // Read at each call, before the early return, whereas the sort columns, the visible columns
    // and ASurEtudiantsDePromo count only on the call that creates the table.
    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    if (FTableAffichage)
        return;
    TEnsembleColonnesLignes visibles;
    for (TypeColonneEleve c : ColonnesElevesVisibles(FMonde.Catalogue()))
        visibles.Inclure(c);
    FTableAffichage = FairePossede<TAffichageListeEtudiant>(FMonde.Lignes(), FMonde.ColonneTri(1), FMonde.ColonneTri(2),
                                                            visibles, ASurEtudiantsDePromo);
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::ReprendreSelectionEntree()
{
    TypeInfosListe& entree = EntreeEleves();
    // Needs the table. SelectionParFamille may be null, so it goes as a plain pointer; the
    // students themselves come from Selection.
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::AjusterNombreLignes()
{
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::AjouterColonnes(std::span<const TColonneEleveLectureSeule> AColonnes)
{
    // The columns receive references to the table, the list, the world and FEleveSaisi, so all
    // four must outlive them.
    for (const TColonneEleveLectureSeule& c : AColonnes)
        FListe->AjouterColonne(FairePossede<TInfoColonneOVListeEtudiant>(TParametresColonneListeEtudiant{
            *FTableAffichage, *FListe, FMonde, FEleveSaisi, c.Colonne, c.Largeur, HintColonneEleve(c), false,
            FPanelBtnFamille}));
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::MettreAJourColonnesEcran(bool AUniquementLeTri)
{
    // Size and move events raised while the columns are laid out must not be written back to the
    // world as the user's changes. The rollback restores the former value, so the flag stays true
    // when a caller such as CreerColonnes had already set it.
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    MettreAJourColonnesElevesLectureSeule(*FListe, FMonde, AUniquementLeTri, FDispositionEleves, FTableAffichage.get());
    FPanelBtnFamille->hide();
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::RemplirComboFamilles()
{
    // Filling a combo emits currentIndexChanged; without the flag CBOrdonnerRubriquesChange would
    // take it for a choice and rebuild the rows. Entry i of the combo must match FTabFamilles[i],
    // which that handler relies on.
    const QScopedValueRollback<bool> remplissage(FRemplissageCombo, true);
    RemplirComboFamillesEleves(*FCBOrdonnerRubriques, FTabFamilles, FMonde);
}

// ---- selection

template <class TBase>
void TFicheElevesLectureSeule<TBase>::MettreAJourSelection(bool AMemoriser)
{
    if (!FTableAffichage)
        return;
    // The list is emptied first because the ranks are then added one by one. The table is the
    // reference here: what the list alone had selected is lost.
    FListe->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    if (AMemoriser)
        MemoriserSelection();
    FListe->Liste()->update();
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::ListeSurSelection()
{
    if (!FTableAffichage)
        return;
    // Family headings are never selected.
    PrendreSelectionSansEntetes<TypeAffichageListeEtudiant>(*FListe, *FTableAffichage);
    // Comes after the table has taken the list's selection, since the stored entry is read from
    // the table.
    MemoriserSelection();
}

template <class TBase>
bool TFicheElevesLectureSeule<TBase>::ListeSurRequeteSelection(int32_t ARow)
{
    return LigneHorsEntete<TypeAffichageListeEtudiant>(FTableAffichage.get(), RangDeLigne(ARow));
}

// ---- sorting, columns

template <class TBase>
bool TFicheElevesLectureSeule<TBase>::ReporterTri(uint8_t ATrisChanges)
{
    (void)TerminerSaisieDynamique(false);
    if (!FTableAffichage)
        return false;
    ReporterTriEleves(*FListe, FMonde, ATrisChanges, FTableAffichage.get());
    return true;
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::ListeSurTailleColonneChangee(int32_t ANumero)
{
    // A width is reported only when it does not come from the code's own column layout.
    if (!FPoseColonnes)
        ReporterLargeurColonneEleves(*FListe, FMonde, ANumero);
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::ListeColumnMoved()
{
    if (!FPoseColonnes)
        ReporterOrdreColonnesEleves(*FListe, FMonde);
    FPanelBtnFamille->hide();
}

// ---- mouse and buttons

template <class TBase>
void TFicheElevesLectureSeule<TBase>::ListeMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic)
{
    if (!FTableAffichage || ABouton != Qt::LeftButton)
        return;
    // Taken before the choice of a family, because ReconstruireEleves is called on this frame
    // afterwards.
    const IPtr<IInterface> garde = GardeVie();
    // A click that chose a family on a title is finished here, so it cannot fold or unfold a
    // rubric as well.
    if (ChoisirFamilleSurTitreEleves(*FListe, FMonde, AX, AY)) {
        ReconstruireEleves();
        return;
    }
    // Folding or unfolding a rubric shifts the rows below it, so the selection is put on the list
    // again from the table's current ranks.
    if (!ADoubleClic && PloyerOuDeployerRubriqueEleves(*FListe, *FTableAffichage, AX, AY))
        MettreAJourSelection(true);
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::BoutonCumulClick()
{
    // The result is kept, as BasculerCumul needs to know whether an entry was under way. When it
    // returns false nothing has to be rebuilt.
    const bool enCours = TerminerSaisieDynamique(false);
    if (!BasculerCumul(*FBtnCumul, enCours, FTableAffichage && FTableAffichage->AffichageParCumul(),
                       FSurAffichageCumulRubriques, FMonde))
        return;
    ReconstruireEleves();
    FListe->Liste()->AfficherLigneSelectionnee();
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::BtnFamilleClick()
{
    (void)TerminerSaisieDynamique(false);
    // The menu opens at the button's bottom left corner, raised by DecalageMenuFamilles. With a
    // button 18 high, a shift of 0 gives y = 18, and a shift of 22 gives y = -4, just above the
    // button.
    FMonde.ChoisirFamille(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height() - DecalageMenuFamilles())));
    ReconstruireEleves();
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    // Qt sends index -1 when the combo loses its current entry. The negative test comes before the
    // cast to size_t, which would turn -1 into a huge number.
    if (FRemplissageCombo || AIndex < 0 || size_t(AIndex) >= FTabFamilles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(FTabFamilles[size_t(AIndex)]);
    ReconstruireEleves();
}

template <class TBase>
void TFicheElevesLectureSeule<TBase>::ListeBoutonCleClick()
{
    // When this returns true the click goes no further and the columns are left alone.
    if (TerminerSaisieDynamique(false))
        return;
    FMonde.PersonnaliserColonnes(*FListe);
    MettreAJourColonnesEcran(false);
    AjusterTailleListe();
}

// The method bodies are in this file and the header declares these instantiations extern, so a
// frame over another base needs its own pair of lines, here and there, or it will not link.
template class TFicheElevesLectureSeule<TImplFrameAffichageClientGraphique>;
template class TFicheElevesLectureSeule<TImplFrameAffichageListe>;

} // namespace orv
