/*
 * Runs the course list's print dialog, from its option controls to the rows handed to the report.
 * The constructor builds the controls, ReglagesLus later fills FOptions from the stored settings
 * and copies it to the controls, and from then on the click handlers keep FOptions up to date. For
 * a print, RemplirLignes takes the courses of the data choice, filters them by state, lays them
 * out as the course list does and turns that layout into print rows. The columns currently printed
 * decide which values are computed and whether the room capacity sign is offered.
 */
#include "screens/impression/listecours/FicheImpCoursListe.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cours/Cours.h"
#include "editing/etatscours/ChoixEtatsCours.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/TrisImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/impression/listecours/ChoixCoursImprimes.h"
#include "screens/impression/listecours/CoursDuChoixDonnees.h"
#include "screens/impression/listecours/GestionnaireColonnesCours.h"
#include "screens/impression/listecours/ImprimableCoursListe.h"
#include "screens/impression/listecours/LignesListeCours.h"
#include "screens/impression/listecours/MondeImpressionCours.h"
#include "screens/impression/listecours/SourceLignesCoursAffichage.h"
#include "timetable/base/BaseXiOV.h"
#include "rules/ressources/ParametresUtilisateurClient.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

using C = TypeColonneCours;
using TDC = TypeChoixDonneesImp;
// Used both to open the dialog and to look up the sort levels in RemplirLignes; the two must name
// the same list, or the rows would be sorted by another list's settings.
constexpr TypeEnumereListe KListeCours = TypeEnumereListe::ListeImpressionCours;

constexpr int KHauteurFicheCours = 765;

// A value outside the cases gives an empty text. The switch has no default, so a compiler that
// warns about unhandled enumerators will point here when a state is added.
QString LibelleEtat(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec: return TxtOuDefaut(u"SupConstEn_échec3", QStringLiteral("En échec"));
    case TypeEtatCours::Impose:
        return TxtOuDefaut(u"SupAffSelectionEtatsCoursALaMemePlace", QStringLiteral("à la même place"));
    case TypeEtatCours::Pose: return TxtOuDefaut(u"SupAffSelectionEtatsCoursPlace", QStringLiteral("place"));
    case TypeEtatCours::APoser: return TxtOuDefaut(u"SupConstNon_placé3", QStringLiteral("non placé"));
    case TypeEtatCours::NonPlacable: return TxtOuDefaut(u"SupConstNon_plaçable3", QStringLiteral("Non plaçable"));
    }
    return {};
}

} // namespace

TFicheImpCoursListe::TFicheImpCoursListe(IMondeImpressionCours& AMonde, QWidget* AProprietaire)
    : TFicheImpListeDeCours(AMonde,
                            {QStringLiteral("FicheImpCoursListe"),
                             TxtOuDefaut(u"EcrImpCoursListeTitreFenetre", QStringLiteral("Impression de la liste des cours")),
                             KListeCours, 2, false, KHauteurFicheCours},
                            AProprietaire)
{
    // The options tab holds the dialog's own options.
    QRVCLImprimante1->SetOptions_Affichage(true);
    // Must come before AffectationOptions, which is given PanelGroupBox: that pointer is null
    // until CreerOptions has run.
    CreerOptions();
    QRVCLImprimante1->AffectationOptions(PanelGroupBox, TAlign::alTop);
    // Set as a replaceable function so that the click handler doesn't depend on the real form; a
    // caller may assign another one after construction.
    ChoisirEtats = [this](TOptionsImpCoursListe::TypeEtats& AEtats) { return ChoisirEtatsCours(AEtats, this); };

    DecompterCours();
}

// Defined here, where the includes complete the types that the header only forward-declares.
TFicheImpCoursListe::~TFicheImpCoursListe() = default;

