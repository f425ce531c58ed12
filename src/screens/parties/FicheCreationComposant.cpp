/*
 * Builds a dialog that creates a numbered batch of resources in one go, either under existing
 * partitions of the chosen promotions (TD mode) or under their option partitions. FCreationTD
 * picks the mode; it and FDiplomesSelectionnes must be set before AvantAffichage runs Preparer,
 * which resets the fields and fills the partition list from FContexte. From then on, list
 * selection feeds FNumerosPartitionsSelectionnees, while the tick boxes and the two pattern fields
 * keep limiting each other so that a prefix plus its pattern fits the permitted width.
 * BtnValiderClick stores the choices, checks the input, calls the resource service once for the
 * whole batch and reports how many were created out of those asked for.
 */
#include "screens/parties/FicheCreationComposant.h"

#include "business/partitions/PartitionRegles.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/Canevas.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "rules/ressources/ClientsMatieres.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"
#include "screens/parties/MondeParties.h"
#include "business/services/ServicesRessources.h"
#include "timetable/base/BaseXiOV.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr int KHauteurBoutonsCreationComposant = 26;

// The widths the patterns may take and what each prefix takes from them.
constexpr int KLongueurCodeParties = 16;
// Serves twice: as the longest code the field accepts once the promotion's code is a prefix, and
// as the length beyond which EditCodeChange disables that box. The two uses must stay equal, or
// ticking the box could cut a code already typed.
constexpr int KLongueurCodeAvecPromotion = 5;
constexpr int KLongueurNomParties = 30;
// The two thresholds below follow from this one. One prefix leaves 30 - 11 = 19 characters, so a
// pattern of 20 admits none; two prefixes leave 30 - 22 = 8, so a pattern of 9 admits only one.
// Change these constants together.
constexpr int KLongueurPrefixeNom = 11;
// From this length of the name pattern no name prefix fits any more.
constexpr int KLongueurNomSansPrefixe = 20;
// A name pattern longer than this leaves room for one name prefix only.
constexpr int KLongueurNomAvecDeuxPrefixes = 8;
// The promotion's and the partition's names are cut to this length in the generated names.
constexpr int32_t KTaillePrefixeNomParties = 10;
constexpr int32_t KLargeurColonnePartitions = 154;
constexpr int32_t KHauteurLignePartitions = 19;

// Cuts trailing characters with a code below 33, that is spaces, tabs and other control
// characters; leading and inner blanks stay, as does a non-breaking space (160). A text made only
// of such blanks comes back empty, which EditerPartition treats as no input.
QString SansBlancsFinaux(QString ATexte)
{
    while (!ATexte.isEmpty() && ATexte.back().unicode() < 33)
        ATexte.chop(1);
    return ATexte;
}

} // namespace

