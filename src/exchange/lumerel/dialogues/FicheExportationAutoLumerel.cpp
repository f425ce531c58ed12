/*
 * Builds the dialog's controls at fixed positions, fills them from a settings record and turns the
 * user's choices back into one. SetParametres copies the record into FParametres and the controls;
 * Valider starts from that copy, overlays what the controls hold and passes the result through
 * SetParametres again before closing. The hosted flag, the hosting number and the base folder
 * decide what SetParametres shows, so they must be set before it. EditerExportationAutoLumerel
 * runs that sequence for a caller and yields settings only when the modal result is mrOk.
 */
#include "exchange/lumerel/dialogues/FicheExportationAutoLumerel.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/DialogueFichiers.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/lumerel/dialogues/Messages.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace orv {

namespace {

// The designed sizes of the dialog, in pixels.
struct TDimensionsExportationAutoLumerel
{
    int LargeurClient = 470;
    int HauteurClient = 340;
    int Marge = 16;
    // Left edge of the controls that sit under a title. Their width is largeur - Retrait + Marge,
    // 438 - 32 + 16 = 422, so they end at 454, the same right edge as the unindented ones.
    int Retrait = 32;
    int HauteurLigne = 22;
    int LargeurLabelNumero = 150;
    int LargeurNumero = 120;
    int LargeurBouton = 88;
    int HauteurBouton = 26;
    // A count of characters, not pixels: the longest hosting number the field accepts.
    int LongueurNumero = 12;
};

const TDimensionsExportationAutoLumerel& Dimensions()
{
    static const TDimensionsExportationAutoLumerel d;
    return d;
}

// An empty folder stays empty. Adding the slash would turn "no folder" into "/", which is a real
// directory on some systems and would pass the isDir test in Valider.
QString AvecSeparateurFinal(const QString& ADossier)
{
    return ADossier.isEmpty() || ADossier.endsWith(QLatin1Char('/')) ? ADossier : ADossier + QLatin1Char('/');
}

// The four radios share one parent, so AGroupe is what separates them: 1 for the moment, 2 for the
// groups. With a single index, choosing a moment would untick the choice about groups.
TSXSkinRadioButton* Radio(QWidget* AParent, const char* ANom, int AX, int AY, int ALargeur, const QString& ATexte,
                          int32_t AGroupe)
{
    // release gives up the smart pointer's ownership; the Qt parent then destroys the control. The
    // other controls made through FairePossede in the constructor follow the same rule.
    TSXSkinRadioButton* r = FairePossede<TSXSkinRadioButton>(AParent).release();
    r->setObjectName(QLatin1String(ANom));
    r->setGeometry(AX, AY, ALargeur, 20);
    r->SetCaption(ATexte);
    r->SetGroupeIndex(AGroupe);
    return r;
}

QLabel* Libelle(QWidget* AParent, const char* ANom, int AX, int AY, int ALargeur, const QString& ATexte)
{
    auto* l = new QLabel(AParent);
    l->setObjectName(QLatin1String(ANom));
    l->setGeometry(AX, AY, ALargeur, 20);
    l->setText(ATexte);
    return l;
}

} // namespace

