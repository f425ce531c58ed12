/*
 * Supplies what is particular to students in the generic resource list: the column settings, the
 * table, the texts, and the two combos that choose which students are listed. The generic screen
 * calls the static members of TGenreListeEleve and the overrides of TFicheListeEtudiants, while
 * the world holds the data, the rights and the remembered choice. A change in a combo stores the
 * rank in that choice, has the world apply it, then rebuilds the rows and refreshes the display.
 * The table is made before the columns that read it and is freed after them. While the combos are
 * filled or restored, a flag keeps the change handler from acting.
 */
#include "screens/listes/eleves/FicheListeEtudiants.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/MondeFicheListeEtudiants.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "users/parametres/InfosListes.h"

// After the kind's headers: the screen's members, instantiated below for the students.
#include "screens/listes/fiche/FicheListeRessourceCorps.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace orv {

// Compiles the generic members here for students. It must stay after the include of
// FicheListeRessourceCorps.h, which brings their bodies.
template class TFicheListeRessource<TGenreListeEleve>;

using CE = TypeColonneEleve;

namespace {

// The entries of the resource combo before the classes or groups.
constexpr int32_t KPremiereRessourceChoix = 3;

// Sets the width in the list and in the stored settings, so that the next reading of the catalogue
// gives the same width. A column missing on either side is skipped there.
void AppliquerLargeurEleve(TSXSkinListe& AListe, TCatalogueColonnes* ACatalogue, CE AColonne, int32_t ALargeur)
{
    const QString nom = NomColonneEleve(AColonne);
    if (const int32_t numero = AListe.NumeroColonneParNom(nom); numero >= 1)
        AListe.ModifierLargeurColonne(numero, ALargeur);
    // The search also places the catalogue on the column found, and Courant() below refers to it.
    // Another search in between would change a different column.
    if (ACatalogue && ACatalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageEleve, nom)) {
        // The same width goes into every entry of Taille, so it does not depend on the screen
        // resolution class.
        for (uint32_t& t : ACatalogue->Courant().Taille)
            t = uint32_t(ALargeur);
        (void)ACatalogue->EnregistrerCourant();
    }
}

// The sort column shown in the list, else the default.
QString ColonneTriAffichee(TSXSkinListe& AListe, CE AColonne, CE ADefaut)
{
    // A list can only sort on a column it shows. If the user sorts on the class and hides that
    // column, the first level falls back to the name and the setting itself is left alone.
    const QString nom = NomColonneEleve(AColonne);
    // The column must be a real one, exist in this list and be displayed; the existence test comes
    // before the question about its display.
    if (AColonne != CE::ColEleveBidon && AListe.NumeroColonneParNom(nom) >= 1
        && TListeSkinneeCatalogue(AListe).ColonneAfficheeParNom(nom))
        return nom;
    return NomColonneEleve(ADefaut);
}

} // namespace

// Without a catalogue nothing can be hidden, so the columns are all returned. The result follows
// the order of the enumeration, not that of the screen, and value 0 is left out.
std::vector<TypeColonneEleve> ColonnesElevesVisibles(TCatalogueColonnes* ACatalogue)
{
    std::vector<TypeColonneEleve> r;
    for (int32_t c = 1; c < NombreColonnesEleve; ++c)
        if (!ACatalogue
            || ACatalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageEleve, NomColonneEleve(CE(c))))
            r.push_back(CE(c));
    return r;
}