TFicheCreationComposant::TFicheCreationComposant(IMondeParties& AMonde, QWidget* AParent)
    : TFicheValidee(AParent, QStringLiteral("Création automatique d'Options ou TD")), FMonde(AMonde),
      FContexte(AMonde)
{
    SetIdentifiantAide(QStringLiteral("MFicheCreationTD"));

    // release() gives up ownership here because Qt takes it over: a widget is deleted by its
    // parent, and a layout by the widget or the layout it is added to. An object created without a
    // parent must therefore be added somewhere, as corps is on the next lines.
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    auto* corps = FairePossede<QHBoxLayout>().release();
    colonne->addLayout(corps);

    PanelListe = FairePossede<QWidget>(Client()).release();
    PanelListe->setObjectName(QStringLiteral("PanelListe"));
    auto* colonneListe = FairePossede<QVBoxLayout>(PanelListe).release();
    colonneListe->setContentsMargins(0, 0, 0, 0);
    Label4 = FairePossede<QLabel>(Txt_(u"EcrCrComPartitionEnTD"), PanelListe).release();
    ListeChoixPartition = FairePossede<TSXSkinListe>(PanelListe).release();
    ListeChoixPartition->setObjectName(QStringLiteral("ListeChoixPartition"));
    ListeChoixPartition->setMinimumSize(KLargeurColonnePartitions + 24, 160);
    colonneListe->addWidget(Label4);
    colonneListe->addWidget(ListeChoixPartition, 1);
    corps->addWidget(PanelListe);

    GroupBox1 = FairePossede<QWidget>(Client()).release();
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grille = FairePossede<QVBoxLayout>(GroupBox1).release();
    TitreGroupBox = FairePossede<QLabel>(GroupBox1).release();
    TitreGroupBox->setObjectName(QStringLiteral("TitreGroupBox1"));
    grille->addWidget(TitreGroupBox);
    // Creates the label, stores it in the member passed by reference and appends label and field
    // as one row. Rows appear in the order of the calls, so the calls are interleaved with the
    // direct additions to grille.
    const auto ligne = [&](QLabel*& ALabel, const QString& ATexte, QWidget* AChamp) {
        auto* l = FairePossede<QHBoxLayout>().release();
        ALabel = FairePossede<QLabel>(ATexte, GroupBox1).release();
        l->addWidget(ALabel);
        l->addWidget(AChamp, 1);
        grille->addLayout(l);
    };
    EditCode = FairePossede<TSXbsSkinEdit>(GroupBox1).release();
    EditCode->setObjectName(QStringLiteral("EditCode"));
    ligne(LabelCode, Txt_(u"SupConstCode1") + QStringLiteral(" :"), EditCode);
    EditNom = FairePossede<TSXbsSkinEdit>(GroupBox1).release();
    EditNom->setObjectName(QStringLiteral("EditNom"));
    ligne(LabelNom, Txt_(u"EcrCrComNom") + QStringLiteral(" :"), EditNom);
    lblPrefixePar = FairePossede<QLabel>(GroupBox1).release();
    grille->addWidget(lblPrefixePar);
    // One handler serves the three boxes because the permitted lengths depend on their
    // combination, not on the box clicked. Their captions are given later, by Preparer.
    for (TSXSkinCheckBox** c : {&cbChCodePromotion, &cbChNomPromotion, &cbChNomPartition}) {
        *c = FairePossede<TSXSkinCheckBox>(GroupBox1).release();
        (*c)->OnClick = [this](TSXCustomCBRB&) { cbChCompositionNomTDClick(); };
        grille->addWidget(*c);
    }
    EditNombre = FairePossede<TSXbsSkinEdit>(GroupBox1).release();
    EditNombre->setObjectName(QStringLiteral("EditNombre"));
    // Two characters cap the number at 99, so neither EditNombreExit nor BtnValiderClick tests an
    // upper bound.
    EditNombre->setMaxLength(2);
    ligne(LabelNombre, Txt_(u"EcrCrComNombre"), EditNombre);
    CheckBoxHorsEnseignement = FairePossede<TSXSkinCheckBox>(GroupBox1).release();
    CheckBoxHorsEnseignement->SetCaption(Txt_(u"EcrCrComMessage3"));
    CheckBoxHorsEnseignement2 = FairePossede<QLabel>(Txt_(u"EcrCrComMessage6"), GroupBox1).release();
    CheckBoxHorsEnseignement2->setWordWrap(true);
    grille->addWidget(CheckBoxHorsEnseignement);
    grille->addWidget(CheckBoxHorsEnseignement2);
    grille->addStretch();
    corps->addWidget(GroupBox1, 1);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(Txt_(u"SupConstFermer"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { Fermer(false); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(Txt_(u"EcrCrComLancer"));
    // The dialog closes as accepted only when BtnValiderClick returns true; a refused entry
    // returns false and keeps it open.
    BtnValider->OnClick = [this] {
        if (BtnValiderClick())
            Fermer(true);
    };
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);

    QObject::connect(EditCode, &QLineEdit::textChanged, EditCode, [this] { EditCodeChange(); });
    QObject::connect(EditNom, &QLineEdit::textChanged, EditNom, [this] { EditNomChange(); });
    // editingFinished comes on Return or on loss of focus, not at each keystroke, so the number
    // may be empty for a moment while it is being retyped.
    QObject::connect(EditNombre, &QLineEdit::editingFinished, EditNombre, [this] { EditNombreExit(); });

    ListeChoixPartition->SurSelection = [this](TSXSkinListe*) { MettreAJourSelection(); };
}

// The number lets go of the dialog first: a dialog closed while the number has the focus would
// otherwise check it on leaving it once the dialog is already half gone.
TFicheCreationComposant::~TFicheCreationComposant()
{
    QObject::disconnect(EditNombre, &QLineEdit::editingFinished, EditNombre, nullptr);
}

// ---- showing

void TFicheCreationComposant::Preparer()
{
    // Must come before RemplirTablePartitions further down, which builds the table for the
    // promotions given here.
    FContexte.FixerPromotions(FDiplomesSelectionnes);

    CheckBoxHorsEnseignement->InitialiserChecked(false);
    CheckBoxHorsEnseignement->setVisible(FCreationTD);
    CheckBoxHorsEnseignement2->setVisible(FCreationTD);

    // The full widths are restored before the texts are set: a shorter limit left by
    // cbChCompositionNomTDClick from an earlier showing would otherwise truncate the default name.
    EditCode->setMaxLength(KLongueurCodeParties);
    EditCode->clear();
    EditNom->setMaxLength(KLongueurNomParties);
    EditNom->setText(Txt_(FCreationTD ? u"EcrCrComRadicalTD" : u"EcrCrComRadicalOptions") + QStringLiteral("##"));

    cbChCodePromotion->SetCaption(Txt_(u"EcrCrComChoixCodePromotion"));
    cbChNomPromotion->SetCaption(Txt_(u"EcrCrComChoixNomPromotion"));
    cbChNomPartition->SetCaption(Txt_(u"EcrCrComChoixNomPartition"));
    lblPrefixePar->setText(Txt_(u"EcrCrComPrefixePar"));

    // The choices are kept separately for each mode, and BtnValiderClick writes them back with the
    // same flag. The partition box is forced off in options mode, where it is hidden and the user
    // could not untick it.
    const TypeParametresCreationAutoTDOpt choix = FMonde.ParametresCreationAuto(FCreationTD);
    cbChCodePromotion->InitialiserChecked(choix.Contient(TypeParametreCreationAutoTDOpt::PrefixeParCodePromo));
    cbChNomPromotion->InitialiserChecked(choix.Contient(TypeParametreCreationAutoTDOpt::PrefixeParNomPromo));
    cbChNomPartition->InitialiserChecked(FCreationTD
                                         && choix.Contient(TypeParametreCreationAutoTDOpt::PrefixeParNomPartition));
    if (FCreationTD)
        CheckBoxHorsEnseignement->InitialiserChecked(choix.Contient(TypeParametreCreationAutoTDOpt::HorsDecomptesHoraires));

    // Several promotions show their count, a single one its name. With none, or when the single
    // one can no longer be read from the base, the title carries no prefix.
    QString titre;
    if (FDiplomesSelectionnes.size() > 1) {
        titre = QString::number(FDiplomesSelectionnes.size()) + QLatin1Char(' ') + Txt_(u"SupConstDiplomes1")
                + QStringLiteral(" - ");
    } else if (FDiplomesSelectionnes.size() == 1) {
        TypeRessource promotion;
        if (FMonde.Base().XiRessource()->TryGet(FDiplomesSelectionnes.front(), promotion))
            titre = promotion.Nom + QStringLiteral(" - ");
    }
    // The button captions differ by mode and must be in place before the widths are taken from
    // them below.
    if (FCreationTD) {
        SetCaption(titre + Txt_(u"EcrCrComTitreFenetre"));
        SetIdentifiantAide(QStringLiteral("MFicheCreationTD"));
        TitreGroupBox->setText(Txt_(u"EcrCrComDefinitionParties"));
        BtnValider->SetCaption(Txt_(u"EcrCrComLancer"));
    } else {
        SetCaption(titre + Txt_(u"EcrCrComTitreFenetreOption"));
        SetIdentifiantAide(QStringLiteral("MFicheCreationOption"));
        TitreGroupBox->setText(Txt_(u"EcrCrComDefinitionPartiesOptions"));
        BtnValider->SetCaption(Txt_(u"EcrCrComLancerOption"));
    }
    // Laid out with no size of their own, skinned buttons get no room: each takes its caption's.
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(b->LargeurDuBouton(), KHauteurBoutonsCreationComposant);
    cbChNomPartition->setVisible(FCreationTD);
    PanelListe->setVisible(FCreationTD);

    EditNombre->setText(QStringLiteral("1"));
    FContexte.RemplirTablePartitions();
    DefinirColonnes();
    RemplirListe();
    if (FCreationTD)
        for (const uint32_t l : FLignesaSelectionner)
            if (l >= 1 && l <= FContexte.TablePartitions().size())
                ListeChoixPartition->AjouterSelection(l);
    // Setting the name above already ran EditNomChange, but with the boxes in their former state,
    // so everything is worked out again here. The box handler goes first because it sets the
    // maximum lengths, which can shorten the texts that the two following calls measure.
    cbChCompositionNomTDClick();
    EditCodeChange();
    EditNomChange();
    MettreAJourSelection();
}

// The size is adjusted after Preparer because the mode hides or shows the list and several boxes,
// which changes the room needed.
void TFicheCreationComposant::AvantAffichage()
{
    Preparer();
    adjustSize();
}

void TFicheCreationComposant::ApresAffichage()
{
    FMonde.RafraichirAffichageCourant(false);
}

// ---- the partition list (TD mode)

void TFicheCreationComposant::DefinirColonnes()
{
    // Preparer calls this at each showing, so the existing columns are removed first; without
    // that, every new showing would add another one.
    TOzMStringList* grille = ListeChoixPartition->Liste();
    (void)ListeChoixPartition->SupprimerColonnes(false);
    grille->SetOzMOptions(AvecMultiSelec | AvecModification | AvecCreation);
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"SupConstNouveau1");
    ListeChoixPartition->SetDefaultRowHeight(KHauteurLignePartitions);
    auto colonne = grille->CreerColonne(QStringLiteral("1"), KLargeurColonnePartitions);
    colonne->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        // Grid rows count the fixed row, table indexes do not: with one fixed row, grid row 3 is
        // index 2. The bounds are tested because a row may be drawn that has no entry in the
        // table.
        const int32_t ligne = ARow - L->FixedRows();
        if (!canevas || ligne < 0 || ligne >= int32_t(FContexte.TablePartitions().size()))
            return;
        const QString nom = FContexte.TablePartitions()[size_t(ligne)].ValeurTri;
        canevas->RemplirRectangle(ARect);
        // Bold marks a partition name found in all the chosen promotions. The canvas is shared
        // between cells, so bold is switched off again after drawing, or it would spill over to
        // the next ones.
        canevas->Police.setBold(FContexte.PartitionDansToutesLesPromotions(nom));
        canevas->DessinerTexte(ARect.adjusted(2, 0, -2, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, nom);
        canevas->Police.setBold(false);
    };
    colonne->ProcedureEdition = [this](TOzMStringList*, int32_t, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                       bool& AContinuer) { EditerPartition(ARow, AToucheFinale, AContinuer); };
    ListeChoixPartition->AjouterColonne(std::move(colonne));
    grille->DefinirOrdreCreation(1, 1);
    ListeChoixPartition->SetFixedRows(1);
}

// The selection is dropped before the rows change, since it is held as line numbers that would
// point to other names afterwards. Callers that want to keep it must add it back. In options mode
// the list is left with no rows.
void TFicheCreationComposant::RemplirListe()
{
    ListeChoixPartition->DeselectionnerLignes();
    ListeChoixPartition->InitialiserNombreLignes(FCreationTD ? int32_t(FContexte.TablePartitions().size()) : 0, 2);
}

// Both the index asked of the list and the line numbers it gives start at 1, so line l matches
// entry l - 1 of TablePartitions().
std::vector<uint32_t> TFicheCreationComposant::LignesSelectionnees() const
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= ListeChoixPartition->NombreLignesSelectionnees(); ++i)
        lignes.push_back(ListeChoixPartition->LigneSelectionnee(i));
    return lignes;
}