// Builds the option controls, then their texts, then their handlers. Positions are relative to the
// parent given to Controle: the two group boxes fill the panel's 500 pixels as 245, a gap of 5,
// and 250.
void TFicheImpCoursListe::CreerOptions()
{
    PanelGroupBox = Controle<QWidget>(this, "PanelGroupBox", QRect(0, 0, 500, 150));
    GroupBoxDetaillerCours = Controle<TSXSkinGroupBox>(PanelGroupBox, "GroupBoxDetaillerCours", QRect(0, 0, 245, 62));
    CheckBoxCoursParPeriode = Controle<TSXSkinCheckBox>(GroupBoxDetaillerCours, "CheckBoxCoursParPeriode", QRect(10, 18, 230, 18));
    CheckBoxCoursParSeance = Controle<TSXSkinCheckBox>(GroupBoxDetaillerCours, "CheckBoxCoursParSeance", QRect(10, 38, 230, 18));
    GroupBoxContenuCours = Controle<TSXSkinGroupBox>(PanelGroupBox, "GroupBoxContenuCours", QRect(250, 0, 250, 90));
    CheckBoxRedondance = Controle<TSXSkinCheckBox>(GroupBoxContenuCours, "CheckBoxRedondance", QRect(10, 18, 235, 18));
    LabelTexteEtatsCours = Controle<TSXLabel>(GroupBoxContenuCours, "LabelTexteEtatsCours", QRect(10, 38, 140, 18));
    PanelChoixEtats = Controle<TSXLabel>(GroupBoxContenuCours, "PanelChoixEtats", QRect(150, 38, 40, 18));
    BoutonChoixEtat = Controle<TSXFlatBoutonImage>(GroupBoxContenuCours, "BoutonChoixEtat", QRect(195, 38, 22, 18));
    BoutonChoixEtat->SetCaption(QStringLiteral("..."));
    PanelImageEtats = Controle<QWidget>(GroupBoxContenuCours, "PanelImageEtats", QRect(10, 58, 100, 28));
    PanelSigneCapacite = Controle<QWidget>(PanelGroupBox, "PanelSigneCapacite", QRect(0, 94, 500, 22));
    LabelSalle = Controle<TSXLabel>(PanelSigneCapacite, "LabelSalle", QRect(10, 2, 50, 18));
    CheckBoxImprimerSigneCapacite =
        Controle<TSXSkinCheckBox>(PanelSigneCapacite, "CheckBoxImprimerSigneCapacite", QRect(60, 2, 130, 18));
    LabelSigneCapacite = Controle<TSXLabel>(PanelSigneCapacite, "LabelSigneCapacite", QRect(190, 2, 20, 18));
    LabelCapaciteInsuffisante = Controle<TSXLabel>(PanelSigneCapacite, "LabelCapaciteInsuffisante", QRect(212, 2, 288, 18));
    // The capacity strip ends at 94 + 22 = 116, so 118 leaves 2 pixels below it. The height is
    // settled here, before the constructor hands the panel over to be placed at the top.
    PanelGroupBox->resize(500, 118);

    GroupBoxDetaillerCours->SetCaption(
        EntreBlancs(TxtOuDefaut(u"EcrImpCoursListeGBDetaillerCours", QStringLiteral("Détailler les cours"))));
    CheckBoxCoursParPeriode->SetCaption(
        TxtOuDefaut(u"EcrImpCoursListeDetailCoursParPeriode", QStringLiteral("par période")));
    CheckBoxCoursParSeance->SetCaption(TxtOuDefaut(u"EcrImpCoursListeDetailCoursParSeanceEnseignement",
                                                   QStringLiteral("par séance d'enseignement")));
    GroupBoxContenuCours->SetCaption(
        EntreBlancs(TxtOuDefaut(u"EcrImpCoursListeCoursAImprimer", QStringLiteral("Cours à imprimer"))));
    CheckBoxRedondance->SetCaption(
        TxtOuDefaut(u"EcrImpCoursListeRepeterInfosRedondantes", QStringLiteral("Répéter les informations redondantes")));
    LabelSalle->setText(TxtOuDefaut(u"EcrImpCoursListeSalle", QStringLiteral("Salle : ")));
    CheckBoxImprimerSigneCapacite->SetCaption(
        TxtOuDefaut(u"EcrImpCoursListeImprimerSigne", QStringLiteral("Imprimer le signe ")));
    LabelSigneCapacite->setText(QStringLiteral("\"<\""));
    LabelCapaciteInsuffisante->setText(TxtOuDefaut(u"EcrImpCoursListeCapaciteInsuffisante",
                                                   QStringLiteral("indiquant que la capacité de la salle est insuffisante")));
    LabelTexteEtatsCours->setText(
        TxtOuDefaut(u"EcrImpCoursListeEtatsCours", QStringLiteral("Etats des cours imprimés :")));

    // The two details exclude one another, and the rule is kept by the setters of FOptions, not by
    // the boxes. With the session detail on, ticking the period turns the session option off, and
    // the other box is then redrawn from FOptions. That is done without a click, so that its own
    // handler doesn't run in turn and write the options a second time.
    CheckBoxCoursParPeriode->OnClick = [this](TSXCustomCBRB& ACase) {
        FOptions.SetAvecCoursParPeriode(ACase.Checked());
        CocherCaseSansClic(*CheckBoxCoursParSeance, FOptions.AvecCoursParSeance);
    };
    CheckBoxCoursParSeance->OnClick = [this](TSXCustomCBRB& ACase) {
        FOptions.SetAvecCoursParSeance(ACase.Checked());
        CocherCaseSansClic(*CheckBoxCoursParPeriode, FOptions.AvecCoursParPeriode);
    };
    CheckBoxRedondance->OnClick = [this](TSXCustomCBRB& ACase) { FOptions.AvecRedondance = ACase.Checked(); };
    CheckBoxImprimerSigneCapacite->OnClick = [this](TSXCustomCBRB& ACase) { FOptions.AvecSigneCapacite = ACase.Checked(); };
    BoutonChoixEtat->OnClick = [this] { ButtonChoixEtatClick(); };
}

