/*
 * Builds the dialog of the manual export and keeps its period, folder and counts in step. The
 * constructor lays out the controls, then Preparer shows the folder and gives the period frame its
 * opening weeks. When the frame signals a change, AfficherStatutExport reads the period back from
 * it and counts the courses again. Executer shows the dialog; the buttons and the title's cross
 * end it through Fermer, which stores the result. No file is written here: the caller reads the
 * period and folder from the closed dialog.
 */
#include "exchange/lumerel/manuel/FicheExportManuelLumerel.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/DialogueFichiers.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dialogues/export/FrameExportDomaine.h"
#include "exchange/dialogues/export/MondeExport.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>

#include <cmath>

namespace orv {

namespace {

// The designed sizes of the dialog, in pixels.
struct TDimensionsExportManuelLumerel
{
    int Largeur = 615;
    int Hauteur = 370;
    int Marge = 12;
    int HauteurLigne = 22;
    int HauteurDomaine = 130;
    int HauteurStatut = 96;
    int LargeurImage = 20;
    int LargeurBouton = 88;
    int HauteurBouton = 26;
};

const TDimensionsExportManuelLumerel& Dimensions()
{
    static const TDimensionsExportManuelLumerel d;
    return d;
}

// The week of ADate counted from the year's first date, the 53rd counted as the 52nd.
int32_t SemaineDe(const TParametresTemps& ATemps, TDateTime ADate)
{
    // Whole days since the first date, cut into sevens. With a year that begins on 31 August 2026,
    // 16 September is 16 days later: floor(16 / 7) + 1 = 3. A date before the first gives 0 or
    // less, because floor rounds down, so callers check the range.
    const int32_t semaine = int32_t(std::floor((ADate.Valeur() - ATemps.PremiereDate().Valeur()) / 7.0)) + 1;
    return semaine == 53 ? 52 : semaine;
}

QLabel* Image(QWidget* AParent, const char* ANom, const char* AImage)
{
    auto* l = new QLabel(AParent);
    l->setObjectName(QLatin1String(ANom));
    // A picture the cache does not have leaves the label empty, but the label is still created and
    // placed.
    const QImage& image = DonnerImageDepuisCache(QLatin1String(AImage));
    if (!image.isNull())
        l->setPixmap(QPixmap::fromImage(image));
    return l;
}

} // namespace

TypeDomaine DomaineParDefautExportLumerel(const TParametresTemps& ATemps, TDateTime AAujourdhui)
{
    TypeDomaine semaines;
    // The time of day is dropped so that the last day counts until midnight: 0.75 past
    // DerniereDate would otherwise compare as after the year.
    const double jour = std::floor(AAujourdhui.Valeur());
    if (jour < ATemps.PremiereDate().Valeur() || jour > ATemps.DerniereDate().Valeur())
        return semaines;
    const int32_t premiere = SemaineDe(ATemps, TDateTime(jour));
    const int32_t derniere = SemaineDe(ATemps, ATemps.DerniereDate());
    // SemaineDe folds only week 53 into 52, so a year reaching a 54th week ends up here and gives
    // no week. The test also comes before the casts to unsigned, which would turn a negative week
    // into a huge one.
    if (premiere < 1 || premiere > 52 || derniere < 1 || derniere > 52)
        return semaines;
    semaines.AjouterIntervalle(uint32_t(premiere), uint32_t(derniere));
    return semaines;
}

TFicheExportManuelLumerel::TFicheExportManuelLumerel(IMondeExport& AMonde, TBaseXiOV& ABase, QWidget* AParent)
    : TSXSkinFormImpression(AParent), FMonde(AMonde), FBase(ABase)
{
    setObjectName(QStringLiteral("FicheExportManuelLumerel"));
    SetCaption(TxtOuDefaut(u"EcrExportManuelLumerelExportLumerel", QStringLiteral("Export vers LUMEREL")));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    // The title's cross takes the same path as the cancel button, so both end with mrCancel.
    OnBoutonFermerTitreClick = [this] { Annuler(); };
    const TDimensionsExportManuelLumerel& d = Dimensions();
    QWidget* client = Client();
    // The width between the margins: 615 - 2 * 12 = 591 pixels.
    const int largeur = d.Largeur - 2 * d.Marge;

    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(d.Marge, 6, largeur, d.HauteurLigne);
    Label1->setText(TxtOuDefaut(u"EcrExportManuelLumerelToutesLesDonnees",
                                QStringLiteral("Toutes les données de la période choisie sont exportées.")));

    // Here and below, release() gives up our ownership because the Qt parent passed to the
    // constructor deletes the control.
    GBDomaine = FairePossede<TSXSkinGroupBox>(client).release();
    GBDomaine->setObjectName(QStringLiteral("GBDomaine"));
    GBDomaine->setGeometry(d.Marge, 30, largeur, d.HauteurDomaine);
    // A base without time parameters gets no period frame. FFrameDomaine then stays null, which
    // Preparer and the period getters test for.
    if (const TParametresTemps* temps = FBase.ParametresTemps()) {
        FFrameDomaine = FairePossede<TFrameExportDomaine>(FMonde, *temps, GBDomaine).release();
        FFrameDomaine->setGeometry(4, 16, largeur - 8, d.HauteurDomaine - 20);
    }

    // Each row starts from the one above: the folder row at 30 + 130 + 8 = 168, the status panel
    // at 168 + 22 + 8 = 198. The panel ends at 294, ten pixels above the buttons at 370 - 26 - 40
    // = 304.
    const int yRepertoire = 30 + d.HauteurDomaine + 8;
    Label4 = new QLabel(client);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(d.Marge, yRepertoire, 110, d.HauteurLigne);
    Label4->setText(TxtOuDefaut(u"EcrExportExporterDans", QStringLiteral("Exporter dans")));
    EditRepertoire = FairePossede<TSXbsSkinEdit>(client).release();
    EditRepertoire->setObjectName(QStringLiteral("EditRepertoire"));
    EditRepertoire->setGeometry(d.Marge + 110, yRepertoire, largeur - 110 - d.HauteurLigne - 4, d.HauteurLigne);
    EditRepertoire->setReadOnly(true);
    Parcourir = FairePossede<TSXFlatBoutonImage>(client).release();
    Parcourir->setObjectName(QStringLiteral("Parcourir"));
    // Its size fixed first: the picture is a single cell, not a strip to take the size from.
    Parcourir->move(d.Largeur - d.Marge - d.HauteurLigne + 2, yRepertoire + 2);
    Parcourir->setFixedSize(d.HauteurLigne - 2, d.HauteurLigne - 2);
    // Without a skin manager or this picture, the button simply has no graphic; its size and its
    // click do not depend on it.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1))
            Parcourir->SetGraphic(*image);
    Parcourir->OnClick = [this] { ChoisirRepertoire(); };

    // The counts by status, each line after its status picture.
    const int yStatut = yRepertoire + d.HauteurLigne + 8;
    pnlStatusExport = new QWidget(client);
    pnlStatusExport->setObjectName(QStringLiteral("pnlStatusExport"));
    pnlStatusExport->setGeometry(d.Marge, yStatut, largeur, d.HauteurStatut);
    // Hidden until AfficherStatutExport has counts to show.
    pnlStatusExport->hide();
    LabelTitre = new QLabel(pnlStatusExport);
    LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    LabelTitre->setGeometry(0, 0, largeur, d.HauteurLigne);
    LabelMessage = new QLabel(pnlStatusExport);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setGeometry(0, d.HauteurLigne, largeur, d.HauteurStatut - d.HauteurLigne);
    LabelMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The pictures step by the label's own line spacing, from the label's top, so that each one
    // stays level with its line of text whatever the font. This relies on the top alignment set
    // above.
    const int hauteurLigneTexte = LabelMessage->fontMetrics().lineSpacing();
    int y = d.HauteurLigne;
    // The loop goes over the addresses of the members, since the pointers themselves are all still
    // null. The order must match that of the lines in AfficherStatutExport. Created after
    // LabelMessage, the pictures are stacked above it and stay visible over its indent.
    for (QLabel** image : {&imgService, &imgOZM, &imgPasExporter}) {
        const char* nom = image == &imgService ? "imgService" : image == &imgOZM ? "imgOZM" : "imgPasExporter";
        const char* picture = image == &imgService ? "CoursExportLMCours&Service"
                              : image == &imgOZM   ? "CoursExportLMCours"
                                                   : "CocheCroixRouge";
        *image = Image(pnlStatusExport, nom, picture);
        (*image)->setGeometry(0, y, d.LargeurImage, hauteurLigneTexte);
        y += hauteurLigneTexte;
    }

    const int yBoutons = d.Hauteur - d.HauteurBouton - 40;
    BtnAnnule = FairePossede<TSXbsSkinButton>(client).release();
    BtnAnnule->setObjectName(QStringLiteral("BtnAnnule"));
    BtnAnnule->setGeometry(d.Largeur - d.Marge - 2 * d.LargeurBouton - 8, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnAnnule->SetCaption(TxtOuDefaut(u"SupConstAnnuler1", QStringLiteral("Annuler")));
    BtnAnnule->SetCancel(true);
    BtnAnnule->SetModalResult(mrCancel);
    BtnAnnule->OnClick = [this] { Annuler(); };
    BtnValider = FairePossede<TSXbsSkinButton>(client).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->setGeometry(d.Largeur - d.Marge - d.LargeurBouton, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnValider->SetCaption(TxtOuDefaut(u"SupConstExporter", QStringLiteral("Exporter")));
    BtnValider->SetModalResult(mrOk);
    BtnValider->OnClick = [this] { Valider(); };

    // The default way to choose a folder. The member is public, so a caller can replace it after
    // construction, as the tests do to answer without a real dialog.
    ChoisirDossier = [this](QString& ADossier) { return ChoisirDossierParDialogue(ADossier); };
    SetSize(d.Hauteur, d.Largeur);
}

TFicheExportManuelLumerel::~TFicheExportManuelLumerel() = default;

void TFicheExportManuelLumerel::Preparer(TDateTime AAujourdhui, const QString& ARepertoire)
{
    // Done before the early return, so the folder is shown even when there is no period to choose.
    SetRepertoire(ARepertoire);
    const TParametresTemps* temps = FBase.ParametresTemps();
    if (!FFrameDomaine || !temps)
        return;
    // Keeps the weeks the dialog opened on. Later choices of the user do not change this field:
    // Domaine() reads those from the frame.
    FDomaineActif = DomaineParDefautExportLumerel(*temps, AAujourdhui);
    // The callback captures this and is kept for later changes of the period; it counts from the
    // frame's current state, not from FDomaineActif.
    FFrameDomaine->Init(FDomaineActif, FMonde.AvecSemainesCalendaires(), [this] { AfficherStatutExport(); });
}

void TFicheExportManuelLumerel::SetRepertoire(const QString& ARepertoire)
{
    FRepertoire = ARepertoire;
    // Only the displayed text takes the platform's separators; FRepertoire keeps the path as
    // given, and that is what Repertoire() answers.
    EditRepertoire->setText(QDir::toNativeSeparators(ARepertoire));
}

TypeDomaine TFicheExportManuelLumerel::Domaine() const
{
    // Without a frame the period is empty, and the two dates below are default ones.
    return FFrameDomaine ? FFrameDomaine->Domaine() : TypeDomaine();
}

TDateTime TFicheExportManuelLumerel::JourDebut() const
{
    return FFrameDomaine ? FFrameDomaine->JourDebut() : TDateTime();
}

TDateTime TFicheExportManuelLumerel::JourFin() const
{
    return FFrameDomaine ? FFrameDomaine->JourFin() : TDateTime();
}

void TFicheExportManuelLumerel::AfficherStatutExport()
{
    pnlStatusExport->show();
    // The counts start again from their defaults, so nothing of the previous period remains in
    // them.
    FComptes = {};
    CompterCoursPourExportLumerel(FBase, Domaine(), JourDebut(), JourFin(), FComptes);
    LabelTitre->setText(TxtOuDefaut(u"EcrExportationTextTitreStatusLUMEREL", QStringLiteral("Cours exportés :")));
    // Seven spaces at the start of each line leave room for the status picture lying over the
    // label.
    const QString retrait(7, QLatin1Char(' '));
    const QString total = QString::number(FComptes.Total);
    QString message;
    // One line per picture, in the order the constructor stacks them. Both %s are filled in order,
    // the count of the status and then the total: 0 and 3 give "0 cours sur 3 ...". A translation
    // has to keep that order.
    const QString lignes[] = {
        Format(TxtOuDefaut(u"EcrExportationTextMessageLUMERELService",
                           QStringLiteral("%s cours sur %s exportés avec leur service")),
               {QString::number(FComptes.Notation), total}),
        Format(TxtOuDefaut(u"EcrExportationTextMessageLUMERELOZM",
                           QStringLiteral("%s cours sur %s exportés dans l'emploi du temps seulement")),
               {QString::number(FComptes.Ozm), total}),
        Format(TxtOuDefaut(u"EcrExportationTextMessageLUMERELPasExporter", QStringLiteral("%s cours sur %s non exportés")),
               {QString::number(FComptes.NonExporte), total})};
    for (const QString& ligne : lignes)
        message += retrait + ligne + QLatin1Char('\n');
    LabelMessage->setText(message);
}

void TFicheExportManuelLumerel::ChoisirRepertoire()
{
    // The chooser works on a copy that starts at the current folder, so a cancelled choice changes
    // nothing. An empty answer is ignored too, and an unset ChoisirDossier is tested first because
    // calling an empty std::function throws.
    QString dossier = FRepertoire;
    if (ChoisirDossier && ChoisirDossier(dossier) && !dossier.isEmpty())
        SetRepertoire(dossier);
}

bool TFicheExportManuelLumerel::ChoisirDossierParDialogue(QString& ADossier)
{
    return TSXDialogueFichiers::ChoisirRepertoire(
        ADossier, TxtOuDefaut(u"EcrMenusTitreCmdexportLumerel", QStringLiteral("Exporter vers LUMEREL")),
        TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")), this, false);
}

void TFicheExportManuelLumerel::Valider()
{
    Fermer(mrOk);
}

void TFicheExportManuelLumerel::Annuler()
{
    Fermer(mrCancel);
}

int32_t TFicheExportManuelLumerel::Executer()
{
    // Cancel is the starting value, so a window that goes away without passing through Fermer does
    // not repeat the mrOk of an earlier run.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

void TFicheExportManuelLumerel::Fermer(int32_t AResultat)
{
    // Stored before hiding, so that whatever reacts to the window's disappearance already finds
    // the result. The dialog is hidden, not destroyed: its period, folder and counts stay
    // readable.
    FModalResult = AResultat;
    hide();
}

} // namespace orv