// Applies the catalogue, then the sort, then the fixed widths. The order matters: the sort depends
// on which columns the catalogue leaves displayed, and the widths must replace those it has just
// set. The catalogue may be null, and the list then keeps its own columns.
void MettreAJourColonnesEleves(TSXSkinListe& AListe, TCatalogueColonnes* ACatalogue, int32_t AClasseResolution,
                               TypeColonneEleve ATri1, TypeColonneEleve ATri2, bool AUniquementLeTri,
                               const TDispositionListeEtudiants& ADisposition)
{
    // The list's own state, not its parent's: a list laid out inside a hidden panel stays shown.
    const bool visible = !AListe.isHidden();
    // Hidden during the changes so that the intermediate states are not drawn; the earlier state
    // is put back at the end.
    AListe.setVisible(false);
    // With AUniquementLeTri the order, visibility and widths from the catalogue are left as they
    // are, but the sort, the two fixed widths and the creation order below are still applied.
    if (ACatalogue && !AUniquementLeTri) {
        TListeSkinneeCatalogue controle(AListe);
        (void)AppliquerCatalogueColonnes(*ACatalogue, controle, TypeEnumereListe::ListeAffichageEleve,
                                         TypeGenreResolution(AClasseResolution), NomColonneEleve(ATri1),
                                         NomColonneEleve(CE::ColEleveNom));
    }
    // The user's settings keep the hidden sort columns: the list sorts on the name meanwhile.
    AListe.DefinirColonneTri(1, ColonneTriAffichee(AListe, ATri1, CE::ColEleveNom));
    // The second level falls back to the first name, so two students with the same name still have
    // a definite order.
    AListe.DefinirColonneTri(2, ColonneTriAffichee(AListe, ATri2, CE::ColElevePrenom));
    // These two columns take their width from the layout on each call, whatever width was stored
    // for them.
    AppliquerLargeurEleve(AListe, ACatalogue, CE::ColEleveNaissance, ADisposition.LargeurNaissance);
    AppliquerLargeurEleve(AListe, ACatalogue, CE::ColEleveNoNation, ADisposition.LargeurNumeroNational);
    // On the creation row the user types the name, the first name, the birth date, then the sex.
    TOzMStringList* grille = AListe.Liste();
    // The position in this array gives the rank: the birth date is at index 2 and becomes the
    // third field. A column missing from the list leaves a gap in the ranks, and the others keep
    // theirs.
    const CE ordre[] = {CE::ColEleveNom, CE::ColElevePrenom, CE::ColEleveNaissance, CE::ColEleveSexe};
    for (int32_t i = 0; i < 4; ++i)
        if (const int32_t numero = AListe.NumeroColonneParNom(NomColonneEleve(ordre[i])); numero >= 1)
            grille->DefinirOrdreCreation(numero, i + 1);
    // Column 0 is placed after the four typed fields.
    grille->DefinirOrdreCreation(0, 5);
    // Not simply set to true: a list that was hidden on entry must stay hidden.
    AListe.setVisible(visible);
}

void DonnerTrisEleves(TAffichageListeEtudiant& ATable, uint8_t ATrisChanges, TypeColonneEleve ATri1,
                      TypeColonneEleve ATri2)
{
    DonnerTrisDeuxNiveaux(ATable, ATrisChanges, ATri1, ATri2);
}

// ---- the kind

QString TGenreListeEleve::NomColonne(TCol AColonne)
{
    return NomColonneEleve(AColonne);
}

// The table's hint unmeasured: the screen drops it where it fits its cell.
QString TGenreListeEleve::Hint(TTable& ATable, const QString& ANomCol, uint32_t ARang, int32_t&, bool&)
{
    return ATable.GetHint(ANomCol, ARang, {}, 0);
}

QString TGenreListeEleve::NomFantome(TMonde&, const TLigne& ALigne)
{
    return ALigne.Affiche().NomComplet;
}

QString TGenreListeEleve::TexteSelection(const TTable& ATable)
{
    return QString::number(ATable.NombreEtudiantsSelectionnes());
}

// The base is counted in two halves, the students in the extraction and those outside it. With 2
// in and 3 out, the text is "2 / 5". The table is not used, so the folding of rubrics changes
// nothing.
QString TGenreListeEleve::TexteExtraction(const TTable&, TMonde& AMonde)
{
    const size_t extraits = AMonde.Lignes().ElevesSelonExtraction(true).size();
    const size_t tous = extraits + AMonde.Lignes().ElevesSelonExtraction(false).size();
    return QStringLiteral("%1 / %2").arg(extraits).arg(tous);
}

// The other resource lists' rule with the two displays swapped.
void TGenreListeEleve::OptionsDAcces(bool AGrilleOzm, bool AConsultation, bool ADroitSuppression, uint32_t& AOptions,
                                     bool& AFantome)
{
    TGenreListeRessource::OptionsDAcces(!AGrilleOzm, AConsultation, ADroitSuppression, AOptions, AFantome);
}

