/*
 * Shows the selected template's letter in an editor and stores it back through FMonde before
 * another takes its place. MontrerLettreType follows the selection: it closes the current page
 * with CacherPage, which stores a modified letter, then loads the next one or shows the
 * missing-file panel. FEstPageCourrierActive says that the editor holds the letter of
 * FNoLettreType, and EnregistrerSiModifiee stores only then. After a refused store the page stays,
 * so the letter on show can differ from the selection. FEnChargement marks the frame's own changes
 * to the editor, which must not count as the user's.
 */
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "core/serialisation/Stream.h"
#include "mail/courrier/CourrierOV.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"
#include "screens/messagerie/editeur/LargeursCadreMessage.h"
#include "screens/messagerie/modeles/FicheListeCourriers.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"

#include <QLabel>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t HauteurTitreCourrier = 24;
constexpr int32_t EcartTitreCourrier = 6;
constexpr int32_t HauteurLabelFichierAbsent = 22;
constexpr int32_t HauteurMessageAucuneSelection = 40;
constexpr int32_t LargeurBoutonReattribuer = 220;
constexpr int32_t MargeCourrier = 8;

// True as soon as the students option is in the template's visibility set, whatever other options
// stand beside it. MontrerLettreType shows nothing for such a template when the base does not
// manage students one by one.
bool PourEtudiantsSeulement(const TypeLettreType& ALettre)
{
    return TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(ALettre._OptionsVisibilite)
        .Contient(TypeOptionVisibiliteMessage::OVM_Etudiants);
}

} // namespace

TFicheAffichageCourrier::TFicheAffichageCourrier(QWidget* AProprietaire, IMondeModelesMessages& AMonde)
    : TCadreLargeurParClasse(AProprietaire, LargeursCadreLettre, false), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelCourrier = ControleNomme<QWidget>(this, "PanelCourrier");

    FTitreCourrierType = ControleNomme<QLabel>(FPanelCourrier, "TitreCourrierType");
    FTitreCourrierType->setAlignment(Qt::AlignCenter);
    QFont gras = FTitreCourrierType->font();
    gras.setBold(true);
    FTitreCourrierType->setFont(gras);

    FLabelMessageAucuneSelection = ControleNomme<QLabel>(FPanelCourrier, "LabelMessageAucuneSelection");
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->hide();

    FPanelFichierAbsent = ControleNomme<QWidget>(FPanelCourrier, "PanelFichierAbsent");
    for (size_t i = 0; i < FLabels.size(); ++i) {
        FLabels[i] = new QLabel(FPanelFichierAbsent);
        FLabels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        FLabels[i]->setWordWrap(true);
    }
    FBoutonReattribuerLettre = ControleNomme<TSXbsSkinButton>(FPanelFichierAbsent, "BoutonReattribuerLettre");
    FBoutonReattribuerLettre->OnClick = [this] { BoutonReattribuerLettreClick(); };
    FPanelFichierAbsent->hide();

    FPanelModele = ControleNomme<QWidget>(FPanelCourrier, "PanelModele");
    FFrameRichTextOV = FairePossede<TFrameRichTextWPToolsOV>(FPanelModele, FMonde.ContexteRubriques()).release(); // owned by its panel
    FFrameRichTextOV->setObjectName(QStringLiteral("FrameRichTextOV"));
    FFrameRichTextOV->SetSXOptionsRichText(
        {TypeSXOptionRichText::SXORT_InsertionBalise, TypeSXOptionRichText::SXORT_AvecRulers, TypeSXOptionRichText::SXORT_AvecToolBar});
    FFrameRichTextOV->SetPetiteTailleNumberRuler(true);
    FFrameRichTextOV->OnChangeText = [this] {
        // Reading a letter, or checking its spelling, is no change.
        if (!FEnChargement && FEstPageCourrierActive && FFrameRichTextOV->Courrier()->CourrierModifier())
            FMonde.SessionModifiee();
    };
    FPanelModele->hide();
    FTitreCourrierType->hide();
    // This already asks FMonde for its selection, so the world must be able to answer while the
    // frame is being built.
    ActualiserTitre();
    // Registered last, once the widgets exist, since the world can reach the frame from here on.
    FMonde.DefinirAffichageCourrier(this);
}

TFicheAffichageCourrier::~TFicheAffichageCourrier()
{
    // Withdrawn so that the world is not left with a pointer to a destroyed frame.
    FMonde.DefinirAffichageCourrier(nullptr);
}

