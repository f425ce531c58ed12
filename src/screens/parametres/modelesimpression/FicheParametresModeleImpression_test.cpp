// The print templates page offscreen on the real lists, over a test base, the in-memory
// print-format service and a world that scripts the in-place input and the boxes: templates
// listed newest first, red with a hint when their file is missing or unreadable, the prints of a
// template once each in table order, the rename (same name, blank, taken, refused, accepted),
// the confirmed deletion, and consultation.

#include "screens/parametres/modelesimpression/FicheParametresModeleImpression.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpressionEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/modelesimpression/MondeModelesImpression.h"
#include "screens/testing/HoteEcranEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <QWidget>

#include <deque>
#include <memory>

namespace orv {
namespace {

// Adds the print-template side to the scripted host: the table and the formats are the fixture's
// own, held by reference, so what the page changes can be checked directly in the base.
class TMondeModelesEssai : public test::THoteEcranEssai<IMondeModelesImpression>
{
public:
    TMondeModelesEssai(TXiFormatImpression& ATable, TFormatsImpression& AFormats) : FTable(ATable), FFormats(AFormats) {}

    TXiFormatImpression& TableFormats() override { return FTable; }
    TFormatsImpression& Formats() override { return FFormats; }
    // No such folder is opened here; the path is only expected again in the hints.
    QString DossierModeles() override { return QStringLiteral("/bases/modeles"); }

private:
    TXiFormatImpression& FTable;
    TFormatsImpression& FFormats;
};

// A template holding these prints, in this order.
QByteArray DocumentAvec(const QStringList& AImpressions)
{
    // The names go into the XML without escaping, so they must be plain identifiers. Repeated
    // names are written as often as they are given.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><FormatImpression>";
    for (const QString& i : AImpressions)
        xml += "<Proprietes nom=\"" + i.toUtf8() + "\"><Integer nom=\"Orientation\" val=\"1\"/></Proprietes>";
    return xml + "</FormatImpression>";
}

// Each test gets a fresh base with four templates, two usable and two not, plus one personal
// format. The pages are locals of the tests, so they are destroyed before the world and the window
// they refer to.
class PageModelesImpression : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These are the texts that the assertions below compare; a failure here stops the test
        // before any page is built.
        ASSERT_TRUE(Traductions.Charger(
            {{QStringLiteral("EcrModelesImpressionModeleIntrouvable"),
              QStringLiteral("Le modèle %s est introuvable dans le dossier %s")},
             {QStringLiteral("EcrModelesImpressionNomVide"), QStringLiteral("Le nom de modèle ne peut être vide")},
             {QStringLiteral("EcrModelesImpressionNomExistant"), QStringLiteral("Ce nom de modèle existe déjà")},
             {QStringLiteral("EcrModelesImpressionRenommageImpossible"),
              QStringLiteral("Impossible de changer le nom de ce modèle")},
             {QStringLiteral("EcrModelesImpressionConfirmerSuppression"),
              QStringLiteral("Voulez-vous supprimer le modèle %s ?")}}));
        // Created in this order, so listed newest first: Manquant, Illisible, Conseil, Annuel.
        Annuel = Service->Format(QStringLiteral("Annuel"), DocumentAvec({QStringLiteral("ImpSalleListe")}));
        // Five entries that should give three rows: one identifier is unknown, one is repeated,
        // and the subjects come after the rooms although the print table has them first.
        Conseil = Service->Format(QStringLiteral("Conseil"),
                                  DocumentAvec({QStringLiteral("ImpSalleListe"), QStringLiteral("ImpInconnue"),
                                                QStringLiteral("ImpListeMatiere"), QStringLiteral("ImpSalleListe"),
                                                QStringLiteral("ImpCoursListe")}));
        // The file exists but its XML stops in the middle of a tag, which covers the unreadable
        // case.
        Illisible = Service->Format(QStringLiteral("Illisible"), QByteArrayLiteral("<FormatImpression><Proprietes"));
        // Its document is well formed: only the entry in Absents makes it unusable, which keeps
        // the missing case apart from the unreadable one.
        Manquant = Service->Format(QStringLiteral("Manquant"), DocumentAvec({QStringLiteral("ImpCoursListe")}));
        Service->Absents.insert(Manquant);
        // A personal format is no template.
        (void)Service->Format(QStringLiteral("UTILISATEURS\\01_0000002A.imp"), DocumentAvec({}),
                              TypeGenreFormatImpression::GFI_FormatPerso);
    }

