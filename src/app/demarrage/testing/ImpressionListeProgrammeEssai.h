#pragma once
// For the program tests of the list prints: the program's print catalogue installed, "Imprimer"
// on the list on show answered by printing every row to PDF (the dialog's data choice, its PDF
// target and its print or close button clicked as a user clicks them), and the relation rows the
// lists need made as the services make them.
//
//   test::InstallerCatalogueImpressionListe(programme);
//   const test::TBilanImpressionListe bilan = test::ImprimerListeEnPdf<TFicheImpSalleListe>(programme, dossier);
//   const test::TBilanImpressionListe choix = test::ImprimerSelectionEnPdf<TFicheImpDebutCours>(programme, dossier);
//   const test::TImpressionListeGenre l = test::ImprimerListeDuGenreEnPdf<TFicheImpSalleListe, TFicheListeSalle>(
//       programme, dossier, TypeGenreRessource::Salle, QStringLiteral("PLANNINGS.SALLES.LISTE"));

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "screens/impression/ficheliste/FicheImpressionListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace orv::test {

inline void InstallerCatalogueImpressionListe(TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.CreerCatalogue = [] {
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>().get());
    };
}

struct TBilanImpressionListe
{
    bool Vue = false;
    bool Fermee = false;
    QString Titre;
    uint32_t Tout = 0;
    uint32_t Extraction = 0;
    QStringList Fichiers;
};

// The radio of the data choice a user clicks in the dialog: the panel's, or the dialog's own
// where it shows its own radios (RBSelection, RBExtraction, RBTout) in place of the panel's.
template <class TFiche>
TSXSkinRadioButton& RadioChoixDonnees(TFiche& AFiche, TypeChoixDonneesImp AChoix)
{
    using TD = TypeChoixDonneesImp;
    if constexpr (requires { AFiche.RBSelection; AFiche.RBExtraction; AFiche.RBTout; })
        return AChoix == TD::impTout ? *AFiche.RBTout : AChoix == TD::impExtraction ? *AFiche.RBExtraction : *AFiche.RBSelection;
    else {
        TSXSkinImprimanteListe& panneau = *AFiche.QRVCLImprimante1;
        return AChoix == TD::impTout ? *panneau.ChkBoxTout : AChoix == TD::impExtraction ? *panneau.ChkBoxExtraction : *panneau.ChkBoxSelection;
    }
}

// The data choice clicked on its radio as a user does, and checked.
template <class TFiche>
void CliquerChoixDonnees(TFiche& AFiche, TypeChoixDonneesImp AChoix)
{
    TSXSkinRadioButton& radio = RadioChoixDonnees(AFiche, AChoix);
    ASSERT_TRUE(radio.isEnabled()) << radio.objectName().toStdString() << ": the data choice is disabled";
    CliquerCase(radio);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(radio.Checked()) << radio.objectName().toStdString();
    ASSERT_EQ(AFiche.QRVCLImprimante1->ChoixDonnees(), AChoix) << radio.objectName().toStdString();
}

// The PDF target clicked on its radio as a user does, and checked; the target, null when the
// click did not reach it.
inline TCibleRapportPDF* CliquerCiblePdf(TSXSkinImprimanteListe& APanneau)
{
    TCibleRapportPDF* pdf = APanneau.GetCiblePDF();
    if (!pdf) {
        ADD_FAILURE() << "the guest may write PDF files";
        return nullptr;
    }
    CliquerCase(*APanneau.RBSortiePDF);
    if (::testing::Test::HasFatalFailure())
        return nullptr;
    EXPECT_EQ(APanneau.CibleImpression(), TypeCibleRapport::impCiblePDF);
    return APanneau.CibleImpression() == TypeCibleRapport::impCiblePDF ? pdf : nullptr;
}

// A click on the dialog's button once the dialog runs its own loop (it is shown before it enters
// it); the dialog closed when the click cannot be made, so the test goes on.
inline void CliquerBoutonDansSaBoucle(QWidget& ADialogue, TSXbsSkinButton& ABouton)
{
    QPointer<QWidget> dialogue = &ADialogue;
    QPointer<TSXbsSkinButton> bouton = &ABouton;
    QTimer::singleShot(0, &ADialogue, [dialogue, bouton] {
        if (!dialogue || !bouton)
            return;
        CliquerBouton(*bouton);
        if (dialogue && ::testing::Test::HasFatalFailure())
            dialogue->close();
    });
}