TFicheExportationAutoLumerel::TFicheExportationAutoLumerel(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("FicheExportationAutoLumerel"));
    SetCaption(TxtOuDefaut(u"EcrExportationAutoLumerelTitre", QStringLiteral("Export automatique vers LUMEREL")));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    // The title bar's cross takes the same path as the cancel button, so both leave mrCancel as
    // the result.
    OnBoutonFermerTitreClick = [this] { Annuler(); };
    const TDimensionsExportationAutoLumerel& d = Dimensions();
    QWidget* client = Client();
    const int largeur = d.LargeurClient - 2 * d.Marge;

    LabelCommentaire = Libelle(client, "LabelCommentaire", d.Marge, 8, largeur,
                               TxtOuDefaut(u"EcrExportataionAutoLumerelComment",
                                           QStringLiteral("L'export vers LUMEREL se fait sans aucune question, au moment choisi.")));
    LabelCommentaire->setWordWrap(true);
    LabelCommentaire->setFixedHeight(34);
    CheckBoxActiver = FairePossede<TSXSkinCheckBox>(client).release();
    CheckBoxActiver->setObjectName(QStringLiteral("CheckBoxActiver"));
    CheckBoxActiver->setGeometry(d.Marge, 46, largeur, 20);
    CheckBoxActiver->SetCaption(
        TxtOuDefaut(u"EcrExportationAutoLumerelActiver", QStringLiteral("Activer l'export automatique vers LUMEREL")));
    // Covers the user's clicks. SetParametres calls MettreAJourActivation itself after it has set
    // the box from code.
    CheckBoxActiver->OnClick = [this](TSXCustomCBRB&) { MettreAJourActivation(); };

    PuceTitreCours = Libelle(client, "PuceTitreCours", d.Marge, 74, largeur,
                             TxtOuDefaut(u"EcrExportationAutoLumerelCoursExportes", QStringLiteral("Cours exportés")) +
                                 QLatin1Char(' '));
    LabelModification = Libelle(client, "LabelModification", d.Retrait, 96, largeur - d.Retrait + d.Marge,
                                TxtOuDefaut(u"EcrExportationAutoLumerelLabelModif", QStringLiteral("Exporter :")));
    RadioFermeture = Radio(client, "RadioFermeture", d.Retrait, 118, largeur - d.Retrait + d.Marge,
                           TxtOuDefaut(u"EcrExportationAutoLumerelFermeture", QStringLiteral("A chaque fermeture")), 1);
    RadioSave = Radio(client, "RadioSave", d.Retrait, 140, largeur - d.Retrait + d.Marge,
                      TxtOuDefaut(u"EcrExportationAutoLumerelSave", QStringLiteral("A chaque enregistrement")), 1);
    PuceTitreGroupe = Libelle(client, "PuceTitreGroupe", d.Marge, 168, largeur,
                              TxtOuDefaut(u"EcrExportationAutoLumerelCreationRegroupement",
                                          QStringLiteral("Regroupements créés par l'export")) +
                                  QLatin1Char(' '));
    RadioConserver = Radio(client, "RadioConserver", d.Retrait, 190, largeur - d.Retrait + d.Marge,
                           TxtOuDefaut(u"EcrExportationAutoLumerelConserver",
                                       QStringLiteral("Les conserver dans la liste des groupes")),
                           2);
    RadioSupprimer = Radio(client, "RadioSupprimer", d.Retrait, 212, largeur - d.Retrait + d.Marge,
                           TxtOuDefaut(u"EcrExportationAutoLumerelSupprimer", QStringLiteral("Les supprimer après l'export")), 2);

    // Where the files go: a folder, or the hosting number in hosted mode, at the same place.
    const int yDestination = 240;
    // Parent of both the folder controls and Label4, so hiding it in hosted mode hides them
    // together. It spans 240 to 286, above the buttons, which start at 340 - 26 - 10 = 304.
    pnlRepertoire = new QWidget(client);
    pnlRepertoire->setObjectName(QStringLiteral("pnlRepertoire"));
    pnlRepertoire->setGeometry(d.Marge, yDestination, largeur, 46);
    LabelCheminPrincipal = Libelle(pnlRepertoire, "LabelCheminPrincipal", 0, 0, largeur,
                                   TxtOuDefaut(u"EcrExportationAutoLumerelLabelCheminGeneral",
                                               QStringLiteral("Répertoire de l'export :")));
    EditChemin1Etab = FairePossede<TSXbsSkinEdit>(pnlRepertoire).release();
    EditChemin1Etab->setObjectName(QStringLiteral("EditChemin1Etab"));
    // The field is 438 - 22 - 4 = 412 wide. The browse button starts at 438 - 22 + 2 = 418 and is
    // 20 wide, so it ends exactly at the panel's edge, 438.
    EditChemin1Etab->setGeometry(0, 22, largeur - d.HauteurLigne - 4, d.HauteurLigne);
    // The path comes from SetParametres or from the browse button; the user cannot type one.
    EditChemin1Etab->setReadOnly(true);
    ParcourirOne = FairePossede<TSXFlatBoutonImage>(pnlRepertoire).release();
    ParcourirOne->setObjectName(QStringLiteral("ParcourirOne"));
    // Its size fixed first: the picture is a single cell, not a strip to take the size from.
    ParcourirOne->move(largeur - d.HauteurLigne + 2, 24);
    ParcourirOne->setFixedSize(d.HauteurLigne - 2, d.HauteurLigne - 2);
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1))
            ParcourirOne->SetGraphic(*image);
    ParcourirOne->OnClick = [this] { ChoisirRepertoire(); };
    // Covers the same rectangle as the path label, field and button. AdapterAuModeHeberge must
    // therefore never show it together with them.
    Label4 = new QLabel(pnlRepertoire);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(0, 0, largeur - 10, 46);
    Label4->setWordWrap(true);
    Label4->setText(LoadResString(EcrExportationAutoLumerel_RS_DejaHeberge) + QLatin1Char('\n') +
                    LoadResString(EcrExportationAutoLumerel_RS_LancezLaCommande) +
                    QStringLiteral("\"Fichier > Vers LUMEREL HEBERGE > Export automatisé\"") +
                    LoadResString(EcrExportationAutoLumerel_RS_PourDesactiver));

    pnlNumHeberge = new QWidget(client);
    pnlNumHeberge->setObjectName(QStringLiteral("pnlNumHeberge"));
    pnlNumHeberge->setGeometry(d.Marge, yDestination, largeur, 46);
    lblNumHeberge = Libelle(pnlNumHeberge, "lblNumHeberge", 0, 2, d.LargeurLabelNumero,
                            LoadResString(EcrExportationAutoLumerel_RS_NumeroHebergement));
    EdtNumHeberge = FairePossede<TSXbsSkinEdit>(pnlNumHeberge).release();
    EdtNumHeberge->setObjectName(QStringLiteral("EdtNumHeberge"));
    EdtNumHeberge->setGeometry(d.LargeurLabelNumero, 0, d.LargeurNumero, d.HauteurLigne);
    EdtNumHeberge->setMaxLength(d.LongueurNumero);

    const int yBoutons = d.HauteurClient - d.HauteurBouton - 10;
    BtnFermer = FairePossede<TSXbsSkinButton>(client).release();
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    // Placed from the right edge: 470 - 16 - 2 * 88 - 8 = 270, ending at 358. BtnValider starts at
    // 366, which leaves the gap of 8.
    BtnFermer->setGeometry(d.LargeurClient - d.Marge - 2 * d.LargeurBouton - 8, yBoutons, d.LargeurBouton,
                           d.HauteurBouton);
    BtnFermer->SetCaption(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    BtnFermer->SetCancel(true);
    BtnFermer->SetModalResult(mrCancel);
    BtnFermer->OnClick = [this] { Annuler(); };
    BtnValider = FairePossede<TSXbsSkinButton>(client).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->setGeometry(d.LargeurClient - d.Marge - d.LargeurBouton, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnValider->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    BtnValider->SetModalResult(mrOk);
    BtnValider->OnClick = [this] { Valider(); };

    // The default folder picker. The member is public, so a caller can replace it, for instance to
    // answer without opening a dialog.
    ChoisirDossier = [this](QString& ADossier) { return ChoisirDossierParDialogue(ADossier); };
    // The designed sizes are those of the client area. The borders are added to the width, and
    // whatever height the form takes around its client is added to the height.
    resize(d.LargeurClient + 2 * BorderWidth(), d.HauteurClient + height() - client->height());
    // Both calls touch controls made above, so they come last. With the default members they show
    // the folder controls, not Label4 or the hosting number.
    AdapterAuModeHeberge();
    MettreAJourActivation();
}

TFicheExportationAutoLumerel::~TFicheExportationAutoLumerel() = default;

void TFicheExportationAutoLumerel::SetModeHeberge(bool AValeur)
{
    FModeHeberge = AValeur;
    AdapterAuModeHeberge();
}

void TFicheExportationAutoLumerel::SetNumeroHebergement(const QString& ANumero)
{
    // Trimmed so that a number made only of spaces counts as none and does not lock the folder.
    FNumeroHebergement = ANumero.trimmed();
    AdapterAuModeHeberge();
}

// Picks one of three displays. Hosted mode shows the number panel. Folder mode without a number
// shows the path controls. Folder mode with a number, such as "h42", shows Label4 in their place.
// Called after each change of the flag or the number, so the two setters can come in either order.
void TFicheExportationAutoLumerel::AdapterAuModeHeberge()
{
    SetCaption(LoadResString(EcrExportationAutoLumerel_RS_Titre));
    pnlNumHeberge->setVisible(FModeHeberge);
    pnlRepertoire->setVisible(!FModeHeberge);
    // A school that exports to the hosted service cannot set a folder: it reads why instead.
    const bool dejaHeberge = !FModeHeberge && !FNumeroHebergement.isEmpty();
    Label4->setVisible(dejaHeberge);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelCheminPrincipal, EditChemin1Etab, ParcourirOne})
        w->setVisible(!FModeHeberge && !dejaHeberge);
}