IPtr<TGestionnaireColonnes> TFicheImpCoursListe::CreerGestionnaire()
{
    auto gestionnaire = CreerPartage<TGestionnaireColonnesCours>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                                 SXSkinListeParametrable, FMonde.DroitsColonnes());
    // Keeps the capacity sign's controls in step with the room column while the user changes the
    // columns; ReglagesLus sets their first state.
    gestionnaire->SurColonnesChangees = [this] { ActualiserSigneCapacite(); };
    return gestionnaire;
}

QString TFicheImpCoursListe::TitrePage() const
{
    return TxtOuDefaut(u"SupConstListe_des_cours3", QStringLiteral("Liste des cours"));
}

void TFicheImpCoursListe::ReglagesLus()
{
    // Without settings FOptions keeps the values it already has, and the controls below show
    // those.
    if (TProprietes* reglages = OptionsFiche())
        FOptions.Lire(*reglages);
    // The boxes are set without a click, because their handlers would write back into FOptions
    // while it is still being copied to the screen.
    CocherCaseSansClic(*CheckBoxCoursParPeriode, FOptions.AvecCoursParPeriode);
    CocherCaseSansClic(*CheckBoxCoursParSeance, FOptions.AvecCoursParSeance);
    CocherCaseSansClic(*CheckBoxRedondance, FOptions.AvecRedondance);
    CocherCaseSansClic(*CheckBoxImprimerSigneCapacite, FOptions.AvecSigneCapacite);
    AfficherEtats();
    ActualiserSigneCapacite();
}

void TFicheImpCoursListe::EcrireOptionsFiche(TProprietes& AReglages)
{
    FOptions.Ecrire(AReglages);
}