// Answers from the world's data and not from the table, which may still show a student who has
// since been deleted.
bool TGenreListeEleve::Existe(TMonde& AMonde, const TLigne& ALigne)
{
    return NumeroValide(AMonde, ALigne.Numero);
}

void TGenreListeEleve::Message(TMonde& AMonde, const QString& ATexte)
{
    // The generic screen has a single text to give, so the second one is left empty.
    AMonde.Message(ATexte, QString());
}

QString TGenreListeEleve::TexteSemainePresence(TMonde& AMonde, uint32_t AEleve, uint32_t ASemaine)
{
    return AMonde.Lignes().TexteSemainePresence(AEleve, ASemaine);
}

// The table starts with the sort and the visible columns of the moment. Later changes reach it
// through AppliquerColonnes. The context of the other resource lists is not needed for students.
void TGenreListeEleve::CreerTable(Possede<TTable>& ATable, Possede<TContexteListesRessources>&, TMonde& AMonde,
                                  const TEnsembleColonnesLignes& AVisibles)
{
    // Assigning frees any earlier table, so columns that read it must have been removed by then.
    ATable = FairePossede<TTable>(AMonde.Lignes(), AMonde.ColonneTri(1), AMonde.ColonneTri(2), AVisibles, false);
}

void TGenreListeEleve::MettreAJourLignes(TTable& ATable, const std::vector<uint32_t>& AEleves)
{
    ATable.MettreAJourLignes(AEleves, true);
}

void TGenreListeEleve::SelectionnerNumeros(TTable& ATable, const std::vector<uint32_t>& AEleves)
{
    ATable.SetSelectionSelonEtudiants(AEleves);
}

// The record is read only for the answer of the call: false means that no student has this number.
// What was read is dropped.
bool TGenreListeEleve::NumeroValide(TMonde& AMonde, uint32_t AEleve)
{
    TypeEleve lu;
    return AMonde.Lignes().Eleve(AEleve, lu);
}

// Brings the list and then the table to the current settings. ATable may be null when there is no
// table yet, and the list alone is then updated.
void TGenreListeEleve::AppliquerColonnes(TSXSkinListe& AListe, TMonde& AMonde, TTable* ATable, bool AUniquementLeTri,
                                         const TDisposition& ADisposition)
{
    // Comes first because it may change which columns are displayed and in what order, and the
    // loop below goes by displayed position.
    MettreAJourColonnesEleves(AListe, AMonde.Catalogue(), AMonde.ClasseResolution(), AMonde.ColonneTri(1),
                              AMonde.ColonneTri(2), AUniquementLeTri, ADisposition);
    TOzMStringList* grille = AListe.Liste();
    // Displayed positions count from 1, hence c + 1. A column that is not a student column gives
    // null in the cast and is skipped.
    for (int32_t c = 0; c < grille->ColCount(); ++c)
        if (auto* colonne = dynamic_cast<TInfoColonneOVListeEtudiant*>(grille->Colonne(grille->NumeroColonneAffichee(c + 1)));
            colonne && !colonne->EditableParDefaut())
            colonne->Editable = false;
    if (ATable) {
        // The table sorts on the world's two columns, even where the list marks another one
        // because the chosen column is hidden.
        TrierSurDeuxNiveaux(*ATable, AMonde);
        TEnsembleColonnesLignes visibles;
        // The table is told which columns are visible according to the catalogue, the same source
        // the list was just set from.
        for (CE c : ColonnesElevesVisibles(AMonde.Catalogue()))
            visibles.Inclure(c);
        ATable->SetColElevesVisibles(visibles);
    }
}

TypeColonneEleve TGenreListeEleve::ColonneTriDeNom(const QString& ANom, int32_t ANiveau, bool APresence)
{
    // The name is turned into a column first, then corrected: in the presence display a click on
    // the strip gives ColElevePresents, which becomes ColEleveNbJoursPresent. In the other
    // displays the column is returned as found.
    const CE colonne = ColonneTriEleveDeNom(ANom, ANiveau);
    // The weeks strip sorts by the number of days of presence.
    return APresence && colonne == CE::ColElevePresents ? CE::ColEleveNbJoursPresent : colonne;
}

