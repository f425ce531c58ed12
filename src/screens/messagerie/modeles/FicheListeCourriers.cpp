/*
 * Lists the letter templates under title rows and runs their selection, filtering, duplication,
 * deletion and import. FTableAffichage holds the rows and the selected templates, and FListe draws
 * them: MettreAJourSelection carries the selection from table to widget,
 * ListeCourriersSurSelection carries the user's clicks back. Publier then hands the selected
 * numbers to FMonde and refreshes the current display. The table exists only once InitialiserListe
 * has run, so the entry points that need it test it first. Columns refer to the table and are
 * rebuilt each time it is replaced.
 */
#include "screens/messagerie/modeles/FicheListeCourriers.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "display/composition/CompositionListe.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/modeles/AffichageListeLettreType.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "screens/messagerie/modeles/FiltreGenresMessage.h"
#include "screens/messagerie/modeles/ImportLettreType.h"
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"
#include "screens/messagerie/modeles/ModeleDisparu.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"
#include "screens/messagerie/modeles/NomCopieLettreType.h"
#include "users/parametres/InfosListes.h"
#include "screens/messagerie/modeles/RenommageLettreType.h"

#include <QAction>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneCourrier;
using G = TypeGenreIndividuMessage;

constexpr int32_t HauteurBoutonCourriers = 26;
constexpr int32_t EcartBoutonsCourriers = 6;
constexpr int32_t LargeurColonneCourrierInitiale = 50;

const TDescriptionListeModeles KDescriptionListeCourriers{
    TFicheListeCourriers::NomClasse, TypeGenreListe::GL_Courrier, "PanelTitreCourriers", "TitreCourriers", "CBLettreType",
    "ListeCourriers", u"SupConstLettresTypes", u"SupConstNouvelle1", u"EcrListeCourrierCliquez"};

TEMPLATE_ENSEMBLE<uint32_t> Ensemble(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

// "label (category)" of a template.
QString LibelleEtCategorie(const TypeLettreType& ALettre)
{
    return QStringLiteral("%1 (%2)").arg(ALettre.Libelle, TexteAffichage(EntierStockeEnEnum<TypeCategorieMessage>(ALettre._Categorie)));
}

} // namespace

TFicheListeCourriers::TFicheListeCourriers(QWidget* AProprietaire, IMondeModelesMessages& AMonde)
    : TCadreListeModeles(AProprietaire, AMonde, KDescriptionListeCourriers)
{
    // Makes the list reachable through FMonde from the other frames; the destructor withdraws it.
    FMonde.DefinirListeCourriers(this);
    FListe->Liste()->SetOzMOptions(AvecMultiSelec | AvecModification);

    FPanelBoutons = ControleNomme<QWidget>(this, "PanelBoutons");
    FBtnDupliquer = ControleNomme<TSXbsSkinButton>(FPanelBoutons, "BtnDupliquer");
    FBtnDupliquer->SetCaption(Txt_(u"EcrListeCourrierDupliquerLaSelection"));
    FBtnDupliquer->OnClick = [this] { (void)BtnDupliquerClick(); };
    FBtnRecuperer = ControleNomme<TSXbsSkinButton>(FPanelBoutons, "BtnRecuperer");
    FBtnRecuperer->SetCaption(Txt_(u"EcrListeCourrierRecupererLettreType"));
    FBtnRecuperer->OnClick = [this] { (void)BtnRecupererClick(); };

    // The callbacks are set before there is a table, so those that read rows test FTableAffichage
    // themselves.
    FListe->SurSelection = [this](TSXSkinListe*) { ListeCourriersSurSelection(); };
    FListe->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeCourriersSurRequeteSelection(C.Y);
    };
    // A cell can be edited with the right to templates, outside consultation, and on a letter row.
    // L is read only after GetElementDeRang has succeeded, so the order of the && terms matters.
    // std::max stops a negative rank from wrapping: -1 cast to uint32_t would be 4294967295.
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        TypeAffichageListeLettreType L;
        return FMonde.DroitModeles() && !FMonde.Consultation() && FTableAffichage
               && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(C.Y))), false, L) && !L.EstTitre;
    };
    // Here the letter itself is asked, through LettreTypeModifiable; the general right is tested
    // again in SupprimerLettresTypes.
    FListe->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        TypeAffichageListeLettreType L;
        return FTableAffichage && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(C.Y))), false, L)
               && !L.EstTitre && FMonde.LettreTypeModifiable(L.Numero);
    };
    FListe->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) {
        return FMonde.DroitModeles() && !FMonde.Consultation();
    };
    // With false, the widget's selection is set back from the table and the buttons are evaluated,
    // but nothing is published.
    FListe->SurTerminerCreation = [this](TOzMStringList*) {
        MettreAJourSelection(false);
        return true;
    };
    FListe->SurTerminerEdition = [this](TOzMStringList*) {
        if (FTableAffichage)
            FTableAffichage->SetModeEdition(false);
        MettreAJourSelection(false);
    };
    FListe->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    FListe->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
        ListeCourriersSurRelachement();
    };
}

