// The print dialog of the weekly hours by subject offscreen over the relations base (6A and 6B
// with their courses, the holiday on weeks 8 and 9): no promotion tells there is nothing to
// print; the two boxes kept across closing and reopening, "Une liste par page" offered only with
// one list per promotion; preview and print build the same lists (one for both promotions, or
// one each); the PDF read back and its first page against its reference picture.

#include "screens/impression/rapports/FicheImpOccupationMatiere.h"
#include "screens/impression/rapports/ListeOccupationMatiere.h"
#include "screens/impression/rapports/MondeImpressionOccupationMatiere.h"

#include "business/testing/BaseEssaiRelations.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/impression/rapports/testing/FicheRapportEssai.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <variant>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;
using V = test::TBaseEssaiVide;

class TMondeOccupationMatiereEssai : public test::TServicesImpressionRapportEssai<IMondeImpressionOccupationMatiere>
{
public:
    // The callbacks put in S capture this, so they are valid only while this object stays where it
    // was built; a copy would still call into the first one.
    explicit TMondeOccupationMatiereEssai(test::TBaseEssaiRelations& AF) : F(AF)
    {
        Toutes = {F.Classe6A, F.Classe6B};
        Selection = {F.Classe6A};
        // The hours are computed from the base at each call, not at construction, so the subjects
        // that SetUp gives to the courses afterwards are taken into account.
        S.Calculer = [this](const std::vector<uint32_t>& APromotions, const TypeDomaine& ADomaine) {
            return CalculerOccupationMatiere({*F.Base, APromotions, ADomaine});
        };
        // A number absent from the base gives an empty name instead of a failure.
        S.NomPromotion = [this](uint32_t P) {
            TypeRessource r;
            return F.Base->XiRessource()->TryGet(P, r) ? r.Nom : QString();
        };
        // Must follow the assignment of NomPromotion, whose current value it takes: documents are
        // named after their promotion.
        S.NomDocument = S.NomPromotion;
        S.NomMatiere = [this](uint32_t M) {
            TypeMatiere m;
            return F.Base->XiMatiere()->TryGet(M, m) ? m.Libelle : QString();
        };
        // Read once, here, unlike the names and hours, which go back to the base at each call.
        S.PremiereDate = F.Base->ParametresTemps()->PremiereDate();
    }

    // Extraction and all share the same list. With the lists set by the constructor the counts are
    // 1 selected, 2 extracted and 2 in all.
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        d.GetDecompteChoix(TD::impSelection).Initialiser(uint32_t(Selection.size()));
        d.GetDecompteChoix(TD::impExtraction).Initialiser(uint32_t(Toutes.size()));
        d.GetDecompteChoix(TD::impTout).Initialiser(uint32_t(Toutes.size()));
        return d;
    }
    // Any choice other than the selection gets both promotions, in line with the counts given by
    // Decompte.
    std::vector<uint32_t> PromotionsAImprimer(TD AChoix) override { return AChoix == TD::impSelection ? Selection : Toutes; }
    // Weeks 7 to 10 enclose the holiday on weeks 8 and 9, so the lists hold empty weeks between
    // weeks that can have courses.
    TypeDomaine DomaineAffichage() override { return V::Semaines(7, 10); }
    const TSourceOccupationMatiere& Source() override { return S; }

    test::TBaseEssaiRelations& F;
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Toutes;
    TSourceOccupationMatiere S;
};

class FicheImpOccupationMatiereEssai : public test::TFicheRapportEssai<TFicheImpOccupationMatiere>
{
protected:
    // Runs after the fixture members are built, so the base and the world already exist when the
    // courses are changed.
    void SetUp() override
    {
        TFicheRapportEssai::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be tested here before the base is used.
        if (HasFatalFailure())
            return;
        const uint32_t maths = F.Matiere(QStringLiteral("Mathématiques"));
        const uint32_t francais = F.Matiere(QStringLiteral("Français"));
        // Each promotion's course gets a subject of its own, which lets a test recognise both
        // promotions' rows. The course is read as a copy, so ModifierCS is needed to store the
        // change.
        for (const auto& [cours, matiere] : {std::pair{F.MathsA, maths}, std::pair{F.FrancaisB, francais}}) {
            TypeCours c = F.Base->XiCours()->Get(cours);
            c.NumeroMatiere = matiere;
            F.Base->XiCours()->ModifierCS(cours, c);
        }
    }
    // The same keys and settings name are used at each opening, so a second dialog finds the
    // options that the first one left.
    TFicheImpOccupationMatiere& Ouvrir()
    {
        return OuvrirFiche(M, {QStringLiteral("CLASSES"), QStringLiteral("OCCUPATIONMATIERE")}, QStringLiteral("ImpOccupationMatiere"));
    }
    // The preview lays out the pages; their texts are kept.
    void Apercu()
    {
        TRapportListeOV* r = Fiche->RapportListe();
        // Without the date, the recorded texts do not depend on the day of the run.
        r->Options().AvecDate = false;
        // Takes the place of the preview window: the pages are laid out, their texts copied, then
        // the pages released. The texts must be gathered before LibererPages.
        r->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            ARapport.GenererPages();
            // Each preview starts from an empty list, otherwise the absence of "6A, 6B" in a
            // second preview could not be checked.
            Textes.clear();
            // Pages are numbered from 1, and the last number is included.
            for (int32_t p = 1; p <= ARapport.NumeroDernierePage(); ++p)
                for (const auto& op : ARapport.GetPage(p)->Operations())
                    if (const auto* t = std::get_if<TOpTexte>(&op))
                        Textes << t->Texte;
            ARapport.LibererPages();
            return false;
        };
        Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
        // The callback has to be in place before this click, and it runs within it: callers read
        // Textes as soon as Apercu returns.
        Fiche->QRVCLImprimante1ClickButton(1);
    }

    // F is declared before M because M keeps a reference to it: members are built in this order
    // and destroyed in the reverse one.
    test::TBaseEssaiRelations F;
    TMondeOccupationMatiereEssai M{F};
    QStringList Textes;
};

} // namespace