    // The page reads the access when it is built, so a test that wants consultation must set
    // Monde.AccesSession before calling this. The explicit size makes the layout run on known
    // dimensions.
    Possede<TFicheParametresModeleImpression> Creer()
    {
        Possede<TFicheParametresModeleImpression> page(
            TImplFrameAffichage::Construire<TFicheParametresModeleImpression>(&Fenetre, Monde));
        page->resize(700, 400);
        return page;
    }
    // Answers a grid row, title included, so the first template is on row 1. An unlisted number
    // gives -1, for which ModeleDeLigne answers null.
    static int32_t Ligne(TFicheParametresModeleImpression& APage, uint32_t ANumero)
    {
        const auto& modeles = APage.ListeDesModeles();
        for (size_t i = 0; i < modeles.size(); ++i)
            if (modeles[i].NumeroFormat == ANumero)
                return int32_t(i) + APage.ListeModelesImpression()->FixedRows();
        return -1;
    }
    // The template's row clicked in the list, the page on show in its window.
    void Selectionner(TFicheParametresModeleImpression& APage, uint32_t ANumero)
    {
        // The click goes through the real list, so the page has to be on show and its pending
        // events processed first.
        if (!APage.isVisible()) {
            Fenetre.show();
            APage.show();
            QApplication::processEvents();
        }
        TSXSkinListe* liste = APage.ListeModelesImpression();
        const int32_t ligne = Ligne(APage, ANumero);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // selection it had.
        ASSERT_GE(ligne, 0) << ANumero << " is not listed";
        // CliquerLigne counts from 1 without the title row: with one fixed row, grid row 3 gives 3
        // - 1 + 1 = 3.
        test::CliquerLigne(*liste, uint32_t(ligne - liste->FixedRows() + 1));
    }
    // The rename as a click on the name cell runs it.
    static void Editer(TFicheParametresModeleImpression& APage, uint32_t ANumero)
    {
        TOzMStringList* liste = APage.ListeModelesImpression()->Liste();
        // "1" is the name given to the name column in DefinirColonnes; the date column has no
        // edition to run.
        TInfoColonne* colonne = liste->Colonne(liste->NumeroColonneParNom(QStringLiteral("1")));
        ASSERT_NE(colonne, nullptr);
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        // Starts at true so that the check below proves the column itself set it to false.
        bool continuer = true;
        colonne->AppliquerProcedureEdition(0, Ligne(APage, ANumero), touche, continuer);
        EXPECT_FALSE(continuer);
    }
    static QStringList Noms(const TFicheParametresModeleImpression& APage)
    {
        QStringList noms;
        for (const auto& m : APage.ListeDesModeles())
            noms << m.NomFichier;
        return noms;
    }

    // The order of these members matters: the service needs the base, Formats the service's
    // context, and Monde both the table and Formats. They are destroyed in reverse order.
    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    IPtr<test::TServiceFormatsEssai> Service = CreerPartage<test::TServiceFormatsEssai>(*F.Base);
    TFormatsImpression Formats{Service->Contexte()};
    TMondeModelesEssai Monde{*F.Base->XiFormatImpression(), Formats};
    QWidget Fenetre;
    uint32_t Annuel = 0, Conseil = 0, Illisible = 0, Manquant = 0;
};