void TFicheAffichageCourrier::SetEstLettreDefautEditable(bool A)
{
    // Only the flag changes here: a letter on show takes it at the next ActualiserCadre, where
    // MontrerLettreType sets the editor's state again.
    FEstLettreDefautEditable = A;
}

uint32_t TFicheAffichageCourrier::RestaurerLettresTypesParDefaut()
{
    // The letter on show is stored first; a refused store keeps it and restores nothing.
    if (!CacherPage())
        return 0;
    // The orv:: prefix is needed because inside the class the bare name finds this method, which
    // hides the free function. The lambda tells, letter by letter, whether the service accepted
    // the store.
    return orv::RestaurerLettresTypesParDefaut(FMonde.LettresTypesARestaurer(), FMonde.DossierLettresLivrees(),
                                               [this](uint32_t ANumero, const QByteArray& AContenu) {
                                                   return FMonde.EnregistrerLettre(ANumero, AContenu).EstSucces();
                                               });
}

// The user's side of the question only; ChargerLettre and MontrerFichierAbsent also require that
// the template itself be modifiable or that EstLettreDefautEditable be set.
bool TFicheAffichageCourrier::EditableSelonDroit()
{
    return FMonde.DroitModeles() && !FMonde.Consultation();
}

// Everything is placed from the frame's current size. With a height of 700, the editor starts at
// 24 + 6 = 30 and takes 670; the five labels start at 8, 32, 56, 80 and 104 in their panel, the
// button at 128 + 8 = 136, and the no-selection message at (700 - 40) / 2 = 330. The std::max
// calls keep sizes from going negative in a frame smaller than the title and margins.
void TFicheAffichageCourrier::Disposer()
{
    const int32_t l = width();
    const int32_t h = height();
    FPanelCourrier->setGeometry(0, 0, l, h);
    FTitreCourrierType->setGeometry(0, 0, l, HauteurTitreCourrier);
    const int32_t haut = HauteurTitreCourrier + EcartTitreCourrier;
    FPanelModele->setGeometry(0, haut, l, std::max(0, h - haut));
    FFrameRichTextOV->setGeometry(0, 0, FPanelModele->width(), FPanelModele->height());
    FPanelFichierAbsent->setGeometry(MargeCourrier, haut, std::max(0, l - 2 * MargeCourrier), std::max(0, h - haut));
    int32_t y = MargeCourrier;
    for (QLabel* label : FLabels) {
        label->setGeometry(0, y, FPanelFichierAbsent->width(), HauteurLabelFichierAbsent);
        y += HauteurLabelFichierAbsent + 2;
    }
    FBoutonReattribuerLettre->setGeometry(0, y + MargeCourrier, LargeurBoutonReattribuer, HauteurLabelFichierAbsent + 4);
    // The no-selection message centred vertically.
    FLabelMessageAucuneSelection->setGeometry(0, (h - HauteurMessageAucuneSelection) / 2, l, HauteurMessageAucuneSelection);
}

void TFicheAffichageCourrier::Entrer()
{
    FLabelMessageAucuneSelection->setText(Txt_(u"EcrAffCourrierMessageAucuneSelection"));
    static constexpr std::array<const char16_t*, 5> Cles{u"EcrAffCourrierLabel1", u"EcrAffCourrierLabel2", u"EcrAffCourrierLabel3",
                                                         u"EcrAffCourrierLabel4", u"EcrAffCourrierLabel5"};
    for (size_t i = 0; i < FLabels.size(); ++i)
        FLabels[i]->setText(Txt_(Cles[i]));
    FBoutonReattribuerLettre->SetCaption(Txt_(u"EcrAffCourrierReattribuer"));
    // ActualiserCadre calls this again just after; a letter opened here is then found already on
    // show and is not read twice.
    MontrerLettreType();
    ActualiserCadre(false);
}

void TFicheAffichageCourrier::Sortir()
{
    (void)CacherPage();
}

void TFicheAffichageCourrier::ActualiserCadre(bool)
{
    MontrerLettreType();
    const bool aucune = FMonde.LettresTypesSelectionnees().empty();
    // An empty selection is not enough to clear the frame: when MontrerLettreType could not store
    // the letter, its page is still active and must stay visible, without the no-selection message
    // over it.
    if (aucune && !FEstPageCourrierActive) {
        FPanelModele->hide();
        FTitreCourrierType->hide();
        FPanelFichierAbsent->hide();
    }
    FLabelMessageAucuneSelection->setVisible(aucune && !FEstPageCourrierActive);
    ActualiserTitre();
    Disposer();
}