void TFicheImpCoursListe::AfficherEtats()
{
    PanelChoixEtats->setText(TexteNombreEtatsImprimes(FOptions.EtatsCoursImprimes));
    QStringList libelles;
    // The pictures of the previous choice are deleted at once, before the new ones are made.
    // Otherwise they would pile up at the same places and two labels could bear the same ImageEtat
    // name.
    qDeleteAll(PanelImageEtats->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    int32_t position = 1;
    for (const TypeEtatCours e : EtatsImprimesEnOrdre(FOptions.EtatsCoursImprimes)) {
        libelles << LibelleEtat(e);
        auto* image = FairePossede<QLabel>(PanelImageEtats).release(); // owned by the panel
        image->setObjectName(QStringLiteral("ImageEtat%1").arg(position));
        // Positions count from 1 and advance by 18 pixels: the first picture starts at x = 2, the
        // second at 20, and a fifth at 74, ending at 90 within the panel's 100.
        image->setGeometry(18 * (position - 1) + 2, 6, 16, 16);
        image->setPixmap(QPixmap::fromImage(DonnerImageDepuisCache(NomImageEtatCours(e)).scaled(16, 16)));
        image->setToolTip(LibelleEtat(e));
        // Qt keeps a child added to an already visible parent hidden until it is shown, which is
        // the case when the states change while the dialog is open.
        image->show();
        ++position;
    }
    PanelChoixEtats->setToolTip(libelles.join(QStringLiteral(", ")));
}

std::vector<TypeColonneCours> TFicheImpCoursListe::ColonnesImprimees() const
{
    std::vector<TypeColonneCours> r;
    // Entry 0 is skipped. The index serves both to read the name and as the enumeration's value,
    // so Noms must stay in the enumeration's order; the result follows that order too, not the
    // order of the columns on the page.
    for (int32_t c = 1; c < TColonnesCours::Nombre; ++c)
        if (ColonneImprimee(QString::fromLatin1(TColonnesCours::Noms[size_t(c)])))
            r.push_back(C(c));
    return r;
}

void TFicheImpCoursListe::ActualiserSigneCapacite()
{
    // Only the enabled state changes. The tick and FOptions.AvecSigneCapacite are left alone, so
    // the user's choice is found again when the room column comes back.
    const bool salle = SigneCapaciteDisponible(ColonnesImprimees());
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSigneCapacite, LabelSalle, CheckBoxImprimerSigneCapacite,
                                                      LabelSigneCapacite, LabelCapaciteInsuffisante})
        w->setEnabled(salle);
}

void TFicheImpCoursListe::ButtonChoixEtatClick()
{
    // The chooser works on a copy, so a cancelled form leaves the printed states as they were even
    // if it had altered the set. An empty ChoisirEtats counts as a cancel, where calling it would
    // throw.
    TOptionsImpCoursListe::TypeEtats etats = FOptions.EtatsCoursImprimes;
    if (ChoisirEtats && ChoisirEtats(etats))
        FOptions.EtatsCoursImprimes = etats;
    AfficherEtats();
}

void TFicheImpCoursListe::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    // ACol counts from 0 and the displayed columns from 1, hence the + 1.
    const QString nom = AListe->NomColonneAffichee(ACol + 1);
    const C colonne = TBaseColonneCoursHelper::ChercherTypeColonne(nom);
    // The colour column and a visibility column show their picture, centred.
    const QString image = colonne == C::ColCoursCouleur              ? QStringLiteral("PaletteDesCouleurs")
                          : nom == QLatin1String("ColCoursVisible") ? QStringLiteral("Oeil")
                                                                    : QString();
    const QString famille = colonne == C::ColCoursFamille ? FMonde.Reglages().NomFamilleCourante : QString();
    // An ordinary column, or the family column when no family name is set, keeps the title drawn
    // by the base class.
    if (image.isEmpty() && famille.isEmpty()) {
        TFicheImpressionListe::DessinerTitreColonne(AListe, ACol, ARow, ARect);
        return;
    }
    TCanevas& canevas = *AListe->Canevas();
    canevas.RemplirRectangle(ARect);
    if (!image.isEmpty()) {
        const QImage& dessin = DonnerImageDepuisCache(image);
        // Half of the spare room goes on each side: a picture 16 wide in a cell of 50 starts 17
        // from the left. A picture larger than the cell gives a negative offset and overflows
        // evenly on both sides.
        canevas.DessinerImage(ARect.left() + (ARect.width() - dessin.width()) / 2,
                              ARect.top() + (ARect.height() - dessin.height()) / 2, dessin);
        return;
    }
    canevas.Police.setBold(true);
    canevas.DessinerTexte(QRect(ARect.left() + 1, ARect.top() + 4, ARect.width() - 2, ARect.height() - 4), DT_CENTER, famille);
}