// Greys out the moment and group choices while the export is off. The destination controls are
// left out of the list: a folder can still be chosen, and Valider stores it if it exists.
void TFicheExportationAutoLumerel::MettreAJourActivation()
{
    const bool actif = CheckBoxActiver->Checked();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelModification, RadioConserver, RadioSupprimer, RadioFermeture,
                                                      RadioSave})
        w->setEnabled(actif);
}

void TFicheExportationAutoLumerel::SetParametres(const TParametresExportAutoLumerel& AParametres)
{
    FParametres = AParametres;
    CheckBoxActiver->InitialiserChecked(AParametres.Actif);
    if (FModeHeberge) {
        // An inactive export shows an empty field even when a number is stored. The number is read
        // here only, so SetNumeroHebergement called later would not refresh the field.
        EdtNumHeberge->setText(AParametres.Actif ? FNumeroHebergement : QString());
    } else {
        // An empty or vanished folder is replaced on screen only; FParametres keeps the original
        // until Valider accepts the one shown.
        const QString dossier =
            !AParametres.Repertoire.isEmpty() && QFileInfo(AParametres.Repertoire).isDir() ? AParametres.Repertoire
                                                                                           : FDossierBase;
        EditChemin1Etab->setText(QDir::toNativeSeparators(AvecSeparateurFinal(dossier)));
    }
    // A fixed time or an interval matches neither radio and leaves both unticked, which is how
    // Valider knows to keep that moment.
    RadioFermeture->InitialiserChecked(AParametres.Frequence == TypeFrequenceImportExport::FE_Fermeture);
    RadioSave->InitialiserChecked(AParametres.Frequence == TypeFrequenceImportExport::FE_Enregistrement);
    RadioSupprimer->InitialiserChecked(AParametres.GestionGroupe == TypeGestionGroupeExportVersLumerel::GGEP_Suppression);
    RadioConserver->InitialiserChecked(AParametres.GestionGroupe ==
                                       TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe);
    FParametresInitialises = true;
    // Only an inactive export gets this default. Ticking closing on an active one would make
    // Valider overwrite its timed moment.
    if (!CheckBoxActiver->Checked() && !RadioFermeture->Checked() && !RadioSave->Checked())
        RadioFermeture->InitialiserChecked(true);
    MettreAJourActivation();
}