TFicheListeCourriers::~TFicheListeCourriers()
{
    // Withdrawn first, so that FMonde no longer hands out a list that is being destroyed.
    FMonde.DefinirListeCourriers(nullptr);
    // The columns reach the table: they go with the list first.
    LibererListe();
}

// ---- building

TypeGenresIndividuMessage TFicheListeCourriers::GenresDeLigne(int32_t ALigne) const
{
    return GenresDuFiltre(ALigne);
}

void TFicheListeCourriers::RemplirCombo()
{
    RemplirFiltre(Txt_(u"EcrListeCourrierToutesLesLettresTypes"), FMonde.FiltreLettresTypes());
}

void TFicheListeCourriers::InitialiserListe()
{
    // While the flag is up, ListeCourriersSurSelection returns at once: a selection event raised
    // by the rebuild neither changes the table nor gets published.
    FSurRafraichissement = true;
    // The combo comes before the table, whose recipient kinds are read from the combo's current
    // index.
    if (FCombo->count() == 0)
        RemplirCombo();
    // A later call keeps the existing table and only initialises it again.
    if (!FTableAffichage)
        FTableAffichage = FairePossede<TAffichageListeLettreType>(
            FMonde, GenresDeLigne(FCombo->currentIndex()),
            TEnsembleColonnesLignes{uint32_t(Col::ColCourrierLibelle), uint32_t(Col::ColCourrierCategorie)});
    FTableAffichage->Initialiser();
    // The selection comes from FMonde, which is why it is applied below without being published
    // back.
    FTableAffichage->SetSelectionSelonLettresTypes(FMonde.LettresTypesSelectionnees());
    InitialiserColonnes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
    MettreAJourSelection(false);
    EvaluerBoutons();
}

void TFicheListeCourriers::InitialiserColonnes()
{
    // Read again at each rebuild of the columns: the delete callback is set or removed
    // accordingly, and the columns are made editable or not.
    const bool droit = FMonde.DroitModeles() && !FMonde.Consultation();
    AutoriserModification(droit, 0);
    if (droit)
        FListe->SurSuppression = [this](TSXSkinListe*) { SupprimerLettresTypes(); };
    else
        FListe->SurSuppression = nullptr;
    // Gives the hint of a row as "label - category"; a title row or an unknown row gives an empty
    // text.
    FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
        TypeAffichageListeLettreType L;
        if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
            || L.EstTitre)
            return {};
        return QStringLiteral("%1 - %2").arg(L.LettreType.Libelle, L.Categorie);
    };

    // The factory is called for the columns to build. Each one receives the table by reference, so
    // replacing FTableAffichage calls for a new run of this method.
    RefaireColonnes(droit, [this](TypeColonneCourrier AGenre, const TypeInfosColonne& AInfos, bool AEditable) -> Possede<TInfoColonne> {
        auto colonne = FairePossede<TInfoColonneOVListeLettresTypes>(
            *FTableAffichage, *FListe, FMonde, AGenre, AInfos, LargeurColonneCourrierInitiale, AEditable,
            [this](const std::vector<uint32_t>& ANumeros) { MontrerLettresTypes(ANumeros); });
        // Asked from the table in place at the time of the call, not from the one the column was
        // built with; without a table the set is empty.
        colonne->GenresAffiches = [this] { return FTableAffichage ? FTableAffichage->GenresAffiches() : TypeGenresIndividuMessage{}; };
        return colonne;
    });
}