// Checks each template's readable flag together with its hint and its reason, so that the three
// cannot drift apart.
TEST_F(PageModelesImpression, LesModelesSontListesLesInutilisablesEnRougeAvecLeurRaison)
{
    const auto page = Creer();
    EXPECT_EQ(Noms(*page), QStringList({QStringLiteral("Manquant"), QStringLiteral("Illisible"),
                                        QStringLiteral("Conseil"), QStringLiteral("Annuel")}));
    // One title row and four templates; the personal format is not counted.
    EXPECT_EQ(page->ListeModelesImpression()->RowCount(), 1 + 4);
    struct Cas
    {
        uint32_t* Numero;
        bool Lisible;
    };
    for (const Cas& c : {Cas{&Annuel, true}, Cas{&Conseil, true}, Cas{&Illisible, false}, Cas{&Manquant, false}}) {
        const int32_t ligne = Ligne(*page, *c.Numero);
        const TFicheParametresModeleImpression::TypeInfoModele* m = page->ModeleDeLigne(ligne);
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->NomFichier.toStdString());
        EXPECT_EQ(m->FichierLisible, c.Lisible);
        EXPECT_FALSE(m->DateMaj.isEmpty());
        EXPECT_EQ(page->ListeModelesImpressionSurAutoriserHint(ligne), !c.Lisible);
        const QString hint = page->ListeModelesImpressionSurAccederHint(ligne);
        // Only the start is compared, since the reason follows on a second line. A readable
        // template has an empty hint, so startsWith is false, just as !c.Lisible is.
        EXPECT_EQ(hint.startsWith(QStringLiteral("Le modèle %1 est introuvable dans le dossier /bases/modeles")
                                      .arg(m->NomFichier)),
                  !c.Lisible)
            << hint.toStdString();
        EXPECT_EQ(m->Raison.isEmpty(), c.Lisible);
    }
    EXPECT_FALSE(page->ListeModelesImpressionSurAutoriserHint(0)) << "title row";
    // The page paints offscreen, red rows included.
    page->show();
    // Rendering into a pixmap runs the drawing callbacks; no pixel is compared.
    page->grab();
}

TEST_F(PageModelesImpression, LesImpressionsDUnModeleUneFoisChacuneDansLOrdreDeLaTable)
{
    const auto page = Creer();
    // The page is not shown yet, so isVisible would be false whatever the list's state;
    // isVisibleTo tells whether the list itself is hidden.
    EXPECT_FALSE(page->ListeContenuDuModele()->isVisibleTo(page.get()));
    Selectionner(*page, Conseil);
    // The document gives rooms, unknown, subjects, rooms, courses; the list shows subjects, rooms,
    // courses.
    EXPECT_EQ(page->LibellesContenu(), QStringList({QStringLiteral("Liste des matières"),
                                                    QStringLiteral("Liste des salles"),
                                                    QStringLiteral("Liste des cours")}));
    EXPECT_EQ(page->ListeContenuDuModele()->RowCount(), 1 + 3);
    EXPECT_TRUE(page->ListeContenuDuModele()->isVisibleTo(page.get()));
    page->show();
    page->grab();

    // Conseil's three prints are still displayed when the first unusable template is selected, so
    // this also checks that the old content goes away.
    for (uint32_t* n : {&Manquant, &Illisible}) {
        Selectionner(*page, *n);
        EXPECT_TRUE(page->ListeContenu().empty());
        EXPECT_FALSE(page->ListeContenuDuModele()->isVisibleTo(page.get()));
    }
    Selectionner(*page, Annuel);
    EXPECT_EQ(page->LibellesContenu(), QStringList{QStringLiteral("Liste des salles")});
    page->ListeModelesImpression()->DeselectionnerLignes();
    // Called directly, so the check does not depend on whether clearing the selection notifies the
    // page.
    page->ListeModelesImpressionSurSelection();
    EXPECT_TRUE(page->ListeContenu().empty());
}