// ---- the screen

TFicheListeEtudiants::TFicheListeEtudiants(QWidget* AProprietaire, IMondeFicheListeEtudiants& AMonde)
    : TFicheListeRessource(AProprietaire, AMonde)
{
    // The combos use the screen's font in bold. They are created here and filled in
    // ApresInitialisation.
    QFont policeCombos = font();
    policeCombos.setBold(true);
    FComboGenre = new QComboBox(this);
    FComboGenre->setObjectName(QStringLiteral("ComboBoxGenreRessource"));
    FComboGenre->setFont(policeCombos);
    FComboGenre->setMaxVisibleItems(16);
    FComboRessources = new QComboBox(this);
    FComboRessources->setObjectName(QStringLiteral("ComboBoxRessources"));
    FComboRessources->setFont(policeCombos);
    FComboRessources->setMaxVisibleItems(16);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex. Code that changes
    // the index and wants the effect must call the handler itself, as RemplirComboRessources does.
    QObject::connect(FComboGenre, &QComboBox::activated, this, [this](int AIndex) { ComboBoxGenreRessourceChange(AIndex); });
    QObject::connect(FComboRessources, &QComboBox::activated, this, [this](int AIndex) { ComboBoxRessourcesChange(AIndex); });
    // The choice above the list comes before it when tabbing.
    QWidget::setTabOrder(FComboGenre, FComboRessources);
    // Continues the chain from the line above: kind, resource, then list. The two calls must stay
    // in this order.
    QWidget::setTabOrder(FComboRessources, FListe);
}

// Leaves the choice to the world for the next time the screen is made, so the world must outlive
// the screen.
TFicheListeEtudiants::~TFicheListeEtudiants()
{
    TChoixRessourceEleves& choix = Monde().Choix();
    // The combo is at -1 after an extraction command has undone the choice. The last real kind is
    // then kept, while the rank below is stored as -1.
    if (FComboGenre->currentIndex() == 0 || FComboGenre->currentIndex() == 1)
        choix.GenreAffichage = FComboGenre->currentIndex();
    choix.Rang = FComboRessources->currentIndex();
    Monde().MemoriserChoix();
}

// Fills the combos and restores the remembered choice. The rows are not built here:
// ActualiserListe does that afterwards.
void TFicheListeEtudiants::ApresInitialisation()
{
    // While this is set, ComboBoxRessourcesChange applies the choice in the world but neither
    // rebuilds the rows nor refreshes the display. The earlier value comes back on leaving.
    const QScopedValueRollback<bool> initialisation(FSurInitialisation, true);
    Monde().Choix().Ressources.clear();
    FComboGenre->clear();
    FComboGenre->addItem(Txt_(u"SupAffEleveClasses"));
    FComboGenre->addItem(Txt_(u"SupConstGroupes1"));
    // Any remembered kind other than 1 opens on the classes.
    FComboGenre->setCurrentIndex(Monde().Choix().GenreAffichage == 1 ? 1 : 0);
    // Restores the remembered rank instead of starting again on the first entry.
    RemplirComboRessources(true);
    MettreAJourColonnesListe(true);
}

// The column receives the table, the list and the student being typed as they are now, so
// FTableAffichage must already be set.
void TFicheListeEtudiants::AjouterColonne(TypeColonneEleve AGenre, int32_t ALargeur, const QString& AHint, bool AEditable)
{
    AjouterColonneFaite(FairePossede<TInfoColonneOVListeEtudiant>(TParametresColonneListeEtudiant{
        *FTableAffichage, *FListe, Monde(), FEleveSaisi, AGenre, ALargeur, AHint, AEditable, PanelBtnFamille()}));
}