void TFicheListeCourriers::Reconstruire()
{
    if (!FTableAffichage)
        return;
    // Held to the end of the method: the final publication runs code outside this frame while its
    // members are still in use.
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FSurRafraichissement = true;
    // Saved before the table is replaced, since the selection lives in the table and would go with
    // it.
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    FListe->DeselectionnerLignes();
    FTableAffichage = FairePossede<TAffichageListeLettreType>(
        FMonde, GenresDeLigne(FCombo->currentIndex()),
        TEnsembleColonnesLignes{uint32_t(Col::ColCourrierLibelle), uint32_t(Col::ColCourrierCategorie)});
    FTableAffichage->Initialiser();
    FTableAffichage->SetSelectionSelonLettresTypes(selection);
    // Gives the list columns bound to the new table before the row count is set from it.
    InitialiserColonnes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
    // Published, so that FMonde and the display follow the selection as the new table holds it.
    MettreAJourSelection(true);
}

void TFicheListeCourriers::MettreAJourLignes()
{
    if (!FTableAffichage)
        return;
    // Keeps the table and takes the selection from FMonde, so there is nothing to publish.
    // Reconstruire is the heavier way, needed when the filter changes.
    FTableAffichage->MettreAJourLignes(FMonde.LettresTypesSelectionnees());
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
}

void TFicheListeCourriers::MontrerLettresTypes(const std::vector<uint32_t>& ANumeros)
{
    // Needs a table: the callers in this class test it beforehand. The rows are updated for the
    // given numbers, deleted ones included, but only templates that still exist are selected.
    // After letter 7 is deleted, {7} updates the rows and leaves the selection empty.
    FTableAffichage->MettreAJourLignes(ANumeros);
    std::vector<uint32_t> existants;
    for (uint32_t n : ANumeros)
        if (FMonde.LettreTypeExiste(n))
            existants.push_back(n);
    FTableAffichage->SetSelectionSelonLettresTypes(existants);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
}

void TFicheListeCourriers::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    // While the letter list is the current list, the composition's size class gives its font,
    // row height and the catalogue's widths.
    if (AInfo && GenreListeCourante() == TypeGenreListe::GL_Courrier)
        AppliquerCompositionListe(
            *FListe,
            [this](const QString& ANom, uint8_t AGenreTaille) { return FMonde.LargeurCatalogueColonne(ANom, AGenreTaille); },
            *AInfo, ARect);
    // Without AInfo, or while another list is the current one, only the geometry changes.
    setGeometry(ARect);
    Disposer();
}

void TFicheListeCourriers::Disposer()
{
    const int32_t l = width();
    const int32_t h = height();
    const int32_t haut = DisposerEntete(l);
    // Two buttons high with a selection to duplicate, one (the import) without: the list takes
    // the room of the other.
    const bool deux = FTableAffichage && !FTableAffichage->GetLettresTypesSelectionnees().empty();
    // A button and its gap take 32 pixels. In a frame 400 high with a selection, the panel is 64
    // high at y = 336 and the import button sits at 32 inside it; without one, the panel is 32
    // high at y = 368 and the import button moves up to 0. The list gets what remains below the
    // header, less 6 pixels.
    const int32_t hauteurBouton = HauteurBoutonCourriers + EcartBoutonsCourriers;
    const int32_t boutons = (deux ? 2 : 1) * hauteurBouton;
    FPanelBoutons->setGeometry(0, std::max(0, h - boutons), l, boutons);
    const int32_t largeurBouton = std::max(0, l - 2 * EcartBoutonsCourriers);
    FBtnDupliquer->setVisible(deux);
    FBtnDupliquer->setGeometry(EcartBoutonsCourriers, 0, largeurBouton, HauteurBoutonCourriers);
    FBtnRecuperer->setGeometry(EcartBoutonsCourriers, deux ? hauteurBouton : 0, largeurBouton, HauteurBoutonCourriers);
    FListe->setGeometry(0, haut, l, std::max(0, h - haut - boutons - EcartBoutonsCourriers));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeCourriers::GetSelection()
{
    if (!FTableAffichage)
        return {};
    // The selection is read a second time after the update, so the result is the table's state
    // after it.
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetLettresTypesSelectionnees());
    return Ensemble(FTableAffichage->GetLettresTypesSelectionnees());
}

