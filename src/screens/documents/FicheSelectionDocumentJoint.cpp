/*
 * Runs the window where a resource's attached documents are listed, added, renamed, tied to a
 * programme content, deleted, replaced or fetched to disk. The context given at construction
 * supplies the base, the services and the dialogs. An action turns grid rows into lines of
 * FTableAffichage, reads the document number there and calls a service; those that change the base
 * then go through ActualiserListeDocumentJoint, which rebuilds the table, the list and the
 * buttons. A line number therefore holds only until the next refresh. The column objects draw from
 * the same table and send edits back to the dialog.
 */
#include "screens/documents/FicheSelectionDocumentJoint.h"

#include "business/documents/DocumentJointRegles.h"
#include "business/documents/ServicesDocuments.h"
#include "business/programmes/Programmes.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/selection/ImagesCoche.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/Resultat.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/system/FichierEntier.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"
#include "screens/documents/AffichageDocumentJoint.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QStandardPaths>
#include <QDir>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int KHauteurBoutonsSelectionDocumentJoint = 26;

// These names identify the columns throughout: drawing and editing compare against them, and
// AfficherColonneParNom finds the teacher column by ColProf.
const QString ColCoche = QStringLiteral("CochePJ");
const QString ColNom = QStringLiteral("NomPJ");
const QString ColTaille = QStringLiteral("TaillePJ");
const QString ColProf = QStringLiteral("ProfPJ");

// The designed widths of the list's columns and the window's margins.
struct TDimensionsDocumentsJoints
{
    int LargeurCoche = 25;
    int LargeurNom = 225;
    int LargeurTaille = 110;
    int LargeurProf = 200;
    int MargeLargeur = 27;
    int HauteurLigne = 19;
    int HauteurListe = 250;
    int LongueurNomMax = 255;
};

const TDimensionsDocumentsJoints& Dimensions()
{
    static const TDimensionsDocumentsJoints d;
    return d;
}