TEST_F(PageModelesImpression, LeRenommageEnPlace)
{
    // Saisies are the answers given one after the other; once they run out, the input counts as
    // given up, which ends the rename loop. Appels is the number of calls the service must have
    // logged.
    struct Cas
    {
        const char* Nom;
        std::deque<QString> Saisies;
        QStringList Alertes;
        QString Final;
        int32_t Appels;
    };
    const QString vide = QStringLiteral("Le nom de modèle ne peut être vide");
    const QString pris = QStringLiteral("Ce nom de modèle existe déjà");
    const Cas cas[] = {
        {"abandon", {}, {}, QStringLiteral("Conseil"), 0},
        {"même nom", {QStringLiteral("Conseil")}, {}, QStringLiteral("Conseil"), 0},
        {"même nom entouré de blancs", {QStringLiteral("  Conseil ")}, {}, QStringLiteral("Conseil"), 0},
        {"blanc puis abandon", {QStringLiteral("   ")}, {vide}, QStringLiteral("Conseil"), 0},
        {"pris puis abandon", {QStringLiteral("Annuel")}, {pris}, QStringLiteral("Conseil"), 0},
        {"blanc puis accepté", {QStringLiteral(""), QStringLiteral(" Bureau ")}, {vide}, QStringLiteral("Bureau"), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Puts the name back if an earlier case changed it. This comes before the journal is
        // cleared, so the repair is not counted in Appels.
        if (F.Base->XiFormatImpression()->Get(Conseil).NomDuFormat != QStringLiteral("Conseil")) {
            ASSERT_TRUE(Formats.ModifierNomFormatImpression(Conseil, QStringLiteral("Conseil")));
        }
        Service->Journal.clear();
        Monde.Messages.clear();
        Monde.Saisies = c.Saisies;
        const auto page = Creer();
        Editer(*page, Conseil);
        EXPECT_EQ(Monde.LongueurMaxSaisie, LongueurMaxNomModele);
        EXPECT_EQ(Monde.Messages, c.Alertes);
        EXPECT_EQ(F.Base->XiFormatImpression()->Get(Conseil).NomDuFormat, c.Final);
        // A blank, unchanged or taken name has to be stopped by the page, without a call to the
        // service.
        EXPECT_EQ(Service->Journal.size(), c.Appels) << Service->Journal.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Noms(*page).contains(c.Final), true) << "reloaded";
    }
    // The editor opens again on the name as typed.
    ASSERT_TRUE(Formats.ModifierNomFormatImpression(Conseil, QStringLiteral("Conseil")));
    Monde.Saisies = {QStringLiteral("Annuel")};
    Monde.TextesProposes.clear();
    const auto page = Creer();
    Editer(*page, Conseil);
    // Two openings: the first offers the current name, the second the taken one just typed. The
    // queue is then empty and the rename is given up.
    EXPECT_EQ(Monde.TextesProposes, QStringList({QStringLiteral("Conseil"), QStringLiteral("Annuel")}));

    // A refusal of the service is told, the name stays.
    Service->Refus = true;
    Monde.Messages.clear();
    Monde.Saisies = {QStringLiteral("Bureau")};
    // One answer is enough: after the refusal the input opens again, finds no answer left and
    // ends, hence a single message.
    Editer(*page, Conseil);
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_TRUE(Monde.Messages[0].startsWith(QStringLiteral("Impossible de changer le nom de ce modèle")));
    EXPECT_TRUE(Monde.Messages[0].contains(QStringLiteral("Refusé par le service")));
    EXPECT_EQ(F.Base->XiFormatImpression()->Get(Conseil).NomDuFormat, QStringLiteral("Conseil"));
}