void TFicheListeCourriers::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> numeros = ASelection.CopierVersTableau();
    FTableAffichage->MettreAJourLignes(numeros);
    FTableAffichage->SetSelectionSelonLettresTypes(numeros);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    // Sets the table and the widget only: FMonde is not told and the current display is not
    // refreshed.
    MettreAJourSelection(false);
}

std::vector<uint32_t> TFicheListeCourriers::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    // Goes through the selected ranks rather than the stored numbers, so the result follows the
    // order of those ranks. Title rows and ranks without an element are left out.
    for (uint32_t rang : FTableAffichage->GetSelection()) {
        TypeAffichageListeLettreType L;
        if (FTableAffichage->GetElementDeRang(rang, false, L) && !L.EstTitre)
            r.push_back(L.Numero);
    }
    return r;
}

void TFicheListeCourriers::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    // Ranks start at 1, hence the inclusive bound. Title rows are added too; the call below takes
    // them out again and publishes once for the whole selection. With a title and two letters, 1
    // to 3 are added and 2 and 3 remain.
    for (uint32_t r = 1; r <= FTableAffichage->NombreArticlesVisibles(); ++r)
        FListe->AjouterSelection(r);
    ListeCourriersSurSelection();
}

void TFicheListeCourriers::AjouterCommandesMenu(TSXSkinPopupMenu& AMenu)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    QAction* dupliquer = AMenu.addAction(Txt_(u"EcrListeCourrierMenuDupliquer"));
    // Takes the button's state, so that the rule stays in EvaluerBoutons alone.
    dupliquer->setEnabled(FBtnDupliquer->isEnabled());
    // With this frame as context object, Qt cuts the connection when the frame is destroyed, even
    // if the menu outlives it.
    QObject::connect(dupliquer, &QAction::triggered, this, [this] { (void)BtnDupliquerClick(); });
    QAction* supprimer = AMenu.addAction(Txt_(u"EcrListeCourrierMenuSupprimer"));
    supprimer->setEnabled(FMonde.DroitModeles() && !FMonde.Consultation()
                          && (selection.size() > 1 || (selection.size() == 1 && FMonde.LettreTypeModifiable(selection.front()))));
    QObject::connect(supprimer, &QAction::triggered, this, [this] { SupprimerLettresTypes(); });
}

// ---- selection

void TFicheListeCourriers::MettreAJourSelection(bool APublier)
{
    if (!FTableAffichage)
        return;
    // The widget is emptied and refilled from the table, which is the reference here. Publier
    // evaluates the buttons itself, so the other branch has to do it.
    FListe->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    FListe->Liste()->update();
    if (APublier)
        Publier();
    else
        EvaluerBoutons();
}

void TFicheListeCourriers::Publier()
{
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    // Holds a number only when exactly one letter is selected: {12} gives 12, {12, 15} and {} give
    // 0. BtnDupliquerClick takes its source from it.
    FNoCourrierSaisi = selection.size() == 1 ? selection.front() : 0;
    // FMonde receives the selection before the display is refreshed, so that the refresh finds the
    // new one.
    FMonde.PublierLettresTypesSelectionnees(selection);
    EvaluerBoutons();
    AfficherInfos();
    FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeCourriers::ListeCourriersSurSelection()
{
    if (FSurRafraichissement || !FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    std::vector<uint32_t> titres;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListe->LigneSelectionnee(i);
        TypeAffichageListeLettreType L;
        if (FTableAffichage->GetElementDeRang(ligne, false, L) && L.EstTitre)
            titres.push_back(ligne);
        else
            lignes.push_back(ligne);
    }
    for (uint32_t l : titres)
        FListe->EnleverSelection(l);
    // The table gets the letter rows only, then everything published is read back from it.
    FTableAffichage->SetSelection(lignes);
    Publier();
}

bool TFicheListeCourriers::ListeCourriersSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeLettreType L;
    // The answer tells whether the row may be selected. A row the table does not know is let
    // through, a title is refused, and a letter whose template is gone is announced and refused.
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return true;
    if (L.EstTitre)
        return false;
    if (!FMonde.LettreTypeExiste(L.Numero)) {
        SignalerModeleDisparu(FMonde);
        return false;
    }
    return true;
}