// Turns the selected lines into partition numbers and sets the title and the launch button to
// match. Options mode needs no selection, so the button is simply enabled; in TD mode at least one
// line is required.
void TFicheCreationComposant::MettreAJourSelection()
{
    if (!FCreationTD) {
        BtnValider->setEnabled(true);
        return;
    }
    TitreGroupBox->setText(Txt_(u"EcrCrComDefinitionParties"));
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    // Remembered so that the next Preparer can select the same lines again.
    FLignesaSelectionner = lignes;
    if (lignes.empty()) {
        BtnValider->setEnabled(false);
        return;
    }
    TEMPLATE_ENSEMBLE<uint32_t> partitions;
    QString premiere;
    // A line stands for a name, not for one partition: if two promotions each have a partition
    // with that name, a single selected line yields two numbers. They are gathered in a set, then
    // copied to the array that BtnValiderClick uses.
    for (const uint32_t l : lignes) {
        if (l < 1 || l > FContexte.TablePartitions().size())
            continue;
        const QString nom = FContexte.TablePartitions()[l - 1].ValeurTri;
        if (premiere.isEmpty())
            premiere = nom;
        for (const uint32_t p : FContexte.PartitionsDeNom(nom))
            partitions.Ajouter(p);
    }
    FNumerosPartitionsSelectionnees = partitions.CopierVersTableau();
    if (lignes.size() == 1)
        TitreGroupBox->setText(premiere + QStringLiteral(" - ") + Txt_(u"EcrCrComDefinitionParties"));
    else
        TitreGroupBox->setText(TxtFormat_(u"EcrCrComDefinitionPartiesSurMultiSelection", {int32_t(lignes.size())}));
    BtnValider->setEnabled(true);
}

