/*
 * Shows the archived text of the one sent letter selected in the list, or a centred message when
 * there is no single selection, no archive to show, or no right to read it. Entering the screen
 * sets the message texts, then a refresh runs MontrerSelection, which decides what to show and
 * calls ChargerLettre to read the archive into a read-only editor. FEstPageCourrierActive and
 * FNoLettreEnvoyee remember what is on show, so a refresh with the same letter does not read it
 * again.
 */
#include "screens/messagerie/archives/FicheAffichageLettreEnvoyee.h"

#include "display/cadres/EnregistrementEcranMonde.h"
#include "mail/courrier/Courrier.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/archives/FicheListeLettresEnvoyees.h"
#include "screens/messagerie/archives/MondeArchivesCourriers.h"
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"
#include "screens/messagerie/editeur/LargeursCadreMessage.h"

#include <QLabel>

#include <algorithm>

namespace orv {

namespace {

// Height left free above the letter panel. In a frame 306 high the panel starts at 6 and is 300
// high, so a message 40 high sits at (300 - 40) / 2 = 130 inside it.
constexpr int32_t HautPanelLettreEnvoyee = 6;
constexpr int32_t HauteurMessageLettreEnvoyee = 40;

} // namespace

TFicheAffichageLettreEnvoyee::TFicheAffichageLettreEnvoyee(QWidget* AProprietaire, IMondeArchivesCourriers& AMonde)
    : TCadreLargeurParClasse(AProprietaire, LargeursCadreLettre, false), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelFenetreLettreEnvoyee = ControleNomme<QWidget>(this, "PanelFenetreLettreEnvoyee");
    FPanelLettreEnvoyee = ControleNomme<QWidget>(FPanelFenetreLettreEnvoyee, "PanelLettreEnvoyee");

    FLabelMessageAucuneSelection = ControleNomme<QLabel>(FPanelLettreEnvoyee, "LabelMessageAucuneSelection");
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->hide();

    FPanelModele = ControleNomme<QWidget>(FPanelLettreEnvoyee, "PanelModele");
    FLabelMessageLettreEnvoyeeAbsente = ControleNomme<QLabel>(FPanelModele, "LabelMessageLettreEnvoyeeAbsente");
    FLabelMessageLettreEnvoyeeAbsente->setAlignment(Qt::AlignCenter);
    FLabelMessageLettreEnvoyeeAbsente->setWordWrap(true);
    FLabelMessageLettreEnvoyeeAbsente->hide();
    FLabelMessageLettreEnvoyeeVisibiliteRestreinte =
        ControleNomme<QLabel>(FPanelModele, "LabelMessageLettreEnvoyeeVisibiliteRestreinte");
    FLabelMessageLettreEnvoyeeVisibiliteRestreinte->setAlignment(Qt::AlignCenter);
    FLabelMessageLettreEnvoyeeVisibiliteRestreinte->setWordWrap(true);
    FLabelMessageLettreEnvoyeeVisibiliteRestreinte->hide();

    FFrameRichTextOV = FairePossede<TFrameRichTextWPToolsOV>(FPanelModele, FMonde.ContexteRubriques()).release(); // owned by its panel
    FFrameRichTextOV->setObjectName(QStringLiteral("FrameRichTextOV"));
    FFrameRichTextOV->SetSXOptionsRichText({});
    FFrameRichTextOV->SetPetiteTailleNumberRuler(true);
    FFrameRichTextOV->SetEditable(false);
    FFrameRichTextOV->hide();
    FPanelModele->hide();
    // Starts in the state of an empty selection, so the frame is coherent before the first
    // refresh.
    FLabelMessageAucuneSelection->show();
}

TFicheAffichageLettreEnvoyee::~TFicheAffichageLettreEnvoyee() = default;

void TFicheAffichageLettreEnvoyee::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageLettreEnvoyee>(ARegistre, NomClasse, AMonde);
}

void TFicheAffichageLettreEnvoyee::Disposer()
{
    const int32_t l = width();
    const int32_t h = height();
    FPanelFenetreLettreEnvoyee->setGeometry(0, 0, l, h);
    // The height is held at 0 or more, for a frame shorter than the top margin.
    FPanelLettreEnvoyee->setGeometry(0, HautPanelLettreEnvoyee, l, std::max(0, h - HautPanelLettreEnvoyee));
    const int32_t hp = FPanelLettreEnvoyee->height();
    FLabelMessageAucuneSelection->setGeometry(0, (hp - HauteurMessageLettreEnvoyee) / 2, l, HauteurMessageLettreEnvoyee);
    FPanelModele->setGeometry(0, 0, l, hp);
    FFrameRichTextOV->setGeometry(0, 0, l, hp);
    FLabelMessageLettreEnvoyeeAbsente->setGeometry(0, (hp - HauteurMessageLettreEnvoyee) / 2, l, HauteurMessageLettreEnvoyee);
    FLabelMessageLettreEnvoyeeVisibiliteRestreinte->setGeometry(0, (hp - HauteurMessageLettreEnvoyee) / 2, l,
                                                                HauteurMessageLettreEnvoyee);
}