void TFicheListeCourriers::ListeCourriersSurRelachement()
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    // Covers a letter that is already the single selection and whose template has disappeared
    // since. An empty or multiple selection is left alone.
    if (selection.size() != 1 || FMonde.LettreTypeExiste(selection.front()))
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    SignalerModeleDisparu(FMonde);
}

void TFicheListeCourriers::FiltreChange()
{
    // Kept in FMonde so that RemplirCombo can restore it when the list is built again;
    // Reconstruire reads the index from the combo itself.
    FMonde.DefinirFiltreLettresTypes(FCombo->currentIndex());
    Reconstruire();
}

void TFicheListeCourriers::EvaluerBoutons()
{
    const bool droit = FMonde.DroitModeles() && !FMonde.Consultation();
    FBtnDupliquer->setEnabled(droit && FTableAffichage && !FTableAffichage->GetLettresTypesSelectionnees().empty());
    FBtnRecuperer->setEnabled(droit);
    // The number of buttons on show depends on the selection, so each evaluation ends with a new
    // layout.
    Disposer();
}

void TFicheListeCourriers::AfficherInfos()
{
    if (!FTableAffichage)
        return;
    const QString nombre = QString::number(FTableAffichage->NombreDeLettresTypesAffichees());
    // The same count stands on both sides: 12 letters on show give "12 / 12".
    FListe->LibelleExtraction().SetCaption(nombre + QStringLiteral(" / ") + nombre);
    FListe->LibelleSelection().SetCaption(QString::number(FTableAffichage->GetLettresTypesSelectionnees().size()));
}

// ---- commands

void TFicheListeCourriers::SupprimerLettresTypes()
{
    if (!FTableAffichage || !FMonde.DroitModeles() || FMonde.Consultation())
        return;
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    // Deletes a single letter at a time; an empty or multiple selection changes nothing.
    if (selection.size() != 1)
        return;
    // Held across the dialogs and the final publication, which run code outside this frame while
    // its members are still needed.
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const uint32_t numero = selection.front();
    const TypeLettreType lettre = FMonde.LettreType(numero);
    // Tested first, so that a letter used by absences is refused with its reason. After that, the
    // && asks for confirmation only when the letter may be changed at all.
    if (FMonde.AbsenceRefereLettreType(numero)) {
        FMonde.Message(Format(Txt_(u"EcrListeCourrierLettreTypeUtiliseeAbsences"), {LibelleEtCategorie(lettre)}),
                       Txt_(u"EcrListeCourrierSuppressionImpossible"));
    } else if (FMonde.LettreTypeModifiable(numero)
               && FMonde.Confirmer(Format(Txt_(u"EcrListeCourrierSupprimerLettreType"), {LibelleEtCategorie(lettre)}))) {
        if (FMonde.SupprimerLettreType(numero)) {
            FListe->DeselectionnerLignes();
        } else {
            FMonde.Bip();
            FMonde.Message(Txt_(u"SupConstLettreTypeErreurSuppression"), QString());
        }
    }
    // Reached after a deletion, a refusal or a cancelled confirmation alike: a deleted number is
    // filtered out of the selection there, a surviving letter stays selected, and the result is
    // published.
    MontrerLettresTypes(selection);
}