// Called by the grid both to create a partition, when the row lies within the fixed rows, and to
// rename the one on an ordinary row. The database is changed first, then the table and the list
// are rebuilt from it.
void TFicheCreationComposant::EditerPartition(int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer)
{
    AContinuer = false;
    TOzMStringList* grille = ListeChoixPartition->Liste();
    const bool creation = ARow < grille->FixedRows();
    const int32_t ligne = ARow - grille->FixedRows();
    if (!creation && (ligne < 0 || ligne >= int32_t(FContexte.TablePartitions().size())))
        return;
    const QString ancien = creation ? QString() : FContexte.TablePartitions()[size_t(ligne)].ValeurTri;
    QString nom = ancien;
    // Escape ends the input, not the dialog.
    BtnAnnuler->SetCancel(false);
    const bool valide = FMonde.SaisirTexte(grille, 0, ARow, KLongueurNomParties, AToucheFinale, nom);
    BtnAnnuler->SetCancel(true);
    // Nothing is written when the input is abandoned; the grid is told to carry on only if a key
    // ended it.
    if (!valide) {
        AContinuer = AToucheFinale != TypeToucheDeValidation::tvAucune;
        return;
    }
    // Blanks are trimmed before the comparison, so adding a space at the end of the old name does
    // not count as a renaming.
    nom = SansBlancsFinaux(nom);
    if (nom.isEmpty() || nom == ancien)
        return;
    // The numbers differ in kind: promotions when creating, partitions when renaming. That is why
    // the renaming branch below converts them to class numbers before its call.
    const std::vector<uint32_t> cibles = creation ? FDiplomesSelectionnes : FContexte.PartitionsDeNom(ancien);
    if (cibles.empty()) {
        FMonde.Bip();
        FMonde.Message(Txt_(u"SupConstLe_diplôme_nexiste_plus5"), QString());
        return;
    }
    bool reussi = false;
    if (creation) {
        const TStatut statut = CreerPartitionPourClasses(FMonde.Base(), nom, cibles);
        reussi = true;
        // One promotion without the name is enough to fail. A promotion that already had it counts
        // as a success, since only presence is tested.
        for (const uint32_t p : cibles)
            if (TPartition::NumeroPartitionDeClasseEtNom(FMonde.Base(), p, nom) == 0)
                reussi = false;
        (void)statut; // the partitions present afterwards tell what the promotions have
    } else {
        std::vector<uint32_t> classes;
        for (const uint32_t p : cibles)
            classes.push_back(FMonde.Base().XiPartition()->Get(p).NumeroClasse);
        reussi = bool(RenommerPartitionPourClasses(FMonde.Base(), classes, ancien, nom));
    }
    if (!reussi) {
        FMonde.Bip();
        FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString());
        return;
    }
    // The list is rebuilt; the lines chosen stay chosen by their names.
    std::vector<QString> choisis;
    // Names are collected before RemplirTablePartitions because a new or renamed entry can shift
    // the line numbers. The renamed line is noted under its new name, otherwise it would not be
    // found again and would lose its selection.
    for (const uint32_t l : LignesSelectionnees())
        if (l >= 1 && l <= FContexte.TablePartitions().size())
            choisis.push_back(FContexte.TablePartitions()[l - 1].ValeurTri == ancien && !creation
                                  ? nom
                                  : FContexte.TablePartitions()[l - 1].ValeurTri);
    FContexte.RemplirTablePartitions();
    RemplirListe();
    for (size_t i = 0; i < FContexte.TablePartitions().size(); ++i)
        for (const QString& c : choisis)
            if (CompareTextFr(c, FContexte.TablePartitions()[i].ValeurTri) == 0)
                ListeChoixPartition->AjouterSelection(uint32_t(i + 1));
    // Needed even if the same names stay chosen: the partition numbers and the title still date
    // from before the change.
    MettreAJourSelection();
}