// "Imprimer" on the display on show; in the dialog of class TFiche the data choice AChoix (when
// given) and the PDF target are clicked, the target given the folder ADossier, then AReglage has
// the panel and AAvant the dialog (the user's further clicks), then its print button is clicked.
// What the dialog showed and what was written.
template <class TFiche>
TBilanImpressionListe ImprimerEnPdfParClics(TProgrammeSurBaseEssai& AProgramme, const QString& ADossier,
                                            std::optional<TypeChoixDonneesImp> AChoix,
                                            const std::function<void(TSXSkinImprimanteListe&)>& AReglage,
                                            const std::function<void(TFiche&)>& AAvant)
{
    TBilanImpressionListe bilan;
    TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    QPointer<TFiche> fiche;
    pilote.Puis([&](QWidget& ABoite) {
        fiche = dynamic_cast<TFiche*>(&ABoite);
        bilan.Vue = fiche != nullptr;
        if (!fiche) {
            ABoite.close();
            return;
        }
        bilan.Titre = fiche->Caption();
        bilan.Tout = fiche->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total();
        bilan.Extraction = fiche->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impExtraction).Total();
        TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
        // A click that cannot reach its control leaves the dialog closed, nothing printed.
        const auto abandonner = [&fiche] {
            if (!::testing::Test::HasFatalFailure())
                return false;
            fiche->close();
            return true;
        };
        if (AChoix)
            CliquerChoixDonnees(*fiche, *AChoix);
        if (abandonner())
            return;
        TCibleRapportPDF* pdf = CliquerCiblePdf(panneau);
        if (!pdf) {
            fiche->close();
            return;
        }
        // The folder and the file's name are chosen in the PDF target's own options dialog, which
        // these tests leave out: they are set on the target.
        pdf->OptionsPDF().Repertoire = ADossier;
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        if (AReglage)
            AReglage(panneau);
        if (AAvant)
            AAvant(*fiche);
        if (abandonner())
            return;
        CliquerBoutonDansSaBoucle(*fiche, *panneau.BoutonPrint);
    });
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    bilan.Fermee = fiche.isNull() || !fiche->isVisible();
    bilan.Fichiers = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return bilan;
}

// "Imprimer" on the list on show; the dialog of class TFiche prints every row to PDF into ADossier,
// after AAvant when given (the user's choices in the dialog), every choice clicked.
template <class TFiche>
TBilanImpressionListe ImprimerListeEnPdf(TProgrammeSurBaseEssai& AProgramme, const QString& ADossier,
                                         const std::function<void(TFiche&)>& AAvant = {})
{
    return ImprimerEnPdfParClics<TFiche>(AProgramme, ADossier, TypeChoixDonneesImp::impTout, {}, AAvant);
}

// The dialog's page turned landscape by a click on its "Paysage" radio: a list of many columns
// within the page's margins.
template <class TFiche>
void MettreEnPaysage(TFiche& AFiche)
{
    TSXSkinImprimanteListe& panneau = *AFiche.QRVCLImprimante1;
    CliquerCase(*panneau.Paysage);
    EXPECT_FALSE(panneau.SelectionPortrait()) << "the page is landscape";
}

// A box of the panel brought to AValeur by a click on it as a user does (left alone when it is).
inline void MettreCase(TSXSkinCheckBox& ACase, bool AValeur)
{
    if (ACase.Checked() != AValeur)
        CliquerCase(ACase);
    EXPECT_EQ(ACase.Checked(), AValeur) << ACase.objectName().toStdString();
}

// "Un document *.pdf par ressource" checked by a click on its box, the PDF target following.
inline void CocherUnPdfParRessource(TSXSkinImprimanteListe& APanneau)
{
    MettreCase(*APanneau.PDFCBUnDocumentParRessource, true);
    const TCibleRapportPDF* pdf = APanneau.GetCiblePDF();
    EXPECT_TRUE(pdf && pdf->OptionsPDF().UnDocumentParRessource);
}