uint32_t TFicheListeCourriers::BtnDupliquerClick()
{
    // Returns the number of the copy, or 0 whenever none was made. FNoCourrierSaisi is 0 unless
    // the last publication held exactly one letter.
    if (!FTableAffichage || !FMonde.DroitModeles() || FMonde.Consultation() || FNoCourrierSaisi == 0)
        return 0;
    // Copied to a local, because storing the page and showing the copy can publish a new selection
    // and change FNoCourrierSaisi.
    const uint32_t source = FNoCourrierSaisi;
    const TypeLettreType lettre = FMonde.LettreType(source);
    if (lettre.Libelle.isEmpty())
        return 0;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // What the user typed in the letter reaches the source's file first, so that the copy
    // carries it; a refused store (told by the display) keeps the letter on show and copies
    // nothing.
    if (TFicheAffichageCourrier* affichage = FMonde.AffichageCourrier(); affichage && !affichage->CacherPage())
        return 0;
    // The names of the templates of the same kind and category, the copies counted among them.
    // The source is named by its label: a template whose file bears another name (one imported
    // or delivered under a short name) is still the source of its copies.
    std::vector<QString> noms;
    // Modifiable letters other than the source enter the list under their file name; the source
    // and the unmodifiable ones under their label, "Convocation" becoming "Convocation.COU".
    for (uint32_t n : FMonde.NumerosLettresTypes({EntierStockeEnEnum<G>(lettre._GenreDestinataire)},
                                                 {EntierStockeEnEnum<TypeCategorieMessage>(lettre._Categorie)}))
        noms.push_back(n != source && FMonde.LettreTypeModifiable(n) ? FMonde.NomFichierLettreType(n)
                                                                     : FMonde.LettreType(n).Libelle + QStringLiteral(".COU"));
    const TypeNomCopieLettreType copie = NomCopieLettreType(lettre.Libelle, noms);
    // No copy is made when the source's own name is not found among those gathered.
    if (!copie.SourceTrouvee)
        return 0;
    // Read only after CacherPage has succeeded, so that the content includes what was just stored.
    const QByteArray contenu = FMonde.ContenuFichierLettreType(source);
    // The copy keeps the source's kind, category and other fields; only the label changes.
    // chopped(4) takes off the extension: "Essai.COU" gives "Essai".
    TypeLettreType nouvelle = lettre;
    nouvelle.Libelle = copie.NomFichier.chopped(4).trimmed();
    // A file name taken or a source without content is refused before the service is asked.
    TStatutOu<uint32_t> cree = TStatutOu<uint32_t>::Echec(QString());
    // cree starts as a failure and stays one if either test fails, so the three kinds of failure
    // share the branch below.
    if (!FMonde.NomFichierPris(copie.NomFichier) && !contenu.isEmpty())
        cree = FMonde.CreerLettreType(nouvelle, copie.NomFichier, contenu);
    if (!cree) {
        FMonde.Bip();
        // The name is tested again to choose the text: a name already taken has its own message,
        // while an empty content or a refusal by the service gives the general creation error.
        FMonde.Message(FMonde.NomFichierPris(copie.NomFichier) ? Txt_(u"SupConstLettreTypeDejaPresente")
                                                               : Txt_(u"SupConstLettreTypeErreurCreation"),
                       QString());
        return 0;
    }
    const uint32_t numero = cree.Valeur();
    // Selects the copy alone and publishes it, so the display moves to the copy and
    // FNoCourrierSaisi takes its number.
    MontrerLettresTypes({numero});
    return numero;
}

uint32_t TFicheListeCourriers::BtnRecupererClick()
{
    // Unlike the other commands, the import does not need a table: Reconstruire simply returns
    // when there is none.
    if (!FMonde.DroitModeles() || FMonde.Consultation())
        return 0;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const QStringList fichiers = FMonde.ChoisirFichiersLettres();
    uint32_t importes = 0;
    // Cancelling the file choice shows no message, but the list is still rebuilt below.
    if (!fichiers.isEmpty()) {
        importes = ImporterFichiersLettresTypes(FMonde, fichiers);
        // None, one and several imported letters each have their own text; the count appears in
        // the last two.
        FMonde.Message(importes == 0   ? Txt_(u"EcrListeCourrierAucunCourrierRecupere")
                       : importes == 1 ? Format(Txt_(u"EcrListeCourrier1CourrierRecupere"), {int32_t(importes)})
                                       : Format(Txt_(u"EcrListeCourrierNCourriersRecuperes"), {int32_t(importes)}),
                       QString());
    }
    // Reset before the rebuild, whose publication sets it again from the selection; without a
    // table it stays at 0.
    FNoCourrierSaisi = 0;
    Reconstruire();
    return importes;
}

} // namespace orv