// Makes the columns for the full list or for the presence display. The identity columns and the
// number of days are in both; the weeks strip replaces the remaining ones in the presence display.
// The order of the calls is the order in which the columns are added.
void TFicheListeEtudiants::PoserColonnes(bool AConsultation, bool APresence)
{
    // Editable unless in consultation. Columns given false cannot be edited in either mode, and
    // the two given true, the family and the eye, stay open in consultation; ColonneModifiable
    // still has its say.
    const bool oui = !AConsultation;
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    const QString etudiant = t(u"SupConstEtudiant");
    AjouterColonne(CE::ColEleveCivilite, 42, t(u"EcrListeEleveHintCivilite"), oui);
    AjouterColonne(CE::ColEleveNom, 90, t(u"EcrListeEleveHintNomEleve"), oui);
    AjouterColonne(CE::ColElevePrenom, 90, t(u"EcrListeEleveHintPrenomEleve"), oui);
    AjouterColonne(CE::ColEleveNaissance, 90, t(u"EcrListeEleveDateDeNaissance"), oui);
    AjouterColonne(CE::ColEleveSexe, 90, t(u"EcrListeEleveSexeFM"), oui);
    // The hint is shared with other lists and has a %s where the kind of person goes, here the
    // word for a student.
    AjouterColonne(CE::ColEleveIdentifiant, 140, t(u"SupConstHintListeIdentifiant").replace(QStringLiteral("%s"), etudiant),
                   false);
    AjouterColonne(CE::ColEleveIdentifiantCAS, 140,
                   t(u"SupConstHintListeIdentifiantCAS").replace(QStringLiteral("%s"), etudiant), false);
    AjouterColonne(CE::ColEleveIdentifiantConnexion, 140, t(u"SupConstHintIdentifiantConnexion"), oui);
    if (!APresence) {
        AjouterColonne(CE::ColEleveClasse, 90, t(u"EcrListeEleveClasse2"), oui);
        AjouterColonne(CE::ColEleveTD, 90, t(u"EcrListeEleveTD"), oui);
        AjouterColonne(CE::ColEleveOption, 90, t(u"EcrListeEleveOption"), oui);
        AjouterColonne(CE::ColEleveMajeur, 90, t(u"EcrListeEleveIndiqueMajeur"), false);
        AjouterColonne(CE::ColEleveNoNation, 90, t(u"EcrListeEleveHintNumNationalEleve"), oui);
        AjouterColonne(CE::ColEleveFamille, 92, QString(), true);
        AjouterColonne(CE::ColEleveGroupes, 90, t(u"EcrListeEleveGroupe"), false);
        AjouterColonne(CE::ColEleveEmail, 150, t(u"EcrListeEleveEMail"), oui);
        AjouterColonne(CE::ColEleveMotDePasse, 150, t(u"SupConstMot_de_passe3"), oui);
    }
    AjouterColonne(CE::ColEleveNbJoursPresent, 42, t(u"SupConstNombre_de_jours_de_présence6"), false);
    if (!APresence) {
        AjouterColonne(CE::ColEleveProprietaire, 50, t(u"EcrListeEtudiantHintProprietaire"), oui);
        AjouterColonne(CE::ColEleveProfil, 250, t(u"EcrListeEleveHintProfilUtilisation"), oui);
        AjouterColonne(CE::ColEleveVisible, 42, t(u"EcrListeEleveHintColEleveVisible"), true);
        AjouterColonne(CE::ColElevePubliable, 42, t(u"EcrProfesseurHintColProfPublie"), oui);
        AjouterColonne(CE::ColEleveSMS, 42, t(u"EcrProfesseurHintColProfSMS"), oui);
    } else {
        AjouterColonne(CE::ColElevePresents, 475, t(u"SupConstSemainesDePresenceAnnuelle"), false);
    }
}

// The eye changes in consultation too.
bool TFicheListeEtudiants::ColonneModifiable(const TInfoColonneOVListeEtudiant* AColonne)
{
    if (AColonne && AColonne->Genre() == CE::ColEleveVisible)
        return true;
    // Both are needed: outside consultation, a user without the modification right still cannot
    // edit.
    return !EnConsultation() && Monde().Droit(TypeDroitListeEtudiants::Modification);
}