TEST_F(PageModelesImpression, UnModeleInutilisableNiEnConsultationNeSeRenomme)
{
    {
        const auto page = Creer();
        for (uint32_t* n : {&Manquant, &Illisible}) {
            // Emptied before each attempt, so that an empty list afterwards proves the input never
            // opened, even though an answer was waiting.
            Monde.TextesProposes.clear();
            Monde.Saisies = {QStringLiteral("Autre")};
            Editer(*page, *n);
            EXPECT_TRUE(Monde.TextesProposes.isEmpty());
        }
    }
    // Set before the next page is built, because Modifiable is fixed by the constructor.
    Monde.AccesSession = TypeAcces::Consultation;
    const auto page = Creer();
    EXPECT_FALSE(page->Modifiable());
    EXPECT_EQ(page->ListeModelesImpression()->Liste()->OzMOptions(), 0);
    Monde.Saisies = {QStringLiteral("Bureau")};
    Monde.TextesProposes.clear();
    // Calls the column directly, past its Editable flag: in consultation it carries no edition, so
    // nothing runs.
    Editer(*page, Conseil);
    EXPECT_TRUE(Monde.TextesProposes.isEmpty());
    EXPECT_EQ(F.Base->XiFormatImpression()->Get(Conseil).NomDuFormat, QStringLiteral("Conseil"));
    // Viewed and selected all the same, never deleted.
    Selectionner(*page, Conseil);
    EXPECT_EQ(page->ListeContenu().size(), 3u);
    // An empty ghost name goes with a remembered number of 0, so the deletion that follows returns
    // before any question.
    EXPECT_TRUE(page->ListeModelesImpressionSurAccederInfoFantome(Ligne(*page, Conseil)).isEmpty());
    page->ListeModelesImpressionSurSuppression();
    EXPECT_TRUE(Monde.Questions.isEmpty());
    EXPECT_TRUE(F.Base->XiFormatImpression()->Existe(Conseil));
}

TEST_F(PageModelesImpression, LaSuppressionDemandeConfirmation)
{
    const auto page = Creer();
    Selectionner(*page, Conseil);
    // Answered No: kept.
    Monde.ReponseConfirmation = false;
    // The same order as in the list: the ghost row first remembers the template, then the deletion
    // uses it.
    EXPECT_EQ(page->ListeModelesImpressionSurAccederInfoFantome(Ligne(*page, Conseil)), QStringLiteral("Conseil"));
    EXPECT_EQ(page->NumeroASupprimer(), Conseil);
    page->ListeModelesImpressionSurSuppression();
    EXPECT_EQ(Monde.Questions, QStringList{QStringLiteral("Voulez-vous supprimer le modèle Conseil ?")});
    EXPECT_TRUE(F.Base->XiFormatImpression()->Existe(Conseil));
    // The No has consumed the number too, so a new deletion must start again from the ghost row.
    EXPECT_EQ(page->NumeroASupprimer(), 0u);
    // Nothing remembered: nothing asked.
    page->ListeModelesImpressionSurSuppression();
    // Still the one question asked before the No.
    EXPECT_EQ(Monde.Questions.size(), 1);

    Monde.ReponseConfirmation = true;
    (void)page->ListeModelesImpressionSurAccederInfoFantome(Ligne(*page, Conseil));
    page->ListeModelesImpressionSurSuppression();
    EXPECT_FALSE(F.Base->XiFormatImpression()->Existe(Conseil));
    EXPECT_EQ(Noms(*page), QStringList({QStringLiteral("Manquant"), QStringLiteral("Illisible"), QStringLiteral("Annuel")}));
    // The reload alone would leave row 3 pointing to Annuel, which has moved up into Conseil's
    // place; the page must end with nothing selected.
    EXPECT_EQ(page->ListeModelesImpression()->NombreLignesSelectionnees(), 0);
    EXPECT_TRUE(page->ListeContenu().empty());
    EXPECT_FALSE(page->ListeContenuDuModele()->isVisibleTo(page.get()));

    // A template whose file is missing may be deleted too.
    (void)page->ListeModelesImpressionSurAccederInfoFantome(Ligne(*page, Manquant));
    // The confirmation is still set to yes. The deletion relies on the table's record, not on the
    // file, so a red row can be removed.
    page->ListeModelesImpressionSurSuppression();
    EXPECT_FALSE(F.Base->XiFormatImpression()->Existe(Manquant));
}

} // namespace
} // namespace orv
