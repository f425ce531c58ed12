/*
 * Lets the user pick a folder, the classes and a duration mode, then writes one vIZ file per
 * displayed week. The constructor takes the classes and weeks from the world and builds bare
 * controls; the first showing runs Preparer, which reads the saved settings and brings the
 * controls into line with them. From then on the button handlers write straight into the target's
 * options, FRepertoire and FChoixPromos, which Exporter uses as they stand. The destructor saves
 * those same values, but only if Preparer has run.
 */
#include "exchange/viz/FicheExport_eStarSA.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/IGestionSkin.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/viz/ExportSauvegaredeFormat_eStarSA.h"
#include "exchange/viz/Messages.h"
#include "exchange/viz/MondeExportVIZ.h"
#include "exchange/viz/SemaineVIZ.h"
#include "exchange/viz/ViewExportBase_eStarSA.h"
#include "platform/rtl/Exception.h"
#include "printing/listes/DecompteImp.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QLabel>
#include <QShowEvent>

#include <algorithm>

namespace orv {

namespace {

// The designed client width and the panels' heights, in pixels.
struct TDispositionExportVIZ
{
    int Largeur = 440;
    int Marge = 10;
    int HauteurLigne = 22;
    // Must cover the lowest control of the panel: the class group box ends at 120 + 58 = 178.
    int HauteurTop = 186;
    int HauteurErreur = 40;
    int HauteurBoutons = 40;
    int LargeurBouton = 96;
    int HauteurBouton = 26;
};

const TDispositionExportVIZ& Disposition()
{
    static const TDispositionExportVIZ d;
    return d;
}

// Hours without padding, minutes on two digits: 45 gives 0h45, 60 gives 1h00, 105 gives 1h45.
QString TexteDuree(int32_t AMinutes)
{
    return QStringLiteral("%1h%2").arg(AMinutes / 60).arg(AMinutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// The position in this list is also the position in CBDureeSequence. Index 1 is used elsewhere as
// the 45 minutes default, so an entry put before it changes that default.
const std::vector<int32_t>& DureesSequenceVIZ()
{
    static const std::vector<int32_t> durees{30, 45, 50, 55, 60, 75, 90, 105};
    return durees;
}

TFicheExport_eStarSA::TFicheExport_eStarSA(IMondeExportVIZ& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FChoixPromos(TypeChoixDonneesImp::impExtraction)
{
    setObjectName(QStringLiteral("FicheExport_eStarSA"));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { hide(); };
    // All the classes at first, which is enough to tell whether an export is possible; Exporter
    // replaces them by those of the chosen kind.
    FListeClasses = FMonde.Classes(TypeChoixDonneesImp::impTout);
    FDomaineAExporter = FMonde.SemainesAffichees() & DomainePlein;
    TContexteTypesOV contexte;
    // The view works on the world's own base through this pointer, which is why the world has to
    // outlive the dialog.
    contexte.Base = &FMonde.Base();
    FViewBase = Creer<TViewExportBase_eStarSA>(contexte);
    FViewBase->SetTableActive(0);
    FViewCible = FairePossede<TViewExportCibleOV>();
    FSauvegardeProps = std::make_unique<TExportSauvegaredeFormat_eStarSA>(FMonde.RepertoireDocuments());
    Construire();
}

TFicheExport_eStarSA::~TFicheExport_eStarSA()
{
    // Done in the destructor's body, while the views and the settings object, all members, still
    // exist.
    SauverReglages();
}

void TFicheExport_eStarSA::SauverReglages()
{
    // A dialog never prepared has read no settings: saving it would replace the stored ones by an
    // empty folder and defaults.
    if (!FPrepare)
        return;
    try {
        (void)FSauvegardeProps->EnregistrerLesParametresDexport(*FViewBase, *FViewCible, FRepertoire, FChoixPromos);
    } catch (const Exception&) {
        // Never out of a destructor: a failure to write was already told by the saving.
    }
}

// Makes and places the controls and connects their handlers; texts, visibility and values come
// later in Preparer. Each control is released to its Qt parent, which deletes it, so the public
// pointers own nothing.
void TFicheExport_eStarSA::Construire()
{
    const TDispositionExportVIZ& d = Disposition();
    QWidget* client = Client();
    const int largeur = d.Largeur - 2 * d.Marge;
    // Group 1 is the pair for the duration, group 2 the three class choices; the numbers keep the
    // two sets apart.
    const auto radio = [](QWidget* AParent, const char* ANom, int AX, int AY, int ALargeur, int AGroupe) {
        auto* r = FairePossede<TSXSkinRadioButton>(AParent).release();
        r->setObjectName(QString::fromLatin1(ANom));
        r->setGeometry(AX, AY, ALargeur, 20);
        r->SetGroupeIndex(AGroupe);
        return r;
    };
    const auto panneau = [client](const char* ANom) {
        auto* p = FairePossede<TSXSkinPanel>(client).release();
        p->setObjectName(QString::fromLatin1(ANom));
        return p;
    };

    PanelTop = panneau("PanelTop");
    LabelCheminPrincipal = new QLabel(PanelTop);
    LabelCheminPrincipal->setObjectName(QStringLiteral("LabelCheminPrincipal"));
    LabelCheminPrincipal->setGeometry(d.Marge, 8, largeur, 20);
    EditCheminExport = FairePossede<TSXbsSkinEdit>(PanelTop).release();
    EditCheminExport->setObjectName(QStringLiteral("EditCheminExport"));
    EditCheminExport->setGeometry(d.Marge, 30, largeur - d.HauteurLigne - 4, d.HauteurLigne);
    // Typing is not allowed, so the text changes only where FRepertoire is set as well, in
    // Preparer and Parcourir, and the two stay equal.
    EditCheminExport->setReadOnly(true);
    ParcourirChemin = FairePossede<TSXFlatBoutonImage>(PanelTop).release();
    ParcourirChemin->setObjectName(QStringLiteral("ParcourirChemin"));
    // Its size fixed first: the picture is a single cell, not a strip to take the size from.
    ParcourirChemin->move(d.Marge + largeur - d.HauteurLigne + 2, 32);
    // With a usable width of 420 the edit ends at x = 404, and this 20 pixel square runs from 410
    // to 430, the right margin.
    ParcourirChemin->setFixedSize(d.HauteurLigne - 2, d.HauteurLigne - 2);
    // Without a skin manager or without the picture the button merely has no image; its click is
    // connected all the same.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1))
            ParcourirChemin->SetGraphic(*image);
    ParcourirChemin->OnClick = [this] { Parcourir(); };

    RBConserver = radio(PanelTop, "RBConserver", d.Marge, 64, largeur, 1);
    RBConvertir = radio(PanelTop, "RBConvertir", d.Marge, 90, 240, 1);
    CBDureeSequence = FairePossede<TSXbsSkinComboBox>(PanelTop).release();
    CBDureeSequence->setObjectName(QStringLiteral("CBDureeSequence"));
    CBDureeSequence->setGeometry(d.Marge + 250, 88, 80, d.HauteurLigne);
    for (const int32_t minutes : DureesSequenceVIZ())
        CBDureeSequence->InitAddStrComboBox(TexteDuree(minutes));
    // Connected after the list is filled, so adding the entries cannot change the options.
    CBDureeSequence->OnChange = [this] { ChoixDureeChange(); };
    // Both buttons share one handler, which looks at RBConserver's state and not at which button
    // was clicked.
    for (TSXSkinRadioButton* r : {RBConserver, RBConvertir})
        r->OnClick = [this](TSXCustomCBRB&) { ConserverOuConvertirClick(); };

    GBSelectionPromotion = FairePossede<TSXSkinGroupBox>(PanelTop).release();
    GBSelectionPromotion->setObjectName(QStringLiteral("GBSelectionPromotion"));
    GBSelectionPromotion->setGeometry(d.Marge, 120, largeur, 58);
    // (420 - 16) / 3 = 134: the buttons start at 8, 142 and 276, and the last ends at 410, inside
    // the box.
    const int tiers = (largeur - 16) / 3;
    RBSelectionnees = radio(GBSelectionPromotion, "RBSelectionnees", 8, 26, tiers, 2);
    RBExtraites = radio(GBSelectionPromotion, "RBExtraites", 8 + tiers, 26, tiers, 2);
    RBToutes = radio(GBSelectionPromotion, "RBToutes", 8 + 2 * tiers, 26, tiers, 2);
    // RadioDeChoix holds the same pairs the other way round; a kind added here has to be added
    // there too.
    const std::pair<TSXSkinRadioButton*, TypeChoixDonneesImp> choix[] = {
        {RBSelectionnees, TypeChoixDonneesImp::impSelection},
        {RBExtraites, TypeChoixDonneesImp::impExtraction},
        {RBToutes, TypeChoixDonneesImp::impTout}};
    // The value is captured by copy because the table is local and is gone when a click comes.
    for (const auto& c : choix)
        c.first->OnClick = [this, valeur = c.second](TSXCustomCBRB&) { FChoixPromos = valeur; };

    PanelErreur = panneau("PanelErreur");
    LabelErreur = new QLabel(PanelErreur);
    LabelErreur->setObjectName(QStringLiteral("LabelErreur"));
    LabelErreur->setGeometry(d.Marge, 10, largeur, 20);

    PanelBoutons = panneau("PanelBoutons");
    BtnExporter = FairePossede<TSXbsSkinButton>(PanelBoutons).release();
    BtnExporter->setObjectName(QStringLiteral("BtnExporter"));
    BtnExporter->setGeometry(d.Largeur - d.Marge - 2 * d.LargeurBouton - 8, 7, d.LargeurBouton, d.HauteurBouton);
    BtnExporter->OnClick = [this] { (void)Exporter(); };
    ButtonFermer = FairePossede<TSXbsSkinButton>(PanelBoutons).release();
    ButtonFermer->setObjectName(QStringLiteral("ButtonFermer"));
    ButtonFermer->setGeometry(d.Largeur - d.Marge - d.LargeurBouton, 7, d.LargeurBouton, d.HauteurBouton);
    ButtonFermer->SetCancel(true);
    ButtonFermer->OnClick = [this] { hide(); };
}

void TFicheExport_eStarSA::showEvent(QShowEvent* AEvenement)
{
    // Prepared before the base class handles the event, so the size and texts are already final
    // there.
    if (!FPrepare)
        Preparer();
    TSXSkinFormImpression::showEvent(AEvenement);
}

bool TFicheExport_eStarSA::ExportPossible() const
{
    return !FListeClasses.empty() && !FDomaineAExporter.EstVide();
}

void TFicheExport_eStarSA::Preparer()
{
    if (FPrepare)
        return;
    FPrepare = true;
    const TDispositionExportVIZ& d = Disposition();
    SetCaption(LoadResString(ExportVIZ_RS_Titre));
    const bool possible = ExportPossible();
    // One of the two panels is shown, never both: either the settings or the reason why nothing
    // can be exported.
    PanelErreur->setVisible(!possible);
    PanelTop->setVisible(possible);
    int y = 0;
    // Stacks the visible panels from the top. When an export is possible the height is 186 + 40 =
    // 226, otherwise 40 + 40 = 80.
    for (const auto& [panneau, hauteur] :
         {std::pair{PanelTop, d.HauteurTop}, std::pair{PanelErreur, d.HauteurErreur}, std::pair{PanelBoutons, d.HauteurBoutons}}) {
        // isHidden tells the panel's own state; isVisible would also be false while the form
        // itself is not yet shown, and every panel would be skipped.
        if (panneau->isHidden())
            continue;
        panneau->setGeometry(0, y, d.Largeur, hauteur);
        y += hauteur;
    }
    // The form is the panels shown and its frame.
    SetTailleClient(d.Largeur, y);

    LabelCheminPrincipal->setText(LoadResString(ExportVIZ_RS_ExporterVersRepertoire));
    RBConserver->SetCaption(LoadResString(ExportVIZ_RS_ConserverDuree));
    RBConvertir->SetCaption(LoadResString(ExportVIZ_RS_ConvertirDuree));
    ButtonFermer->SetCaption(TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")));
    BtnExporter->SetCaption(LoadResString(ExportVIZ_RS_Exporter));
    BtnExporter->setEnabled(possible);
    // When both classes and weeks are missing, the missing classes are told. The text is set even
    // when the panel stays hidden.
    LabelErreur->setText(LoadResString(FListeClasses.empty() ? ExportVIZ_RS_ImpossibleSansPromotion
                                                             : ExportVIZ_RS_ImpossibleSansDomaine));
    GBSelectionPromotion->SetCaption(QLatin1Char(' ') + LoadResString(ExportVIZ_RS_ExporterPromotions) + QLatin1Char(' '));
    RBSelectionnees->SetCaption(LoadResString(ExportVIZ_RS_Selectionnees));
    RBExtraites->SetCaption(LoadResString(ExportVIZ_RS_Extraites));
    RBToutes->SetCaption(LoadResString(ExportVIZ_RS_Toutes));

    // Has to come before the controls are set, since they all take their state from what is read
    // here.
    FSauvegardeProps->InitialiserLesParametresDExport(*FViewBase, *FViewCible, FRepertoire, FChoixPromos);
    EditCheminExport->setText(FRepertoire);

    TOptionsFormatExportOV& options = FViewCible->OptionsFormat();
    const std::vector<int32_t>& durees = DureesSequenceVIZ();
    const auto entree = std::find(durees.begin(), durees.end(), options.DureeSequenceEnMn());
    // A stored length found in the list selects its entry, for instance 60 gives index 4. Any
    // other length cannot be shown, so the entry and the option both fall back to 45 minutes.
    if (entree != durees.end()) {
        CBDureeSequence->InitIndex(int(entree - durees.begin()));
    } else {
        CBDureeSequence->InitIndex(1);
        options.SetDureeSequenceEnMn(45);
    }
    // Checking a button runs its handler: the sequence length then follows the choice.
    (options.ConserverDuree() ? RBConserver : RBConvertir)->SetChecked(true);
    // Depends only on the buttons and the list, so running it once more after the check changes
    // nothing.
    ConserverOuConvertirClick();
    // Comes after the settings are read, because it may have to correct the class choice they
    // gave.
    InitialiserChoixPromos();
}

// Fits the stored choice to what the world offers now. With selected classes, both narrower
// choices are open and the stored one is kept. With extracted classes only, a stored selection
// becomes the extraction. With neither, all classes remain the one choice; RBToutes is never
// disabled here.
void TFicheExport_eStarSA::InitialiserChoixPromos()
{
    RBSelectionnees->setEnabled(false);
    RBExtraites->setEnabled(false);
    if (!FMonde.Classes(TypeChoixDonneesImp::impSelection).empty()) {
        RBSelectionnees->setEnabled(true);
        RBExtraites->setEnabled(true);
    } else if (!FMonde.Classes(TypeChoixDonneesImp::impExtraction).empty()) {
        RBExtraites->setEnabled(true);
        if (FChoixPromos == TypeChoixDonneesImp::impSelection)
            FChoixPromos = TypeChoixDonneesImp::impExtraction;
    } else {
        FChoixPromos = TypeChoixDonneesImp::impTout;
    }
    RadioDeChoix(FChoixPromos)->InitialiserChecked(true);
}

TSXSkinRadioButton* TFicheExport_eStarSA::RadioDeChoix(TypeChoixDonneesImp AChoix) const
{
    switch (AChoix) {
    case TypeChoixDonneesImp::impSelection:
        return RBSelectionnees;
    case TypeChoixDonneesImp::impExtraction:
        return RBExtraites;
    // Any kind other than the selection and the extraction is shown as all classes.
    default:
        return RBToutes;
    }
}

void TFicheExport_eStarSA::ChoixDureeChange()
{
    // The index is -1 when no entry is chosen; the option then keeps its length.
    const int index = CBDureeSequence->ItemIndex();
    if (index >= 0 && size_t(index) < DureesSequenceVIZ().size())
        FViewCible->OptionsFormat().SetDureeSequenceEnMn(DureesSequenceVIZ()[size_t(index)]);
}

// Brings the options and the list into line with the buttons. Keeping the durations sets 60
// minutes but leaves the list's entry alone, so going back to converting finds it again: 45
// chosen, then 60 while keeping, then 45 once more.
void TFicheExport_eStarSA::ConserverOuConvertirClick()
{
    TOptionsFormatExportOV& options = FViewCible->OptionsFormat();
    const bool conserver = RBConserver->Checked();
    options.SetConserverDuree(conserver);
    CBDureeSequence->setEnabled(!conserver);
    if (conserver) {
        options.SetDureeSequenceEnMn(60);
        return;
    }
    if (CBDureeSequence->ItemIndex() < 0)
        CBDureeSequence->InitIndex(1);
    // Called directly, so the length is taken from the list even when the entry has not changed.
    ChoixDureeChange();
}

void TFicheExport_eStarSA::Parcourir()
{
    // Passed to the folder dialog with the current folder and read back with the chosen one. A
    // refusal or an empty answer leaves both the edit and FRepertoire as they were.
    QString dossier = EditCheminExport->text();
    if (!FMonde.ChoisirRepertoire(dossier, TxtOuDefaut(u"EcrExportationAutoLumerelChoisirRep", QStringLiteral("Choisir le répertoire")),
                                  TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider"))) ||
        dossier.isEmpty())
        return;
    // The folder is kept with a closing slash, added only when missing.
    if (!dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    EditCheminExport->setText(dossier);
    // This is the value the export writes to and the settings save; the edit only shows it.
    FRepertoire = EditCheminExport->text();
}

// Uses FListeClasses as it stands. Exporter refreshes the list from the chosen kind beforehand;
// until a first export it holds the classes read by the constructor.
QString TFicheExport_eStarSA::ExporterSemaine(uint32_t ASemaine)
{
    return EcrireSemaineVIZ(*FViewBase, *FViewCible, FRepertoire, ASemaine, FListeClasses);
}

bool TFicheExport_eStarSA::Exporter()
{
    if (!ExportPossible())
        return false;
    // Read again at each export, as the choice may have changed since the dialog was made.
    FListeClasses = FMonde.Classes(FChoixPromos);
    bool reussi = true;
    // The try surrounds the whole loop, so a failing week also stops the weeks after it.
    try {
        FMonde.AvecProgression(LoadResString(ExportVIZ_RS_Titre), [&](IProgression* AProgression) {
            // The progress may be null: the weeks are then written without being counted.
            if (AProgression) {
                AProgression->SetValeurMin(0);
                AProgression->SetValeurMax(FDomaineAExporter.NombreSemaines());
                AProgression->SetValeur(0);
            }
            for (const uint32_t s : FDomaineAExporter.EnTableau()) {
                (void)ExporterSemaine(s);
                if (AProgression)
                    AProgression->Progresser(1);
            }
        });
    } catch (const Exception& e) {
        reussi = false;
        FMonde.Message(e.Message(), LoadResString(ExportVIZ_RS_Titre));
    }
    SetDeroulementOK(reussi);
    // After a failure the dialog stays open, so another folder or choice can be tried.
    if (reussi)
        hide();
    return reussi;
}

// Tries the skin manager first, then makes the dialog directly. Either way a single owner holds
// it, and its destruction at the end of this function saves the settings.
void AfficherExport_eStarSA(IMondeExportVIZ& AMonde, QWidget* AProprietaire)
{
    Possede<TFicheExport_eStarSA> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        // The manager hands back a plain widget, taken into an owner at once so that no path below
        // can leak it.
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(
            [&AMonde](QWidget* AParent) -> QWidget* { return FairePossede<TFicheExport_eStarSA>(AMonde, AParent).release(); },
            forme);
        // A form of another class than asked is freed here.
        Possede<QWidget> possede(forme);
        // Released before fiche takes it, otherwise two owners would delete the same dialog.
        if (auto* vue = dynamic_cast<TFicheExport_eStarSA*>(possede.get())) {
            (void)possede.release();
            fiche.reset(vue);
        }
    }
    // Reached without a skin manager, or when it gave nothing or a form of another class;
    // AProprietaire serves as parent only here.
    if (!fiche)
        fiche = FairePossede<TFicheExport_eStarSA>(AMonde, AProprietaire);
    fiche->Afficher();
}

} // namespace orv