// ---- the patterns

void TFicheCreationComposant::EditCodeChange()
{
    // A code longer than 5 characters disables the box, because ticking it would bring the field
    // down to 5 and cut the text. A code of 5 leaves it available, one of 6 does not.
    cbChCodePromotion->setEnabled(EditCode->text().size() <= KLongueurCodeAvecPromotion);
}

void TFicheCreationComposant::EditNomChange()
{
    // With a pattern of 12 characters, one prefix gives 12 + 11 = 23 and fits, but two give 34 and
    // exceed 30: whichever box is ticked stays available and the other is disabled. Up to 8
    // characters both are open, from 20 neither is.
    const qsizetype n = EditNom->text().size();
    if (n >= KLongueurNomSansPrefixe) {
        cbChNomPromotion->setEnabled(false);
        cbChNomPartition->setEnabled(false);
    } else if (cbChNomPartition->Checked() && n > KLongueurNomAvecDeuxPrefixes) {
        cbChNomPromotion->setEnabled(false);
        cbChNomPartition->setEnabled(true);
    } else if (cbChNomPromotion->Checked() && n > KLongueurNomAvecDeuxPrefixes) {
        cbChNomPromotion->setEnabled(true);
        cbChNomPartition->setEnabled(false);
    } else {
        cbChNomPromotion->setEnabled(true);
        cbChNomPartition->setEnabled(true);
    }
}

