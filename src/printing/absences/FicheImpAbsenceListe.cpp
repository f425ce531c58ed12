/*
 * Runs the form that prints the list of student absences, from the choice of columns, sort and
 * rows to the launch of the report. The constructor builds the panel and counts the rows on a
 * first table, while the report, its printable and the column manager are made the first time the
 * form is shown. A click on a print button rebuilds the table in the sort then chosen, hands the
 * ranks of the wanted rows to the printable and closes the form if the launch succeeds. Settings
 * are read on that first show, then written when the form is hidden and before the format dialog
 * opens.
 */
#include "printing/absences/FicheImpAbsenceListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "printing/absences/GestionnaireColonnesAbsence.h"
#include "printing/absences/ImprimableAbsenceEleve.h"
#include "printing/absences/Messages.h"
#include "printing/absences/MondeImpressionAbsences.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/formats/FicheFormatImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QFontMetrics>
#include <QHideEvent>
#include <QRect>
#include <QShowEvent>

#include <utility>

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;
using TD = TypeChoixDonneesImp;
constexpr TypeEnumereListe KListe = TypeEnumereListe::ListeImpressionAbsenceEleve;

constexpr int KHauteurFiche = 635;
constexpr int KLargeurFiche = 555;
constexpr int KHauteurColonnes = 190;

} // namespace

// The form uses AMonde throughout its life without owning it, so the caller must keep it alive
// longer than the form.
TFicheImpAbsenceListe::TFicheImpAbsenceListe(IMondeImpressionAbsences& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheImpAbsenceListe"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    SetCaption(QStringLiteral("Impression de la liste des absences"));

    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->SetContenu_Affichage(true);
    QRVCLImprimante1->SetTailleFontMin(6);
    QRVCLImprimante1->SetTailleFontMax(20);
    SXSkinListeParametrable = FairePossede<TSXSkinListeParametrable>(QRVCLImprimante1).release(); // owned by the panel
    SXSkinListeParametrable->setObjectName(QStringLiteral("SXSkinListeParametrable"));
    SXSkinListeParametrable->SetRapportPositionHorsZone(0.8);
    SXSkinListeParametrable->SetNombreLignesTitre(1);
    SXSkinListeParametrable->SetNombreTris(1);
    SXSkinListeParametrable->SetHauteurLigneListe(24);
    // Its height on every tab it follows; its width is the tab's.
    SXSkinListeParametrable->resize(KLargeurFiche - 40, KHauteurColonnes);
    SXSkinListeParametrable->FinChargement();
    QRVCLImprimante1->SetListeParametrable(SXSkinListeParametrable);
    QRVCLImprimante1->FinChargement();
    QRVCLImprimante1->OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        QRVCLImprimante1ClickButton(ABouton);
    };
    QRVCLImprimante1->FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) {
        ButtonFormatImpClick();
    };
    // Can be replaced by the owner of the form: the column manager looks it up at each message, so
    // a later replacement takes effect.
    Informer = [](const QString& ATitre, const QString& AMessage) { TExceptionImpression::AfficherMessage(AMessage, ATitre); };

    // Counted on a table sorted by student.
    ConstruireTable(int32_t(CA::ColAbsenceEleveEtudiant));
    FDecompte.Vider();
    // Without a table the counts stay cleared, which leads to the "nothing to print" text below.
    // Extraction and everything both take the full number of rows; only the selection has its own
    // count.
    if (FTableAffichage) {
        FDecompte.GetDecompteChoix(TD::impSelection).Initialiser(uint32_t(FTableAffichage->RangsSelectionnes().size()));
        FDecompte.GetDecompteChoix(TD::impExtraction).Initialiser(FTableAffichage->NombreLignes());
        FDecompte.GetDecompteChoix(TD::impTout).Initialiser(FTableAffichage->NombreLignes());
    }
    if (FDecompte.GetDecompteChoix(TD::impTout).EstEgal(TypeDecompteImp{}))
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

TFicheImpAbsenceListe::~TFicheImpAbsenceListe()
{
    // The panel forgets the manager before it goes, then the table, then the report with its
    // printable.
    QRVCLImprimante1->SetGestionnaireColonnes({});
    FGestionnaire = nullptr;
    FTableAffichage.reset();
    FRapportListe.reset();
}

// Makes the table with the columns the catalogue marks visible, taken in the order of the
// enumeration; a column the catalogue does not know is left out. The result may be null, so
// callers test it.
void TFicheImpAbsenceListe::ConstruireTable(int32_t AColonneTri)
{
    std::vector<CA> visibles;
    const TCatalogueColonnes& catalogue = FMonde.Colonnes();
    for (int32_t c = 0; c < TColonnesAbsenceEleve::Nombre; ++c) {
        TypeInfosColonne infos;
        if (TInfosColonneImp::GetByNom(catalogue, KListe, QString::fromLatin1(TColonnesAbsenceEleve::Noms[size_t(c)]), infos) &&
            infos.Attributs.Contient(TypeAttributColonne::ColVisible))
            visibles.push_back(CA(c));
    }
    // A sort outside 1 to Nombre - 1 falls back to the student column, so 0, a negative value or
    // Nombre itself all sort by student.
    const CA tri = AColonneTri > 0 && AColonneTri < TColonnesAbsenceEleve::Nombre ? CA(AColonneTri)
                                                                                  : CA::ColAbsenceEleveEtudiant;
    // The former table is released before the next is created, so the two never exist together and
    // ranks taken from the old one must not be kept.
    FTableAffichage.reset();
    FTableAffichage = FMonde.CreerTable(tri, visibles);
}