TEST_F(FicheImpOccupationMatiereEssai, SansPromotionRienAImprimer)
{
    // Both lists are emptied before Ouvrir, since the dialog counts the promotions in its
    // constructor.
    M.Selection.clear();
    M.Toutes.clear();
    EXPECT_EQ(Ouvrir().StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

TEST_F(FicheImpOccupationMatiereEssai, LesCasesGardeesEtUneListeParPageSeulementParPromotion)
{
    {
        TFicheImpOccupationMatiere& fiche = Ouvrir();
        EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Impression des volumes horaires par matière et par semaine"));
        EXPECT_FALSE(fiche.CBListeParDiplome->Checked());
        EXPECT_FALSE(fiche.CBParPage->isEnabled());
        // Ticked as a user would, so the click handler runs, enables the second box and writes the
        // option checked below.
        test::CocherCase(*fiche.CBListeParDiplome, true);
        EXPECT_TRUE(fiche.CBParPage->isEnabled());
        test::CocherCase(*fiche.CBParPage, true);
        EXPECT_TRUE(fiche.Imprimable()->OptionsOccupation().FUneListeParDiplome);
        // Read through OptionsListe, while the dialog writes it through OptionsOccupation: both
        // must give access to the same setting.
        EXPECT_TRUE(fiche.Imprimable()->OptionsListe().AutoriserSautPageAnticipe);
        // Closing ends the first dialog. The inner block keeps its reference from being used after
        // that.
        Fermer();
    }
    // This dialog gets its ticks from the stored settings, through ReglagesLus, so the enabled
    // state is checked here without any click.
    TFicheImpOccupationMatiere& fiche = Ouvrir();
    EXPECT_TRUE(fiche.CBListeParDiplome->Checked());
    EXPECT_TRUE(fiche.CBParPage->Checked());
    EXPECT_TRUE(fiche.CBParPage->isEnabled());
    test::CocherCase(*fiche.CBListeParDiplome, false);
    EXPECT_FALSE(fiche.CBParPage->isEnabled());
}

TEST_F(FicheImpOccupationMatiereEssai, ApercuEtImpressionFontLesMemesListes)
{
    TFicheImpOccupationMatiere& fiche = Ouvrir();
    // The selection holds 6A alone, so the choice of all is needed to get both promotions in the
    // lists.
    fiche.QRVCLImprimante1->SetChoixDonnees(TD::impTout);
    // One list for both promotions: one title naming them, the holiday weeks empty.
    Apercu();
    EXPECT_TRUE(Textes.contains(QStringLiteral("6A, 6B"))) << Textes.join(u'|').toStdString();
    EXPECT_TRUE(Textes.contains(QStringLiteral("Mathématiques")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("Français")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("1h00")));
    // Either case of the month name is accepted.
    EXPECT_TRUE(Textes.contains(QStringLiteral("Octobre")) || Textes.contains(QStringLiteral("octobre")))
        << Textes.join(u'|').toStdString();
    // Kept as a copy because the next Apercu clears Textes.
    const QStringList apercu = Textes;
    // One list a promotion.
    test::CocherCase(*fiche.CBListeParDiplome, true);
    Apercu();
    EXPECT_FALSE(Textes.contains(QStringLiteral("6A, 6B")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("6A")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("6B")));
    // The print builds the same lists as the preview.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("volumes.pdf"));
    // The box is still ticked here, so the PDF holds one list for 6A and one for 6B, like the
    // second preview.
    ASSERT_TRUE(fiche.ImprimerVersPdf(chemin));
    const QString texte = test::TexteDuPdf(chemin);
    for (const QString& attendu : {QStringLiteral("Volume horaire par matière et par semaine"), QStringLiteral("6A"),
                                   QStringLiteral("6B"), QStringLiteral("Mathématiques"), QStringLiteral("Français")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
    EXPECT_FALSE(apercu.isEmpty());
}

TEST_F(FicheImpOccupationMatiereEssai, PremierePageDuPdfCommeSaReference)
{
    TFicheImpOccupationMatiere& fiche = Ouvrir();
    fiche.QRVCLImprimante1->SetChoixDonnees(TD::impTout);
    // A printed date would make the page differ from its reference picture from one day to the
    // next.
    fiche.RapportListe()->Options().AvecDate = false;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("volumes.pdf"));
    ASSERT_TRUE(fiche.ImprimerVersPdf(chemin));
    const QImage page = test::PremierePagePdf(chemin, dossier.path());
    // Stops here when no picture could be made, since comparing a null image would tell nothing
    // about the layout.
    ASSERT_FALSE(page.isNull()) << "pdftoppm renders the first page";
    EXPECT_TRUE(test::ComparerAvecReference(page, test::DossierReferencesEssai(), QStringLiteral("page-occupation-matiere")));
}

} // namespace orv