void TFicheExportationAutoLumerel::ChoisirRepertoire()
{
    // The field holds native separators while Qt's paths use "/", so the text is converted on the
    // way in and back on the way out. A cancelled or empty choice leaves the field alone.
    QString dossier = QDir::fromNativeSeparators(EditChemin1Etab->text());
    if (ChoisirDossier && ChoisirDossier(dossier) && !dossier.isEmpty())
        EditChemin1Etab->setText(QDir::toNativeSeparators(AvecSeparateurFinal(dossier)));
}

bool TFicheExportationAutoLumerel::ChoisirDossierParDialogue(QString& ADossier)
{
    return TSXDialogueFichiers::ChoisirRepertoire(
        ADossier, TxtOuDefaut(u"EcrExportationAutoLumerelChoisirRep", QStringLiteral("Choisir le répertoire")),
        TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")), this, false);
}

void TFicheExportationAutoLumerel::Valider()
{
    const bool actif = CheckBoxActiver->Checked();
    // Starting from a copy keeps the settings that have no control here, such as Heure and
    // Intervalle.
    TParametresExportAutoLumerel p = FParametres;
    bool verifie = false;
    if (FModeHeberge) {
        const QString numero = EdtNumHeberge->text().trimmed();
        // Fails only for an active export with a blank number. When inactive, anything typed is
        // ignored and FNumeroSaisi becomes empty, which tells the caller to clear the stored
        // number.
        verifie = !(numero.isEmpty() && actif);
        if (verifie)
            FNumeroSaisi = actif ? numero : QString();
    } else {
        const QString dossier = QDir::fromNativeSeparators(EditChemin1Etab->text().trimmed());
        // Checked again here because the folder may have disappeared since it was shown or chosen.
        // The emptiness test comes first so that no path is never looked up as one.
        verifie = !dossier.isEmpty() && QFileInfo(dossier).isDir();
        if (verifie)
            p.Repertoire = AvecSeparateurFinal(dossier);
        else if (actif)
            OzmMessage(true,
                       Format(TxtOuDefaut(u"EcrExportationAutoLumerelRepInexistant",
                                          QStringLiteral("Le répertoire %s n'existe pas.")),
                              {QDir::toNativeSeparators(dossier)}),
                       TxtOuDefaut(u"EcrExportationAutoLumerelTitreRepInexistant", QStringLiteral("Répertoire inexistant")),
                       TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    if (!verifie) {
        // An active export must go somewhere: the dialog stays. An inactive one keeps what it had.
        if (!actif)
            Fermer(mrOk);
        return;
    }
    p.Actif = actif;
    // A timed moment stays as it was: this dialog offers only the two others.
    if (RadioFermeture->Checked())
        p.Frequence = TypeFrequenceImportExport::FE_Fermeture;
    else if (RadioSave->Checked())
        p.Frequence = TypeFrequenceImportExport::FE_Enregistrement;
    // Conservation is also the result when neither group radio is ticked.
    p.GestionGroupe = RadioSupprimer->Checked() ? TypeGestionGroupeExportVersLumerel::GGEP_Suppression
                                                : TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe;
    // Must precede Fermer: the caller reads Parametres() once the dialog has closed.
    SetParametres(p);
    Fermer(mrOk);
}

void TFicheExportationAutoLumerel::Annuler()
{
    Fermer(mrCancel);
}

int32_t TFicheExportationAutoLumerel::Executer()
{
    // Set beforehand so that a dialog hidden without going through Fermer counts as cancelled.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

// Stores the result before hiding, so it is ready for whoever reacts to the dialog closing. The
// object survives, which keeps its settings readable and lets it be shown again.
void TFicheExportationAutoLumerel::Fermer(int32_t AResultat)
{
    FModalResult = AResultat;
    hide();
}

std::optional<TParametresExportAutoLumerel> EditerExportationAutoLumerel(const TParametresExportAutoLumerel& AParametres,
                                                                        bool AModeHeberge,
                                                                        const QString& ANumeroHebergement,
                                                                        const QString& ADossierBase,
                                                                        QString& ANumeroSaisi, QWidget* AParent)
{
    Possede<TFicheExportationAutoLumerel> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        // The skin manager is tried first. With no manager, no form or a form of another class,
        // fiche stays empty and the dialog is built directly below, the only path that uses
        // AParent.
        gestion->CreerFormulaireSkinne(ClasseFiche<TFicheExportationAutoLumerel>(), forme);
        // A form of another class than asked is freed here.
        Possede<QWidget> possede(forme);
        // Ownership moves from possede to fiche: release comes before reset so that the form never
        // has two owners.
        if (auto* lumerel = dynamic_cast<TFicheExportationAutoLumerel*>(possede.get())) {
            (void)possede.release();
            fiche.reset(lumerel);
        }
    }
    if (!fiche)
        fiche = FairePossede<TFicheExportationAutoLumerel>(AParent);
    // SetParametres comes last because it reads the mode, the number and the base folder set here.
    fiche->SetModeHeberge(AModeHeberge);
    fiche->SetNumeroHebergement(ANumeroHebergement);
    fiche->SetDossierBase(ADossierBase);
    fiche->SetParametres(AParametres);
    if (fiche->Executer() != mrOk)
        return std::nullopt;
    // Reached only after validation, so a cancel leaves the caller's string untouched. In folder
    // mode it receives an empty string, since only the hosted branch of Valider fills the number.
    ANumeroSaisi = fiche->NumeroHebergementSaisi();
    return fiche->Parametres();
}

} // namespace orv