std::vector<uint32_t> TFicheImpCoursListe::CoursDesDonnees()
{
    TBaseXiOV& base = FMonde.ContexteCours().Base;
    // A course that the base no longer finds counts as failed, so it passes the filter only when
    // the failed state is among the printed ones.
    auto etat = [&base](uint32_t ACours) {
        TypeCours c;
        return base.XiCours()->TryGet(ACours, c) ? c.Etat : TypeEtatCours::EnEchec;
    };
    return ChoisirCoursImprimes(CoursDuChoixDonnees(FMonde, QRVCLImprimante1->ChoixDonnees()), FOptions.EtatsCoursImprimes, etat,
                                [&base](uint32_t ACours) { return PereDuCoursFils(base, ACours); });
}

// Fills ATable in a fixed order: the columns, the context, the on-screen layout of the chosen
// courses, then the source that reads this layout and the construction of the rows. The printable
// is set up last, on the finished table.
void TFicheImpCoursListe::RemplirLignes(TTableImpressionCours& ATable)
{
    const std::vector<C> imprimees = ColonnesImprimees();
    TEnsembleColonnesLignes colonnes;
    for (const C c : imprimees)
        colonnes.Inclure(c);
    // The values the lines read whatever is printed: the family's sharing, state and colours.
    TEnsembleColonnesLignes calculees = colonnes;
    for (const C c : {C::ColCoursDuree, C::ColCoursTypologie, C::ColCoursEff, C::ColCoursPond, C::ColCoursPondT2,
                      C::ColCoursMemo, C::ColCoursMatiere, C::ColCoursJourHeure})
        calculees.Inclure(c);

    const TReglagesListeCoursImp reglages = FMonde.Reglages();
    const auto [tri1, tri2] = ColonnesTri(KListeCours, reglages);
    const TDC choix = QRVCLImprimante1->ChoixDonnees();

    TContexteAffichageListeCours contexte = FMonde.ContexteCours();
    // Every heading unfolded for the extraction and all, without touching the user's record.
    if (choix != TDC::impSelection)
        contexte.RubriquesDeployees = nullptr;
    TAffichageListeCours affichage(contexte, tri1, tri2, calculees);
    // Headings are asked for only when the settings group the list and the choice is not the
    // selection; a selection prints as a plain list of courses.
    affichage.Initialiser(CoursDesDonnees(), reglages.IdentFamillePourCumul, reglages.RangFamilleCourante,
                          reglages.AfficherParCumul && choix != TDC::impSelection, choix == TDC::impTout);
    if (choix != TDC::impSelection && affichage.AffichageParCumul())
        affichage.DeployerToutesLesRubriques(false);

    // Declared after affichage and contexte, which it is given, so it is destroyed before them.
    TSourceLignesCoursAffichage source(affichage, contexte.Base, contexte.Parametres, ReglagesSource(colonnes, tri1, contexte));

    TypeReglagesLignesCours reglagesLignes;
    // A report that announces 0 lines a page is treated as having 1, so the construction never
    // receives an empty page.
    reglagesLignes.LignesParPage = std::max(1, Imprimable()->OptionsOldListe().NombreLignesParPage);
    reglagesLignes.Options = FOptions;
    reglagesLignes.SemainesTraitement = contexte.Parametres.DomaineAffichage() & DomainePlein;
    // The report's progress raises the interruption the user asked for, the events processed
    // meanwhile so that its button can be clicked.
    (void)TLignesListeCours::Construire(ATable, reglagesLignes, source.Elements(), source, [this] {
        RapportListe()->Progresser(1);
        return true;
    });
    Imprimable()->Init(ATable, FOptions, reglages.NomFamilleCourante, TTextesColonnesCours(FMonde.ListeEcran()));
}

} // namespace orv