void TFicheListeEtudiants::SupprimerSelectionConfirmee()
{
    // The right is tested again here, after the confirmation, so the deletion does not depend on
    // the command having been hidden.
    if (!Monde().Droit(TypeDroitListeEtudiants::Suppression))
        return;
    // The numbers are copied before the deletion, because they are needed afterwards to update the
    // rows of students who no longer exist.
    const std::vector<uint32_t> eleves = GetSelection().CopierVersTableau();
    if (eleves.empty())
        return;
    // The rows are updated only if the world reports that it deleted; after a refusal the list
    // stays as it was.
    if (Monde().SupprimerEleves(eleves))
        MettreAJourLignesDe(eleves, true);
}

void TFicheListeEtudiants::PoserSousLeTitre(int32_t ALargeur)
{
    const TDispositionListeEtudiants& D = Disposition;
    const int32_t hautCombos = D.HauteurTitre + D.EcartCombos;
    FComboGenre->setGeometry(0, hautCombos, D.LargeurComboGenre, D.HauteurCombos);
    // Leaves 7 pixels between the two combos.
    const int32_t gaucheRessources = D.LargeurComboGenre + 7;
    // The resource combo takes its normal width or what is left, but not less than 0. With a kind
    // combo of 100 and a screen of 200, it starts at 107 and gets at most 93; with a screen of 90,
    // it gets 0 and not a negative width.
    FComboRessources->setGeometry(gaucheRessources, hautCombos,
                                  std::max(0, std::min(D.LargeurComboRessources, ALargeur - gaucheRessources)),
                                  D.HauteurCombos);
}

void TFicheListeEtudiants::ActualiserListe()
{
    // The combos come first, since a command elsewhere may have changed the choice and the title
    // is made from what they show.
    RestaurerChoixRessource();
    ReconstruireLignes();
}

void TFicheListeEtudiants::DesactiverListe()
{
    // The columns read the table: they go first.
    Possede<TAffichageListeEtudiant> table(std::move(FTableAffichage));
    // The table has already been moved out of the member, so nothing reached during this removal
    // finds it through FTableAffichage, yet it is still alive for the columns.
    FListe->SupprimerColonnes(false);
    table.reset();
}

// ---- the choice of students

void TFicheListeEtudiants::RemplirComboRessources(bool ARestaurer)
{
    TChoixRessourceEleves& choix = Monde().Choix();
    {
        // Covers the filling only: the flag is back to its earlier value at the closing brace, so
        // the call that ends this method does take effect.
        const QScopedValueRollback<bool> remplissage(FRemplissageChoix, true);
        FComboRessources->clear();
        // Emptied together with the combo because the two go in step: Ressources[i] is the entry
        // at index i + 3.
        choix.Ressources.clear();
        const bool groupes = FComboGenre->currentIndex() == 1;
        choix.GenreAffichage = groupes ? 1 : 0;
        // Both kinds begin with three fixed entries, in the same order: all students, those of any
        // group or class, those without one. KPremiereRessourceChoix and the title rely on that
        // number and order.
        if (groupes) {
            FComboRessources->addItem(Txt_(u"SupAffEleveTousLesEleves"));
            FComboRessources->addItem(Txt_(u"SupAffEleveTousLesGroupes"));
            FComboRessources->addItem(Txt_(u"SupAffEleveLesElevesSansGroupes"));
        } else {
            FComboRessources->addItem(Txt_(u"SupAffEleveTousLesEleves"));
            FComboRessources->addItem(Txt_(u"SupAffEleveToutesLesClasses"));
            FComboRessources->addItem(Txt_(u"SupAffEleveLesElevesSansClasses"));
        }
        for (const auto& [ressource, nom] : Monde().RessourcesDuChoix(choix.GenreAffichage)) {
            // The number and the name are added in the same turn of the loop. The first resource
            // is Ressources[0] and combo entry 3.
            choix.Ressources.push_back(ressource);
            FComboRessources->addItem(nom);
        }
    }
    const int32_t rang = ARestaurer ? choix.Rang : 0;
    // A remembered rank may no longer exist. With 5 entries, rank 7 or -1 falls back to 0, that
    // is, to all students.
    FComboRessources->setCurrentIndex(rang >= 0 && rang < FComboRessources->count() ? rang : 0);
    // Called by hand, because setting the index in code does not raise the combo's activated
    // signal. This call also stores the rank finally kept.
    ComboBoxRessourcesChange(FComboRessources->currentIndex());
}