void TFicheImpAbsenceListe::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    // A form can be shown several times, but its report and manager are made only once.
    if (!FPrepare)
        Preparer();
}

void TFicheImpAbsenceListe::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    // A spontaneous hide comes from the window system, for instance when the window is minimised,
    // and writes nothing. Only a hide made by the program saves the settings, and only once the
    // form has been prepared.
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpAbsenceListe::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpAbsenceListe::Preparer()
{
    // Set before the work starts, so a show event arriving during the preparation does not begin
    // it again.
    FPrepare = true;
    SetSize(KHauteurFiche, KLargeurFiche);
    SetCaption(LoadResString(FicheImpAbsenceListe_RS_Titre));

    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), FMonde.Dialogues(), FMonde.OptionsCommunes(), FDroits, this});
    // The report owns the printable; this pointer is valid only as long as FRapportListe.
    FImprimable = &FRapportListe->CreerImprimable<TImprimableAbsenceEleve>(FMonde.Colonnes());
    FRapportListe->InitInterface(*QRVCLImprimante1);

    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = LoadResString(FicheImpAbsenceListe_RS_TitrePage);
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);

    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    // These limits come from the counts taken in the constructor; they are not counted again here.
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TD::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TD::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TD::impTout).Total(), true);
    QRVCLImprimante1->AffectationOngletVisible(SXSkinListeParametrable);

    FGestionnaire = CreerPartage<TGestionnaireColonnesAbsence>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                              SXSkinListeParametrable);
    FGestionnaire->SurInformation = [this](const QString& ATitre, const QString& AMessage) {
        if (Informer)
            Informer(ATitre, AMessage);
    };
    FGestionnaire->Initialiser();
    FGestionnaire->DefinirContenuColonnes(
        [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            DessinerTitreColonne(AListe, ACol, ARow, ARect);
        });
    QRVCLImprimante1->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(FGestionnaire.get()));
}

// Draws the header row alone; other rows are left untouched. A column missing from the catalogue
// still gets its background, with an empty label.
void TFicheImpAbsenceListe::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    TypeInfosColonne infos;
    QString libelle;
    // ACol starts at 0 while the displayed columns are numbered from 1, hence the + 1.
    if (TInfosColonneImp::GetByNom(FMonde.Colonnes(), KListe, AListe->NomColonneAffichee(ACol + 1), infos)) {
        libelle = infos.LibelleLong;
        // The long label needs 8 pixels to spare: in a cell 100 wide, a label of 92 is kept and
        // one of 93 gives way to the short label.
        if (QFontMetrics(canevas.Metriques()).horizontalAdvance(libelle) > ARect.width() - 8)
            libelle = infos.LibelleCourt;
    }
    canevas.RemplirRectangle(ARect);
    canevas.DessinerTexte(QRect(ARect.left() + 1, ARect.top() + 4, ARect.width() - 2, ARect.height() - 4), DT_CENTER, libelle);
}

// Answers buttons 1 and 2 only, and does nothing before the form has been prepared.
void TFicheImpAbsenceListe::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    // Stopped before an error reaches the panel.
    struct TArret
    {
        TRapportListeOV& Rapport;
        ~TArret() { Rapport.ArreterProgression(); }
    } arret{*FRapportListe};
    // Built again because the constructor's table was sorted by student, and the user may have
    // chosen another sort since.
    ConstruireTable(FMonde.Tris()[KListe].Tri1);
    if (!FTableAffichage)
        return;
    std::vector<uint32_t> rangs;
    // Ranks start at 1: three rows give 1, 2, 3. Any choice other than the selection prints all
    // the rows.
    if (QRVCLImprimante1->ChoixDonnees() == TD::impSelection) {
        rangs = FTableAffichage->RangsSelectionnes();
    } else {
        const uint32_t nombre = FTableAffichage->NombreLignes();
        rangs.reserve(nombre);
        for (uint32_t r = 1; r <= nombre; ++r)
            rangs.push_back(r);
    }
    FImprimable->Init(rangs, *FTableAffichage);
    // If the launch does not succeed the form stays open, so the user can try again. Closing it
    // hides it, which also saves the settings.
    if (FRapportListe->LancementImpression(ANumeroBouton == 1)) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpAbsenceListe::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    // Emptied first so that no entry from an earlier save survives beside the new ones.
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpAbsenceListe::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    // Saves the current choices before the format dialog opens on the same property key.
    EcrireReglages();
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.SetColEnumereListe(KListe);
    fiche.Afficher();
    // Unless the dialog reloaded settings and has options to give, the form keeps its own as they
    // are.
    if (!fiche.EstParametresRecharges() || !fiche.GetOptionFiche())
        return;
    // Must come before the reading at the end, which goes through OptionsFiche() and would
    // otherwise read the former settings.
    SetOptionsFiche(fiche.GetOptionFiche());
    // The columns shown again first: reading the settings refreshes the columns panel, which
    // reports its order and widths to the catalogue and would put the former ones back over the
    // template's.
    FGestionnaire->InitialiserTriListe();
    // The header drawing is installed again after the list is initialised, in the same order as in
    // Preparer.
    FGestionnaire->DefinirContenuColonnes(
        [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            DessinerTitreColonne(AListe, ACol, ARow, ARect);
        });
    (void)FRapportListe->LireOptions(*OptionsFiche());
}

} // namespace orv