void TFicheAffichageLettreEnvoyee::Entrer()
{
    FLabelMessageAucuneSelection->setText(Txt_(u"EcrAffCourrierMessageAucuneSelection"));
    FLabelMessageLettreEnvoyeeAbsente->setText(Txt_(u"EcrAffArchiveCourrierArchiveNonPresente"));
    FLabelMessageLettreEnvoyeeVisibiliteRestreinte->setText(QStringLiteral("Vous n'avez pas les droits pour visualiser ce courrier"));
    ActualiserCadre(false);
}

// Hiding the page also clears the active flag, so the next entry reads the archive again even if
// the same letter is still selected.
void TFicheAffichageLettreEnvoyee::Sortir()
{
    CacherPage();
}

void TFicheAffichageLettreEnvoyee::ActualiserCadre(bool)
{
    MontrerSelection();
    Disposer();
    const bool une = FMonde.LettresEnvoyeesSelectionnees().size() == 1;
    // MontrerSelection can leave this panel hidden after CacherPage, notably when the letter has
    // no archive. Showing it here is what makes the absent-archive message, a child of the panel,
    // appear.
    FPanelModele->setVisible(une);
    FLabelMessageAucuneSelection->setVisible(!une);
}

void TFicheAffichageLettreEnvoyee::CacherPage()
{
    FPanelModele->hide();
    FEstPageCourrierActive = false;
}

void TFicheAffichageLettreEnvoyee::MontrerSelection()
{
    if (!FMonde.ListeLettresEnvoyees())
        return;
    const std::vector<uint32_t> selection = FMonde.LettresEnvoyeesSelectionnees();
    // The size is tested first, so front() is never called on an empty selection.
    if (selection.size() != 1 || !FMonde.LettreEnvoyeeExiste(selection.front())) {
        CacherPage();
        FLabelMessageAucuneSelection->show();
        return;
    }
    FLabelMessageAucuneSelection->hide();
    // The letter already on show stays.
    const uint32_t numero = selection.front();
    // The flag is set only at the end of a successful load, so a letter whose reading failed is
    // tried again at the next refresh.
    if (FEstPageCourrierActive && numero == FNoLettreEnvoyee)
        return;
    // Clears the flag before any new load; the failure path of ChargerLettre returns without
    // touching it and relies on this.
    CacherPage();
    if (FMonde.ArchiveEnregistree(numero)) {
        FPanelModele->show();
        ChargerLettre(numero);
    } else {
        FFrameRichTextOV->hide();
        FLabelMessageLettreEnvoyeeVisibiliteRestreinte->hide();
        FLabelMessageLettreEnvoyeeAbsente->show();
    }
}

void TFicheAffichageLettreEnvoyee::ChargerLettre(uint32_t ANumero)
{
    FLabelMessageLettreEnvoyeeVisibiliteRestreinte->hide();
    TFicheListeLettresEnvoyees* liste = FMonde.ListeLettresEnvoyees();
    if (liste)
        liste->EvaluerBoutons();
    // Letters sharing one archive file show the first of them.
    const std::vector<uint32_t> memes = FMonde.LettresEnvoyeesDeFichierExterne(FMonde.LettreEnvoyee(ANumero).NumeroFichierExterne);
    // From here on the number is that of the letter shown, which may differ from the one selected.
    // If 12 and 15 share a file and 12 comes first, selecting 15 reads 12, and the category is
    // taken from 12 too.
    FNoLettreEnvoyee = memes.empty() ? ANumero : memes.front();
    bool lue = false;
    // The lambda writes lue by reference and the result is tested right after the call; lue stays
    // false unless LireArchive reports success.
    FMonde.ExecuterSousAttente(Txt_(u"SupConstLectureEnCours"),
                               [&] { lue = FMonde.LireArchive(FNoLettreEnvoyee, *FFrameRichTextOV->Courrier()); });
    if (!lue) {
        FFrameRichTextOV->hide();
        FLabelMessageLettreEnvoyeeAbsente->show();
        if (liste)
            liste->EvaluerBoutons(true);
        return;
    }
    const bool motDePasse = EntierStockeEnEnum<TypeCategorieMessage>(FMonde.LettreEnvoyee(FNoLettreEnvoyee)._Categorie)
                            == TypeCategorieMessage::CM_MotDePasse;
    // A letter of the password category is shown to administrators only; for other categories the
    // profile is not even consulted.
    const bool visible = !motDePasse || FMonde.EstAdministrateurDuProfilCourant();
    FFrameRichTextOV->SetEditable(false);
    FFrameRichTextOV->MiseAJourControleSelonCourrier();
    FFrameRichTextOV->setVisible(visible);
    FLabelMessageLettreEnvoyeeVisibiliteRestreinte->setVisible(!visible);
    FLabelMessageLettreEnvoyeeAbsente->hide();
    // Set for a restricted letter as well: the message then counts as the page on show, and a
    // refresh does not read the archive again.
    FEstPageCourrierActive = true;
}

} // namespace orv