// The counterpart of EditNomChange: there the text length limits the boxes, here the boxes limit
// the text length. Both must rest on the same widths.
void TFicheCreationComposant::cbChCompositionNomTDClick()
{
    EditCode->setMaxLength(cbChCodePromotion->Checked() ? KLongueurCodeAvecPromotion : KLongueurCodeParties);
    const bool promotion = cbChNomPromotion->Checked();
    const bool partition = FCreationTD && cbChNomPartition->Checked();
    const int maximum = KLongueurNomParties - (promotion ? KLongueurPrefixeNom : 0) - (partition ? KLongueurPrefixeNom : 0);
    EditNom->setMaxLength(maximum);
    // Tells whether a second prefix would still fit. With one box ticked, maximum is 19, so the
    // other box is available up to 19 - 11 = 8 characters, the same threshold as in EditNomChange.
    const bool placeAutre = EditNom->text().size() <= maximum - KLongueurPrefixeNom;
    if (promotion && !partition)
        cbChNomPartition->setEnabled(placeAutre);
    else if (partition && !promotion)
        cbChNomPromotion->setEnabled(placeAutre);
}

void TFicheCreationComposant::EditNombreExit()
{
    // An empty field quietly becomes 1, while a text that is not a whole number is reported first
    // and then replaced by 1.
    const QString texte = EditNombre->text().trimmed();
    if (texte.isEmpty()) {
        EditNombre->setText(QStringLiteral("1"));
        return;
    }
    bool ok = false;
    (void)texte.toInt(&ok);
    if (!ok) {
        FMonde.Message(Txt_(u"EcrCrComNBPartiesErrone"), QString());
        EditNombre->setText(QStringLiteral("1"));
    }
}