// "Imprimer" on the display on show; the dialog of class TFiche prints the selected rows (or the
// rows AChoix names, or those of the dialog's own choice without one) to PDF into ADossier, its
// "Ouvrir le dossier" box cleared by a click, then AReglage given the panel when there is one (the
// user's clicks on its PDF options); every choice clicked.
template <class TFiche>
TBilanImpressionListe ImprimerSelectionEnPdf(TProgrammeSurBaseEssai& AProgramme, const QString& ADossier,
                                             const std::function<void(TSXSkinImprimanteListe&)>& AReglage = {},
                                             std::optional<TypeChoixDonneesImp> AChoix = TypeChoixDonneesImp::impSelection)
{
    return ImprimerEnPdfParClics<TFiche>(
        AProgramme, ADossier, AChoix,
        [&AReglage](TSXSkinImprimanteListe& APanneau) {
            MettreCase(*APanneau.PDFCBOuvertureDossier, false);
            const TCibleRapportPDF* pdf = APanneau.GetCiblePDF();
            EXPECT_TRUE(pdf && !pdf->OptionsPDF().OuvertureDossier);
            if (AReglage)
                AReglage(APanneau);
        },
        {});
}

// "Imprimer" on the list on show; the dialog of class TFiche gets AAction, then is closed by a
// click on its close button (its settings written back, nothing printed). Whether it was shown.
template <class TFiche>
bool ManipulerListe(TProgrammeSurBaseEssai& AProgramme, const std::function<void(TFiche&)>& AAction)
{
    bool vue = false;
    TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    pilote.Puis([&](QWidget& ABoite) {
        QPointer<TFiche> fiche = dynamic_cast<TFiche*>(&ABoite);
        vue = fiche != nullptr;
        if (!fiche) {
            ABoite.close();
            return;
        }
        AAction(*fiche);
        CliquerBoutonDansSaBoucle(*fiche, *fiche->QRVCLImprimante1->BoutonQuitter);
    });
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    return vue;
}

// The printed columns of the dialog's column list, by name, in their order.
inline QStringList ColonnesImprimeesListe(TFicheImpressionListe& AFiche)
{
    QStringList r;
    TSXSkinListeParametrable& liste = *AFiche.SXSkinListeParametrable;
    for (int32_t p = 1; p <= liste.NbColVisibleListe(); ++p) {
        QString nom;
        liste.NomColonneAffichee(p, nom);
        r << nom;
    }
    return r;
}

// Takes the column off the printed side as a user does: its row clicked in the transfer
// control's printed list, then the control's "<" button, which stays disabled for a column the
// print cannot do without. Whether the button took it off (checked gone then).
inline bool RetirerColonneListe(TFicheImpressionListe& AFiche, const QString& ANom)
{
    const int32_t i = int32_t(ColonnesImprimeesListe(AFiche).indexOf(ANom));
    if (i < 0) {
        ADD_FAILURE() << ANom.toStdString() << ": not printed";
        return false;
    }
    TSXSkinTransfert& t = *AFiche.QRVCLImprimante1->OzmSelection;
    [&] { CliquerLigne(*t.FenetreDestination(), uint32_t(i + 1)); }();
    if (::testing::Test::HasFatalFailure())
        return false;
    EXPECT_EQ(t.FenetreDestination()->NombreLignesSelectionnees(), 1) << ANom.toStdString() << ": the click selects its row alone";
    TSXbsSkinButton& enlever = *t.BtnEnlever();
    if (!enlever.isEnabled())
        return false;
    [&] { CliquerBouton(enlever); }();
    if (::testing::Test::HasFatalFailure())
        return false;
    EXPECT_FALSE(ColonnesImprimeesListe(AFiche).contains(ANom)) << ANom.toStdString() << ": still printed";
    return true;
}

// The relation row of a resource with one of its parts (or itself), extracted, as the resource
// services make it (the reference base holds none for its promotion and rooms).
inline uint32_t RelierRessourcesImpression(TBaseXiOV& ABase, uint32_t AConteneur, uint32_t AComposante)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    if (const uint32_t existante = relations->NumeroArticleDeRessource1EtRessource2(AConteneur, AComposante))
        return existante;
    TypeRelationRessources r;
    relations->InitialiserArticle(r);
    const TypeRessource r1 = ABase.XiRessource()->Get(AConteneur);
    const TypeRessource r2 = ABase.XiRessource()->Get(AComposante);
    r.GenreRessource1 = r1.Genre;
    r.NumeroRessource1 = AConteneur;
    r.CodeRessource1 = r1.Code;
    r.NomRessource1 = r1.Nom;
    r.GenreRessource2 = r2.Genre;
    r.NumeroRessource2 = AComposante;
    r.CodeRessource2 = r2.Code;
    r.NomRessource2 = r2.Nom;
    r.EstExtrait = true;
    r.EstVisualisable = true;
    return relations->CreerCS(r);
}