void TFicheAffichageCourrier::ActualiserTitre()
{
    const QString titre = Txt_(u"EcrAffCourrierRedactionLettresTypes");
    uint32_t numero = 0;
    // The letter on show comes before the selection. If the store of Convocation is refused while
    // Relance is being selected, the title goes on naming Convocation, whose text is still in the
    // editor.
    if (FEstPageCourrierActive)
        numero = FNoLettreType;
    else if (const std::vector<uint32_t> selection = FMonde.LettresTypesSelectionnees(); selection.size() == 1)
        numero = selection.front();
    if (numero == 0 || !FMonde.LettreTypeExiste(numero)) {
        FTitreCourrierType->setText(titre);
        return;
    }
    FTitreCourrierType->setText(FMonde.LettreType(numero).Libelle + QStringLiteral(" - ") + titre);
}

void TFicheAffichageCourrier::MontrerLettreType()
{
    const std::vector<uint32_t> selection = FMonde.LettresTypesSelectionnees();
    // Only the first number of the selection is looked at, here and below.
    if (selection.empty() || !FMonde.LettreTypeExiste(selection.front())) {
        (void)CacherPage();
        return;
    }
    const uint32_t numero = selection.front();
    const bool editable = EditableSelonDroit();
    // The letter already on show stays as it is (what the user typed is kept).
    if (FEstPageCourrierActive && numero == FNoLettreType) {
        // The right to write may have changed since the letter was opened, so it is worked out
        // again even though the text is left alone.
        FFrameRichTextOV->SetEditable(editable && (FMonde.LettreTypeModifiable(numero) || FEstLettreDefautEditable));
        return;
    }
    const TypeLettreType lettre = FMonde.LettreType(numero);
    if (PourEtudiantsSeulement(lettre) && !FMonde.GestionParEleves()) {
        (void)CacherPage();
        return;
    }
    // A refused store keeps the unsaved letter on show rather than losing it under the next one.
    if (!CacherPage())
        return;
    // A template on the missing-file panel is not an active page, so each refresh comes down to
    // this test again and opens the letter once its file exists.
    if (FMonde.FichierEnregistre(numero))
        ChargerLettre(numero, editable);
    else
        MontrerFichierAbsent(numero, editable);
}

void TFicheAffichageCourrier::ChargerLettre(uint32_t ANumero, bool AEditable)
{
    FNoLettreType = ANumero;
    const bool modifiable = AEditable && (FMonde.LettreTypeModifiable(ANumero) || FEstLettreDefautEditable);
    // Reading fills the editor's document; the flag keeps OnChangeText from reporting that as a
    // change of the session.
    FEnChargement = true;
    const bool lue = FMonde.LireLettre(ANumero, *FFrameRichTextOV->Courrier());
    FEnChargement = false;
    if (lue) {
        MontrerLettreChargee(modifiable);
    } else {
        // A file that exists but cannot be read is treated like a missing one, so a user who may
        // write can replace it with a blank letter.
        MontrerFichierAbsent(ANumero, AEditable);
        // An unreadable letter is not copied.
        if (TFicheListeCourriers* liste = FMonde.ListeCourriers())
            liste->BoutonDupliquer()->setEnabled(false);
    }
    FFrameRichTextOV->ConnecterCorrecteur();
    ActualiserTitre();
}

void TFicheAffichageCourrier::MontrerLettreChargee(bool AModifiable)
{
    FFrameRichTextOV->SetEditable(AModifiable);
    FFrameRichTextOV->MiseAJourControleSelonCourrier();
    FPanelFichierAbsent->hide();
    FTitreCourrierType->show();
    FPanelModele->show();
    // Set last: until then OnChangeText ignores whatever the control updates above trigger.
    FEstPageCourrierActive = true;
}

void TFicheAffichageCourrier::MontrerFichierAbsent(uint32_t ANumero, bool AEditable)
{
    FNoLettreType = ANumero;
    FEstPageCourrierActive = false;
    FPanelModele->hide();
    FTitreCourrierType->show();
    // The fifth label goes with the button, so both appear or disappear together; the other four
    // labels stay in either case.
    const bool reecrire = AEditable && (FMonde.LettreTypeModifiable(ANumero) || FEstLettreDefautEditable);
    FBoutonReattribuerLettre->setVisible(reecrire);
    FLabels[4]->setVisible(reecrire);
    FPanelFichierAbsent->show();
}