// ---- the launch

bool TFicheCreationComposant::BtnValiderClick()
{
    TypeParametresCreationAutoTDOpt choix;
    const auto noter = [&](bool ACoche, TypeParametreCreationAutoTDOpt AValeur) {
        if (ACoche)
            choix.Inclure(AValeur);
    };
    noter(cbChCodePromotion->Checked(), TypeParametreCreationAutoTDOpt::PrefixeParCodePromo);
    noter(cbChNomPromotion->Checked(), TypeParametreCreationAutoTDOpt::PrefixeParNomPromo);
    if (FCreationTD) {
        noter(cbChNomPartition->Checked(), TypeParametreCreationAutoTDOpt::PrefixeParNomPartition);
        noter(CheckBoxHorsEnseignement->Checked(), TypeParametreCreationAutoTDOpt::HorsDecomptesHoraires);
    }
    // Stored before the checks, so the ticked choices are remembered even when the name or the
    // number is then refused.
    FMonde.DefinirParametresCreationAuto(FCreationTD, choix);

    // A refused pattern or number leaves the dialog open on what was typed, to be corrected.
    if (EditNom->text().isEmpty()) {
        FMonde.Message(Txt_(u"EcrCrComNomPartiesErrone"), QString());
        return false;
    }
    bool ok = false;
    // Converted again here, independently of EditNombreExit, since this is the value actually
    // sent. An empty field fails the conversion and is refused rather than replaced by 1.
    const int32_t nombre = EditNombre->text().trimmed().toInt(&ok);
    if (!ok) {
        FMonde.Message(Txt_(u"EcrCrComNBPartiesErrone"), QString());
        return false;
    }

    // The number applies to each target, so these partitions multiply the batch. In TD mode they
    // come from the last MettreAJourSelection, which keeps the button disabled while no line is
    // selected; in options mode they are looked up now.
    std::vector<uint32_t> cibles;
    if (FCreationTD) {
        cibles = FNumerosPartitionsSelectionnees;
    } else {
        cibles = FContexte.PartitionsOptionsDesPromotions();
    }

    TTableauNumeros crees;
    TStatut statut = TStatut::Succes();
    // statut and crees are filled by reference inside the nested calls and read once the wait is
    // over. StatutDeAppel turns an exception from the service into a status, so that a failure is
    // reported below instead of leaving this method.
    FMonde.ExecuterSousAttente(Txt_(u"SupConstTraitement_en_cours_...7"), [&] {
        statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
            (void)DonnerServiceRessource(FMonde.Base().ListeProxies())
                ->CreationAutomatiqueTDOptions(cbChCodePromotion->Checked(), cbChNomPromotion->Checked(),
                                               FCreationTD && cbChNomPartition->Checked(),
                                               FCreationTD && CheckBoxHorsEnseignement->Checked(), EditCode->text(),
                                               EditNom->text(), uint32_t(std::max(0, nombre)), cibles, FCreationTD,
                                               KTaillePrefixeNomParties,
                                               TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces, crees);
            return TStatut::Succes();
        });
    });
    // A call that raised created nothing as far as the dialog knows; its reason follows the count.
    if (!statut)
        crees.clear();
    for (const uint32_t n : crees)
        FMonde.MarquerRessourceExtraite(n);
    FNombreCrees = int32_t(crees.size());
    // For 3 parts on 2 partitions, 6 are asked for; if 4 numbers came back, the report shows 4 and
    // 6. As the service is told to continue past errors, this gap can be the only sign of a
    // partial result. A negative number counts as zero, here as in the call.
    const int32_t demandes = std::max(0, nombre) * int32_t(cibles.size());
    QString bilan = TxtFormat_(FCreationTD ? u"EcrCrComResultatCreationTD" : u"EcrCrComResultatCreationOpt",
                               {FNombreCrees, demandes});
    if (!statut)
        bilan += QLatin1Char('\n') + statut.Message();
    FMonde.Message(bilan, QString());
    FMonde.AppliquerTriClasses();
    // True even after a failed call: the reason has been shown in the report, and only a refused
    // name or number keeps the dialog open.
    return true;
}

} // namespace orv