void Alerter(const char16_t* ACle)
{
    OzmMessage(true, Txt_(ACle), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void Informer(const QString& ATexte)
{
    OzmMessage(true, ATexte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

bool EstEnErreur(const IPtr<IResultat>& AResultat)
{
    // A null result is not an error here, so a service call that returns nothing is treated as a
    // success.
    return AResultat && AResultat->GetEstUneErreur();
}

// The name split at its last dot: "cours.pdf" gives "cours" and ".pdf"; a name without dot (or
// whose only dot leads) has no extension.
void SeparerExtension(const QString& ANom, QString& ABase, QString& AExtension)
{
    const qsizetype point = ANom.lastIndexOf(u'.');
    if (point <= 0) {
        ABase = ANom;
        AExtension.clear();
        return;
    }
    // The dot stays with the extension, so ABase + AExtension gives ANom back: "archive.tar.gz"
    // splits into "archive.tar" and ".gz".
    ABase = ANom.left(point);
    AExtension = ANom.mid(point);
}

QString SansBlancsFinaux(const QString& ATexte)
{
    // Only the end is trimmed: " plan  " becomes " plan", and a text of blanks becomes empty,
    // which EditerCreation tests for.
    qsizetype n = ATexte.size();
    while (n > 0 && ATexte.at(n - 1).isSpace())
        --n;
    return ATexte.left(n);
}

// Reads the whole file into the stream; false when it cannot be opened or read.
bool LireFichier(const QString& AChemin, TFluxSerialisable& AFlux)
{
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray donnees = f.readAll();
    // readAll returns what it could read even when it fails, so the error is checked before the
    // stream is filled; on failure AFlux is left as it was.
    if (f.error() != QFileDevice::NoError)
        return false;
    AFlux.SetDonnees(donnees);
    return true;
}

// One class serves the four columns, told apart by Nom. Cells are drawn from the dialog's table at
// each paint and edits go back to the dialog, so a column holds no document data and must not be
// used after FFiche is gone.
class TInfoColonneSelectionDocumentJoint : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneSelectionDocumentJoint(const QString& ANom, int32_t ALargeur, TFicheSelectionDocumentJoint& AFiche)
        : TInfoColonneOVClientGraphique(ANom, ALargeur), FFiche(AFiche)
    {
        Editable = ANom == ColNom || ANom == ColCoche;
    }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        if (Nom == ColCoche) {
            AfficherImage(*canevas, cellule, false, ImageCocheVerte());
            return;
        }
        AfficherTitre(*canevas, ARect, Titre());
    }
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        // The creation row shows its caption in the name column alone; the others get an empty
        // text.
        AfficherChaine(*canevas, cellule, false, Nom == ColNom ? Txt_(u"SupConstNouveau1") : QString(),
                       DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        // LigneDeRangee gives 0 for a row that holds no document, and such a row is left undrawn
        // here.
        const uint32_t ligne = FFiche.LigneDeRangee(ARow);
        if (!canevas || ligne == 0)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        TAffichageDocumentJoint& t = FFiche.Table();
        if (Nom == ColCoche)
            AfficherImage(*canevas, cellule, false, t.EstCocheDocumentJointDeLigne(ligne) ? ImageCocheVerte() : QImage());
        else
            AfficherChaine(*canevas, cellule, false, Texte(ligne),
                           (Nom == ColTaille ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
    }
    void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) override
    {
        // Set to false on every path: the dialog's own methods do the editing and refresh the
        // list, so the list has nothing to carry on with.
        AContinuer = false;
        const uint32_t ligne = FFiche.LigneDeRangee(ARow);
        if (Nom == ColNom) {
            if (ligne == 0)
                FFiche.EditerCreation();
            else
                FFiche.EditerNom(ligne);
        } else if (Nom == ColCoche && ligne != 0) {
            FFiche.BasculerCoche(ligne);
        }
    }

    QString Titre() const
    {
        if (Nom == ColNom)
            return Txt_(u"EcrSelectionDocumentJointNom");
        if (Nom == ColProf)
            return Txt_(u"SupConstProfesseur1");
        if (Nom == ColTaille)
            return Txt_(u"EcrRechercherBaseTaille");
        return {};
    }
    // The text of a cell, also its hint.
    QString Texte(uint32_t ALigne) const
    {
        TAffichageDocumentJoint& t = FFiche.Table();
        if (Nom == ColNom)
            return t.StrNomDocumentJointDeLigne(ALigne);
        if (Nom == ColProf)
            return t.StrProfesseurDocumentJointDeLigne(ALigne);
        if (Nom == ColTaille)
            return t.StrTailleDocumentJointDeLigne(ALigne) + u' ' + Txt_(u"SupConstKo1");
        return {};
    }

private:
    TFicheSelectionDocumentJoint& FFiche;
};

} // namespace

// FContexte.Base must not be null, as it is dereferenced at once. The table is built from
// FContexte because AContexte has been moved from by then, which requires FContexte to be declared
// before FTableAffichage: members are initialised in declaration order. The list is left empty;
// ActualiserListeDocumentJoint fills it.
TFicheSelectionDocumentJoint::TFicheSelectionDocumentJoint(TContexteDocumentsJoints AContexte, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FContexte(std::move(AContexte)),
      FTableAffichage(FairePossede<TAffichageDocumentJoint>(*FContexte.Base))
{
    SetCaption(Txt_(u"EcrSelectionDocumentJointCaption"));
    SetFermer(true);
    SetAide(false);
    OnBoutonFermerTitreClick = [this] { Fermer(mrCancel); };

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    ListeSelection = FairePossede<TSXSkinListe>(Client()).release();
    ListeSelection->SetDefaultRowHeight(Dimensions().HauteurLigne);
    ListeSelection->SetScrollBars(TScrollStyle::ssVertical);
    // The prefix orv:: picks the list option; a bare AvecCreation here names the dialog's own
    // method.
    ListeSelection->Liste()->SetOzMOptions(orv::AvecCreation | AvecSuppression | AvecModification);
    ListeSelection->setMinimumHeight(Dimensions().HauteurListe);
    ListeSelection->SurSelection = [this](TSXSkinListe*) { SelectionChangee(); };
    ListeSelection->SurSuppression = [this](TSXSkinListe*) { Supprimer(); };
    ListeSelection->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
        const uint32_t ligne = LigneDeRangee(ARow);
        return ligne == 0 ? QString() : FTableAffichage->StrNomDocumentJointDeLigne(ligne);
    };
    ListeSelection->SurAccederHint = [this](TSXSkinListe*, int32_t ACol, int32_t ARow, QString& ANomCol, int32_t&) {
        // A hint's row is first turned into a grid row, the kind LigneDeRangee takes. Heading and
        // creation rows, the check column and a column of another class give no hint.
        const uint32_t ligne = LigneDeRangee(ListeSelection->LigneGrilleDuHint(ARow));
        TOzMStringList& grille = *ListeSelection->Liste();
        auto* c = dynamic_cast<TInfoColonneSelectionDocumentJoint*>(grille.Colonne(grille.NumeroColonneAffichee(ACol)));
        if (!c || ligne == 0 || c->Nom == ColCoche)
            return QString();
        ANomCol = c->Nom;
        return c->Texte(ligne);
    };
    colonne->addWidget(ListeSelection, 1);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnMAJ = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnMAJ->SetCaption(Txt_(u"EcrSelectionDocumentJointMAJ"));
    BtnMAJ->OnClick = [this] { MettreAJour(); };
    BtnRecuperer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnRecuperer->SetCaption(Txt_(u"EcrSelectionDocumentJointRecuperer"));
    BtnRecuperer->OnClick = [this] { Recuperer(); };
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCaption(Txt_(u"SupConstFermer"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->SetModalResult(mrCancel);
    BtnAnnuler->OnClick = [this] { Fermer(mrCancel); };
    // Both need exactly one selected document, and nothing is selected yet; SelectionChangee
    // enables them.
    BtnMAJ->setEnabled(false);
    BtnRecuperer->setEnabled(false);
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnMAJ, BtnRecuperer, BtnAnnuler})
        b->setFixedSize(b->LargeurDuBouton(), KHauteurBoutonsSelectionDocumentJoint);
    boutons->addWidget(BtnMAJ);
    boutons->addWidget(BtnRecuperer);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    colonne->addLayout(boutons);

    CreerColonnes();
    CreerDefautPopupListe();
}

// Stands in the source, where TAffichageDocumentJoint is a complete type, which destroying
// FTableAffichage requires.
TFicheSelectionDocumentJoint::~TFicheSelectionDocumentJoint() = default;

void TFicheSelectionDocumentJoint::CreerColonnes()
{
    const TDimensionsDocumentsJoints& d = Dimensions();
    // Emptied first so that a second call does not double the columns. The check column is not
    // made in the rooms display, so ColCoche may name no column of the list.
    ListeSelection->SupprimerColonnes(false);
    if (!FContexte.AffichageSalles)
        ListeSelection->AjouterColonne(FairePossede<TInfoColonneSelectionDocumentJoint>(ColCoche, d.LargeurCoche, *this));
    ListeSelection->AjouterColonne(FairePossede<TInfoColonneSelectionDocumentJoint>(ColNom, d.LargeurNom, *this));
    ListeSelection->AjouterColonne(FairePossede<TInfoColonneSelectionDocumentJoint>(ColTaille, d.LargeurTaille, *this));
    ListeSelection->AjouterColonne(FairePossede<TInfoColonneSelectionDocumentJoint>(ColProf, d.LargeurProf, *this));
}

void TFicheSelectionDocumentJoint::CreerDefautPopupListe()
{
    // The list's own context menu, which the list shows on a right click over a selected row (it
    // takes the request itself: no custom-menu signal of it ever comes), filled before each
    // showing.
    TSXSkinPopupMenu* menu = ListeSelection->PopupContextuel();
    PopupListe = menu;
    menu->OnInitBeforePopup = [this](TSXPopupMenu*) { InitPopupDocumentJoint(); };
}

void TFicheSelectionDocumentJoint::InitPopupDocumentJoint()
{
    PopupListe->clear();
    // clear() deletes the menu's actions, so the old pointers are dropped at once. During an
    // in-place input they stay null and the menu stays empty, so no command can start from it.
    ActionSupprimer = ActionMAJ = ActionRecuperer = nullptr;
    if (ListeSelection->Liste()->EnEdition)
        return;
    ActionSupprimer = PopupListe->addAction(Txt_(u"EcrSelectionDocumentJointSuppressionMenus"), this, [this] { Supprimer(); });
    ActionMAJ = PopupListe->addAction(Txt_(u"EcrSelectionDocumentJointMAJ"), this, [this] { MettreAJour(); });
    ActionRecuperer = PopupListe->addAction(Txt_(u"EcrSelectionDocumentJointRecuperer"), this, [this] { Recuperer(); });
    // Update and retrieval act on one document: disabled as their buttons are.
    const bool une = LignesSelectionnees().size() == 1;
    ActionSupprimer->setEnabled(!LignesSelectionnees().empty());
    ActionMAJ->setEnabled(une);
    ActionRecuperer->setEnabled(une);
}

// Turns a grid row into a table line, or 0 for a heading row, the creation row or a row past the
// end. With two fixed rows, row 2 gives 2 - 2 + 1 = 1 and row 1 gives 0.
uint32_t TFicheSelectionDocumentJoint::LigneDeRangee(int32_t ARow) const
{
    const int32_t ligne = ARow - ListeSelection->FixedRows() + 1;
    return ligne >= 1 && uint32_t(ligne) <= FTableAffichage->NombreLignes() ? uint32_t(ligne) : 0;
}

int32_t TFicheSelectionDocumentJoint::RangeeDeLigne(uint32_t ALigne) const
{
    return int32_t(ALigne) + ListeSelection->FixedRows() - 1;
}

std::vector<uint32_t> TFicheSelectionDocumentJoint::LignesSelectionnees() const
{
    std::vector<uint32_t> lignes;
    // The list numbers its selections from 1. A line beyond the table is left out, so the callers
    // can read every returned line.
    for (int32_t i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i) {
        const uint32_t l = ListeSelection->LigneSelectionnee(i);
        if (l >= 1 && l <= FTableAffichage->NombreLignes())
            lignes.push_back(l);
    }
    return lignes;
}

// Rebuilds the rows from the base and returns whether there is at least one. The columns are shown
// or hidden but not recreated, because a rename or a toggle gets here from inside a column's
// AppliquerProcedureEdition.
bool TFicheSelectionDocumentJoint::ActualiserListeDocumentJoint()
{
    const TDimensionsDocumentsJoints& d = Dimensions();
    // Least width of the window's content: 225 + 110 + 27 = 362, plus 26 with the check column
    // (388), plus 201 with the teacher column (589 with both).
    int largeur = d.LargeurNom + d.LargeurTaille + d.MargeLargeur;
    if (!FContexte.AffichageSalles)
        largeur += d.LargeurCoche + 1;
    // Hidden by default and shown again below only for several contents, whose documents may
    // belong to different teachers.
    ListeSelection->AfficherColonneParNom(ColProf, false);
    TOzMStringList* liste = ListeSelection->Liste();
    if (AvecCreation()) {
        liste->SetOzMOptions(liste->OzMOptions() | orv::AvecCreation);
        // The creation row counts as a second fixed row. LigneDeRangee and RangeeDeLigne subtract
        // or add that number, so it has to match what the list shows.
        ListeSelection->SetFixedRows(2);
    } else {
        liste->SetOzMOptions(liste->OzMOptions() & ~orv::AvecCreation);
        ListeSelection->SetFixedRows(1);
    }
    if (FTabNumeroProgrammeContenu.size() > 1) {
        ListeSelection->AfficherColonneParNom(ColProf, true);
        largeur += d.LargeurProf + 1;
    }
    // Initialiser only adds rows and skips the documents already listed, so without this the old
    // names and ticks would stay.
    FTableAffichage->Clear();
    for (uint32_t contenu : FTabNumeroProgrammeContenu) {
        // A content brings the documents of its programme's resource; 0 lists those of
        // FNumeroProfesseurPourCreation, with no content to tick them for.
        if (contenu != 0)
            FTableAffichage->Initialiser(RessourceDuProgramme(*FContexte.Base, contenu), contenu);
        else
            FTableAffichage->Initialiser(FNumeroProfesseurPourCreation, 0);
    }
    // The former selection is dropped first: the same line numbers may now stand for other
    // documents.
    ListeSelection->DeselectionnerLignes();
    ListeSelection->InitialiserNombreLignes(int32_t(FTableAffichage->NombreLignes()), 0, 1);
    Client()->setMinimumWidth(largeur);
    // Called directly so that the buttons match the emptied selection even if the list reports no
    // change.
    SelectionChangee();
    return FTableAffichage->NombreLignes() >= 1;
}

int32_t TFicheSelectionDocumentJoint::Executer()
{
    // Preset so that a window hidden without Fermer answers as a cancel.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

void TFicheSelectionDocumentJoint::Fermer(int32_t AResultat)
{
    FModalResult = AResultat;
    hide();
}

void TFicheSelectionDocumentJoint::SelectionChangee()
{
    const bool une = LignesSelectionnees().size() == 1;
    BtnMAJ->setEnabled(une);
    BtnRecuperer->setEnabled(une);
}

// APath goes in as the path to propose and comes out, with ANom, as the picked file; on false
// neither is changed.
bool TFicheSelectionDocumentJoint::ChoisirUnFichierAJoindre(QString& ANom, QString& APath)
{
    QString chemin = APath.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : APath;
    if (!FContexte.ChoisirFichierAOuvrir || !FContexte.ChoisirFichierAOuvrir(chemin) || chemin.isEmpty())
        return false;
    const QFileInfo info(chemin);
    if (!info.exists() || !info.isFile())
        return false;
    // A file of exactly TailleMaximale passes. The message gives the limit in millions of bytes:
    // 10000000 shows as "10".
    if (info.size() > FContexte.TailleMaximale) {
        OzmMessage(true,
                   Txt_(u"EcrSelectionDocumentJointInfosTaille").replace(QStringLiteral("%s"),
                                                                         QString::number(FContexte.TailleMaximale / 1000000)),
                   QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
        return false;
    }
    APath = info.absoluteFilePath();
    ANom = info.fileName();
    return true;
}

void TFicheSelectionDocumentJoint::EditerCreation()
{
    if (!AvecCreation())
        return;
    QString nom, chemin;
    if (!ChoisirUnFichierAJoindre(nom, chemin))
        return;
    QString base, extension;
    // The user edits the name without its extension, which is put back afterwards: "cours.pdf" is
    // offered as "cours", and "plan" typed over it creates "plan.pdf".
    SeparerExtension(nom, base, extension);
    if (!FContexte.SaisirNom || !FContexte.SaisirNom(0, base))
        return;
    // A name of blanks does nothing.
    base = SansBlancsFinaux(base.left(Dimensions().LongueurNomMax));
    if (base.isEmpty())
        return;
    Creer(base + extension, chemin);
}

// Every exit but the one for an empty name refreshes the list, so it shows the base whatever the
// outcome.
void TFicheSelectionDocumentJoint::Creer(const QString& ANom, const QString& APath)
{
    if (ANom.isEmpty())
        return;
    // Tested before the file is read and sent, so a name the teacher already uses costs no
    // transfer.
    if (TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(*FContexte.Base, FNumeroProfesseurPourCreation, ANom)) {
        Alerter(u"EcrSelectionDocumentJointDejaExistant");
        ActualiserListeDocumentJoint();
        return;
    }
    TFluxSerialisable flux;
    if (!LireFichier(APath, flux)) {
        Alerter(u"EcrSelectionDocumentJointAccesFichierImpossible");
        ActualiserListeDocumentJoint();
        return;
    }
    try {
        const IPtr<IServiceDocumentJoint> service = FContexte.Service ? FContexte.Service() : nullptr;
        uint32_t cree = 0;
        // The new document is passed with the first content alone, or with 0 when there is no
        // content. A missing service, an error result and an exception all give the same message.
        if (!service
            || EstEnErreur(service->Creer(FNumeroProfesseurPourCreation, ANom, APath, &flux,
                                          FTabNumeroProgrammeContenu.empty() ? 0 : FTabNumeroProgrammeContenu.front(),
                                          cree)))
            Alerter(u"EcrSelectionDocumentJointImpossibleCopier");
        else
            Informer(Txt_(u"EcrSelectionDocumentJointSuccesTransfert"));
    } catch (const Exception&) {
        Alerter(u"EcrSelectionDocumentJointImpossibleCopier");
    }
    ActualiserListeDocumentJoint();
}

void TFicheSelectionDocumentJoint::EditerNom(uint32_t ALigne)
{
    const uint32_t document = FTableAffichage->NumeroDocumentJointDeLigne(ALigne);
    if (document == 0)
        return;
    const QString ancien = FTableAffichage->StrNomDocumentJointDeLigne(ALigne);
    QString base, extension;
    SeparerExtension(ancien, base, extension);
    if (!FContexte.SaisirNom || !FContexte.SaisirNom(ALigne, base))
        return;
    const QString nouveau = base.left(Dimensions().LongueurNomMax) + extension;
    // An unchanged name skips the service, but the list is still refreshed.
    if (nouveau != ancien) {
        try {
            const IPtr<IServiceDocumentJoint> service = FContexte.Service ? FContexte.Service() : nullptr;
            if (!service || EstEnErreur(service->ModifierNom(document, nouveau)))
                Alerter(u"EcrSelectionDocumentJointNExistePas");
        } catch (const Exception&) {
            Alerter(u"EcrSelectionDocumentJointNExistePas");
        }
    }
    ActualiserListeDocumentJoint();
}

void TFicheSelectionDocumentJoint::BasculerCoche(uint32_t ALigne)
{
    const uint32_t contenu = FTableAffichage->NumeroProgrammeContenuDeLigne(ALigne);
    const uint32_t document = FTableAffichage->NumeroDocumentJointDeLigne(ALigne);
    // Both ends of the tie are needed: rows listed without a content (0) cannot be toggled.
    if (contenu == 0 || document == 0)
        return;
    try {
        if (const IPtr<IServiceDocumentJoint> service = FContexte.Service ? FContexte.Service() : nullptr) {
            // The service's result is not looked at: the refresh below shows what the base holds
            // either way.
            if (FTableAffichage->EstCocheDocumentJointDeLigne(ALigne))
                service->EnleverAuProgrammeContenu(document, contenu);
            else
                service->AjouterAuProgrammeContenu(document, contenu);
        }
    } catch (const Exception&) {
        // A failed toggle is silent: the list shows the base again.
    }
    ActualiserListeDocumentJoint();
}

void TFicheSelectionDocumentJoint::Supprimer()
{
    // Numbers and names are taken now, because a deleted document's name can no longer be read
    // from the base when the failures are listed.
    std::vector<uint32_t> documents;
    QStringList noms;
    for (uint32_t ligne : LignesSelectionnees()) {
        documents.push_back(FTableAffichage->NumeroDocumentJointDeLigne(ligne));
        noms << FTableAffichage->StrNomDocumentJointDeLigne(ligne);
    }
    if (documents.empty())
        return;
    // Every selected document goes, after one question that says how many.
    QString question = Txt_(u"EcrSelectionDocumentJointSuppression");
    if (documents.size() > 1)
        question = TxtFormat_(u"EcrSelectionDocumentJointSuppressionPlusieurs", {int32_t(documents.size())});
    if (OzmMessage(true, question, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrNo) {
        return;
    }
    bool echec = false;
    try {
        const IPtr<IServiceDocumentJoint> service = FContexte.Service ? FContexte.Service() : nullptr;
        echec = !service || EstEnErreur(service->SupprimerTableau(documents, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
    } catch (const Exception&) {
        echec = true;
    }
    // The documents still in the base are those the service refused.
    QStringList refuses;
    for (size_t i = 0; i < documents.size(); ++i)
        if (!TDocumentJoint::StrNomDocument(*FContexte.Base, documents[i]).isEmpty())
            refuses << noms[qsizetype(i)];
    // Both are tested: a failed call may leave no document behind, and a call without error may
    // leave some. With "a.pdf" and "b.pdf" selected and only "b.pdf" still in the base, the
    // message ends with "b.pdf".
    if (echec || !refuses.isEmpty()) {
        QString texte = Txt_(u"EcrSelectionDocumentJointEchecSuppression");
        if (!refuses.isEmpty())
            texte += QStringLiteral("\r\n") + refuses.join(QStringLiteral(", "));
        Informer(texte);
    }
    ActualiserListeDocumentJoint();
}

void TFicheSelectionDocumentJoint::MettreAJour()
{
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    if (lignes.size() != 1)
        return;
    const uint32_t document = FTableAffichage->NumeroDocumentJointDeLigne(lignes.front());
    QString nom;
    // The stored path is what the file dialog proposes; when it is empty, the chooser starts in
    // the documents folder.
    QString chemin = FTableAffichage->StrPathDocumentJointDeLigne(lignes.front());
    if (!ChoisirUnFichierAJoindre(nom, chemin))
        return;
    TFluxSerialisable flux;
    if (!LireFichier(chemin, flux)) {
        // Nothing has been sent yet, so the list needs no refresh.
        Alerter(u"EcrSelectionDocumentJointAccesFichierImpossible");
        return;
    }
    try {
        const IPtr<IServiceDocumentJoint> service = FContexte.Service ? FContexte.Service() : nullptr;
        if (!service || EstEnErreur(service->Modifier(document, chemin, &flux))) {
            Alerter(u"EcrSelectionDocumentJointImpossibleCopier");
        } else {
            Informer(Txt_(u"EcrSelectionDocumentJointSuccesTransfert"));
        }
    } catch (const Exception&) {
        Alerter(u"EcrSelectionDocumentJointImpossibleCopier");
    }
    ActualiserListeDocumentJoint();
}

void TFicheSelectionDocumentJoint::Recuperer()
{
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    if (lignes.size() != 1)
        return;
    const uint32_t document = FTableAffichage->NumeroDocumentJointDeLigne(lignes.front());
    const QString nomDocument = FTableAffichage->StrNomDocumentJointDeLigne(lignes.front());
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation may name a folder that does not exist, hence the second test.
    if (dossier.isEmpty() || !QDir(dossier).exists())
        dossier = FContexte.DossierBase;
    QString chemin = QDir(dossier).filePath(nomDocument);
    if (!FContexte.ChoisirFichierAEnregistrer || !FContexte.ChoisirFichierAEnregistrer(chemin) || chemin.isEmpty())
        return;
    if (QFileInfo::exists(chemin)) {
        const QString question = Txt_(u"EcrExporFormatUnFichierPresentSurDisque").replace(QStringLiteral("%s"), chemin)
                                 + u' ' + Txt_(u"EcrRechercherBaseEcraser") + u' ' + Txt_(u"EcrMenusPointInter");
        // Any answer but yes leaves the existing file alone.
        if (OzmMessage(true, question, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
            return;
    }
    // Stays false when there is no server service, when the retrieval answers false or on an
    // exception; raison is then empty and the message stands alone.
    bool ecrit = false;
    QString raison;
    try {
        const IPtr<IServiceDocumentJointServeur> serveur = FContexte.ServiceServeur ? FContexte.ServiceServeur() : nullptr;
        TFluxSerialisable flux;
        if (serveur && serveur->RecupererDocumentJointClient(document, &flux)) {
            // Written aside and put in place once whole: a failure leaves any former file whole
            // and says why ("Disque plein" first).
            const TStatut s = EnregistrerFichierEntier(chemin, flux.Donnees());
            ecrit = s.EstSucces();
            raison = s.Message();
        }
    } catch (const Exception&) {
        ecrit = false;
    }
    if (!ecrit) {
        OzmMessage(true, raison.isEmpty() ? Txt_(u"EcrSelectionDocumentJointImpossibleCopier")
                                          : Txt_(u"EcrSelectionDocumentJointImpossibleCopier") + u'\n' + raison,
                   QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return;
    }
    // False opens the file itself, which is what happens when no question is set. For
    // "/docs/cours.pdf", true opens "/docs".
    bool ouvrirDossier = false;
    if (FContexte.DemanderSuiteRecuperation)
        FContexte.DemanderSuiteRecuperation(ouvrirDossier);
    if (FContexte.Ouvrir) {
        const QFileInfo info(chemin);
        FContexte.Ouvrir(QUrl::fromLocalFile(ouvrirDossier ? info.absolutePath() : info.absoluteFilePath()));
    }
}

} // namespace orv