// True also covers having nothing to store, so callers may go on closing the page; false means
// that typed text would be lost.
bool TFicheAffichageCourrier::EnregistrerSiModifiee()
{
    TCourrier* courrier = FFrameRichTextOV->Courrier();
    // The page test matters as much as the modified one: behind the missing-file panel the editor
    // may hold a blank letter that was never accepted, and it must not be stored on leaving.
    if (!FEstPageCourrierActive || FNoLettreType == 0 || !courrier || !courrier->CourrierModifier())
        return true;
    // The template the user deleted from the list has no file left to store the letter in.
    if (!FMonde.LettreTypeExiste(FNoLettreType))
        return true;
    TMemoryStream flux;
    // A letter that cannot be written to the stream becomes a failure with its own reason and
    // follows the same path as a refusal by the service.
    TStatut statut = courrier->EcrireCourrier(&flux) ? FMonde.EnregistrerLettre(FNoLettreType, flux.Donnees())
                                                      : TStatut::Echec(Txt_(u"EcrAffCourrierEcritureImpossible"));
    if (statut) {
        // Only after the service has accepted; otherwise the next leave would find nothing
        // modified and drop the text.
        courrier->MarquerEnregistre();
        return true;
    }
    // The letter stays modified: the next leave tries again.
    FMonde.Bip();
    FMonde.Message(Format(Txt_(u"EcrAffCourrierEnregistrementImpossible"), {FMonde.LettreType(FNoLettreType).Libelle, statut.Message()}),
                   QString());
    return false;
}

bool TFicheAffichageCourrier::CacherPage()
{
    if (!EnregistrerSiModifiee())
        return false;
    FPanelModele->hide();
    FTitreCourrierType->hide();
    FPanelFichierAbsent->hide();
    FEstPageCourrierActive = false;
    // Zero stands for no template, which EnregistrerSiModifiee and ActualiserTitre both test.
    FNoLettreType = 0;
    return true;
}

// The letter is built in the editor itself, whose content is cleared, so a letter on show must
// have been stored beforehand. The missing-file panel meets this, since it is reached only after
// CacherPage has succeeded.
bool TFicheAffichageCourrier::CreerContenuLettreVierge(const TypeLettreType& ALettre, double ADate, QByteArray& AContenu)
{
    TCourrier* courrier = FFrameRichTextOV->Courrier();
    if (!courrier)
        return false;
    FEnChargement = true;
    FFrameRichTextOV->Clear();
    courrier->Set_GenreDestinataire(ALettre._GenreDestinataire);
    courrier->Set_Categorie(ALettre._Categorie);
    courrier->SetLibelle(ALettre.Libelle);
    courrier->SetDateCreation(ADate);
    courrier->SetEstModifiable(ADate != 0);
    courrier->SetEnveloppeAFenetre(true);
    courrier->SetEnteteEtablissement(true);
    courrier->InitRubriques();
    courrier->InsererEnveloppeAdresse(nullptr);
    TMemoryStream flux;
    const bool ecrit = courrier->EcrireCourrier(&flux);
    FEnChargement = false;
    // On failure AContenu keeps what the caller had in it.
    if (ecrit)
        AContenu = flux.Donnees();
    return ecrit;
}

void TFicheAffichageCourrier::BoutonReattribuerLettreClick()
{
    const std::vector<uint32_t> selection = FMonde.LettresTypesSelectionnees();
    if (selection.empty() || !FMonde.LettreTypeExiste(selection.front()))
        return;
    const uint32_t numero = selection.front();
    QByteArray contenu;
    TStatut statut = CreerContenuLettreVierge(FMonde.LettreType(numero), Now().Valeur(), contenu)
                         ? FMonde.EnregistrerLettre(numero, contenu)
                         : TStatut::Echec(Txt_(u"EcrAffCourrierEcritureImpossible"));
    // Set before the letter is shown, because later stores and the title go by this number.
    FNoLettreType = numero;
    if (statut) {
        // The blank letter has just been stored, so leaving it untouched must not store it a
        // second time.
        FFrameRichTextOV->Courrier()->MarquerEnregistre();
        MontrerLettreChargee(EditableSelonDroit());
        // The template has a letter again: the list offers its copy again, which the unreadable
        // letter had turned off.
        if (TFicheListeCourriers* liste = FMonde.ListeCourriers())
            liste->EvaluerBoutons();
    } else {
        FMonde.Message(Txt_(u"SupConstLettreTypeErreurReattribution"), QString());
    }
    ActualiserTitre();
}

} // namespace orv