// Every named resource of AGenre listed, its relation row made in one transaction; their names.
inline QStringList ListerRessourcesDuGenre(TNetBaseTrans& ANet, TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    QStringList noms;
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        const TypeRessource ressource = ABase.XiRessource()->Get(n);
        if (ressource.Genre == AGenre && !ressource.Nom.isEmpty()) {
            EXPECT_NE(RelierRessourcesImpression(ABase, n, n), 0u);
            noms << ressource.Nom;
        }
    }
    t->Commit();
    return noms;
}

// What the program printed of the list of one genre.
struct TImpressionListeGenre
{
    TBilanImpressionListe Bilan;
    // The named resources of the genre, every one listed.
    QStringList Noms;
    // The PDF read back (empty when no single file was written).
    QString Texte;
};

// On the open copy of the reference base: every named resource of AGenre listed (its relation
// row made), the display of AAdresse shown with its list of class TListe, then "Imprimer" with
// the dialog of class TFiche printing every row to PDF into ADossier, read back.
template <class TFiche, class TListe>
TImpressionListeGenre ImprimerListeDuGenreEnPdf(TProgrammeSurBaseEssai& AProgramme, const QString& ADossier,
                                                TypeGenreRessource AGenre, const QString& AAdresse)
{
    TImpressionListeGenre r;
    (void)AProgramme.Executer(AProgramme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        r.Noms = ListerRessourcesDuGenre(ANet, ABase, AGenre);
        ASSERT_FALSE(r.Noms.isEmpty()) << "the reference base has resources of that genre";
        ASSERT_NE(AfficherListeProgrammeEssai<TListe>(AAdresse), nullptr) << "the display shows the list";
        r.Bilan = ImprimerListeEnPdf<TFiche>(AProgramme, ADossier);
    });
    if (r.Bilan.Fichiers.size() == 1)
        r.Texte = TexteDuPdf(QDir(ADossier).filePath(r.Bilan.Fichiers.first()));
    return r;
}

// What every list print shows in the program: the dialog opened by "Imprimer" under its caption
// with its counts, closed after the print, one PDF file holding the page title.
inline void VerifierImpressionListe(const TImpressionListeGenre& AImpression, const TProgrammeSurBaseEssai& AProgramme,
                                    const QString& ATitreFenetre, const QString& ATitrePage)
{
    ASSERT_TRUE(AProgramme.BaseOuverte) << AProgramme.Messages.join(u'|').toStdString();
    const TBilanImpressionListe& bilan = AImpression.Bilan;
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the list print dialog";
    EXPECT_EQ(bilan.Titre, ATitreFenetre);
    EXPECT_GT(bilan.Tout, 0u);
    EXPECT_GE(bilan.Tout, bilan.Extraction);
    EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(bilan.Fichiers.size(), 1) << AProgramme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(AImpression.Texte.contains(ATitrePage)) << AImpression.Texte.toStdString();
}

// The list print of one genre run on a copy of the reference base, then on the base of school
// size (ORV_BASE_ECOLE): each printed as ImprimerListeDuGenreEnPdf does and checked as
// VerifierImpressionListe does, then handed to AVerifierNoms with whether it is the school base.
template <class TFiche, class TListe>
void VerifierListeDuGenreSurLesDeuxBases(TypeGenreRessource AGenre, const QString& AAdresse, const QString& ATitreFenetre,
                                         const QString& ATitrePage,
                                         const std::function<void(const TImpressionListeGenre&, bool)>& AVerifierNoms)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        InstallerCatalogueImpressionListe(programme);
        const TImpressionListeGenre impression =
            ImprimerListeDuGenreEnPdf<TFiche, TListe>(programme, dossier.path(), AGenre, AAdresse);
        VerifierImpressionListe(impression, programme, ATitreFenetre, ATitrePage);
        AVerifierNoms(impression, !source.isEmpty());
    }
}

} // namespace orv::test