void TFicheListeEtudiants::ComboBoxGenreRessourceChange(int32_t)
{
    // The old rank means nothing in the list of the other kind, so the choice starts again on all
    // students.
    RemplirComboRessources(false);
    // The combo may have been disabled by RestaurerChoixRessource; choosing a kind makes it usable
    // again.
    FComboRessources->setEnabled(true);
}

void TFicheListeEtudiants::ComboBoxRessourcesChange(int32_t AIndex)
{
    // An index set while the combo is being filled or restored is no choice of the user and must
    // not replace the stored one.
    if (FRemplissageChoix)
        return;
    // The rank is stored before the choice is applied, because the world works from its own copy
    // and receives no argument.
    Monde().Choix().Rang = AIndex;
    Monde().MemoriserChoix();
    AppliquerChoixRessource();
    // During initialisation the columns are not settled yet, so the rows and the display are left
    // to the refresh that follows.
    if (!FSurInitialisation) {
        ReconstruireLignes();
        Monde().RafraichirAffichageCourant(false);
    }
}

void TFicheListeEtudiants::AppliquerChoixRessource()
{
    // With no entry selected there is nothing to apply, and the extraction in force is left as it
    // is.
    if (FComboRessources->currentIndex() < 0)
        return;
    Monde().AppliquerChoix();
}

// Brings the combos in line with the world's choice without applying it again: it only shows what
// is already in force.
void TFicheListeEtudiants::RestaurerChoixRessource()
{
    // Read before the combos are touched. A negative rank is the world's sign that the extraction
    // no longer matches an entry.
    const int32_t rang = Monde().Choix().Rang;
    const QScopedValueRollback<bool> remplissage(FRemplissageChoix, true);
    if (rang < 0) {
        // An extraction command made the choice untrue: the user chooses the kind again.
        FComboGenre->setCurrentIndex(-1);
        FComboRessources->setCurrentIndex(-1);
        FComboRessources->setEnabled(false);
        return;
    }
    // A command that chose every student again gives the choice back.
    if (FComboGenre->currentIndex() < 0)
        FComboGenre->setCurrentIndex(Monde().Choix().GenreAffichage == 1 ? 1 : 0);
    FComboRessources->setEnabled(true);
    // A rank beyond the last entry leaves the combo where it is, and the stored rank is not
    // corrected.
    if (rang < FComboRessources->count())
        FComboRessources->setCurrentIndex(rang);
}

// ---- title

QString TFicheListeEtudiants::TitreListe(bool AParFamilles)
{
    QString titre = Txt_(u"EcrListeEleveConstEleves");
    if (Monde().DansOngletEtudiants()) {
        const bool groupes = FComboGenre->currentIndex() == 1;
        const int32_t rang = FComboRessources->currentIndex();
        const TChoixRessourceEleves& choix = Monde().Choix();
        // Entry 4 is Ressources[1] and gives the title with the name of that class or group. The
        // second test protects against a combo that holds more entries than the stored resources.
        if (rang >= KPremiereRessourceChoix && size_t(rang - KPremiereRessourceChoix) < choix.Ressources.size())
            titre = Txt_(groupes ? u"EcrListeEleveConstElevesDuGroupe" : u"EcrListeEleveConstElevesDeLaClasse")
                    + QLatin1Char(' ') + FComboRessources->itemText(rang);
        else if (rang == 1)
            titre = Txt_(groupes ? u"EcrListeEleveTousLesGroupes" : u"EcrListeEleveToutesLesClasses");
        else if (rang == 2)
            titre = Txt_(groupes ? u"EcrListeEleveElevesSansGroupe" : u"EcrListeEleveElevesSansClasse");
    }
    // The date comes from the world and not from the clock, and is written in the French format
    // whatever the settings of the machine.
    titre += QLatin1Char(' ') + Txt_(u"SupConstAu") + QLatin1Char(' ')
             + DateToStr(Monde().Lignes().DateDuJour(), FormatSettingsFrancais());
    // Ends the title on the words that introduce the family, so this part must stay last.
    if (AParFamilles)
        titre += QLatin1Char(' ') + Txt_(u"SupConstOrdonnesPar");
    return titre;
}

} // namespace orv
