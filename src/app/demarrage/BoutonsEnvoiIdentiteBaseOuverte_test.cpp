// The send buttons of the identity views on the displays the program shows, over a copy of the
// reference base: the teacher (PLANNINGS.PROFESSEURS.IDENTITE) or the student
// (PLANNINGS.ETUDIANTS.IDENTITE) selected in the list as a click does, with an address and a
// mobile number accepting SMS, shows the address's envelope button and the mobile's SMS button,
// each with its whole picture; a mouse click on the envelope opens the letters' mail merge
// ("Envoi de courriers"), on the SMS button the SMS dialog. Without a mobile number the mobile row
// offers no SMS button.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/messagerie/publipostage/FichePublipostage.h"
#include "screens/messagerie/sms/FicheEditionEtEnvoiSMS.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"
#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Both tests take the same path inside the callback given to Executer: select a person in the
// list, commit an address and a mobile number, refresh the frame, check and click the two buttons,
// then commit an empty number and refresh again. What they observe leaves the callback through
// locals and is judged once Executer has returned. TearDown resets list state held outside the
// fixture, so the next test does not start from the display this one selected.
class BoutonsEnvoiIdentiteBaseOuverte : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

// The frame the current display shows.
template <typename TFiche>
TFiche* CadreEnvoiIdentite()
{
    // A missing engine, a missing composition and a current display of another frame type all end
    // in nullptr, so the caller's single ASSERT_NE covers the three cases.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<TFiche*>(composition->AffichageCourant()) : nullptr;
}

// Selects the list's first person row as a click does; that person's number (0 when none).
template <typename TLigne, typename TListe>
uint32_t PersonneEnvoiChoisie(TListe& AListe)
{
    AListe.ActualiserListe();
    TLigne ligne;
    // Ranks start at 1 and include the count itself; the same rank r then serves for the click.
    for (uint32_t r = 1; r <= AListe.TableAffichage()->NombreArticlesVisibles(); ++r) {
        // Rows that cannot be read as TLigne and rows without a number are passed over, which
        // leaves 0 free to mean that nobody was found.
        if (!AListe.TableAffichage()->GetElementDeRang(r, false, ligne) || ligne.Numero == 0)
            continue;
        // The test on the level is compiled only for row types that have FNiveauCumul, so one
        // template serves both lists. Where the field exists, a heading row is skipped even if it
        // carries a number.
        if constexpr (requires { ligne.FNiveauCumul; })
            if (ligne.FNiveauCumul == NiveauEnteteRubrique)
                continue;
        test::CliquerLigne(*AListe.Liste(), r);
        // Events queued by the click are handled before the number is returned, so the caller
        // looks at the display after the selection has taken effect.
        QCoreApplication::processEvents();
        return ligne.Numero;
    }
    return 0;
}

// The person's address and mobile number (accepting SMS), stored in a committed transaction.
template <typename TEnregistrement, typename TTable>
void DonnerAdresseEtPortable(TNetBaseTrans& ANet, TTable& ATable, uint32_t ANumero, const QString& APortable)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    // The whole record is read, changed and written back, so the fields not set below keep the
    // values they had in the base.
    TEnregistrement e = ATable.Get(ANumero);
    e.Adresse.Adresse1 = QStringLiteral("3 rue des Écoles");
    e.Adresse.CodePostal = QStringLiteral("69007");
    // An empty APortable clears the number while the address and the SMS agreement stay set; the
    // second call of each test thus differs from the first by the number alone.
    e.Telephone.Portable.Numero = APortable;
    e.AvecReceptionSMS = true;
    ATable.ModifierCS(ANumero, e);
    t->Commit();
}

// The button is shown with the whole of that picture: one cell of 16 pixels, the picture's own.
::testing::AssertionResult MontreSonImage(const TSXFlatBoutonImage* ABouton, const char* AImage)
{
    // isHidden() reads the button's own state and ignores hidden ancestors; for the SMS button,
    // BoutonSMS has already checked the row.
    if (!ABouton || ABouton->isHidden())
        return ::testing::AssertionFailure() << "no button shown";
    const QImage attendue = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QString::fromLatin1(AImage));
    // Only sizes are compared, not pixels. A 16-pixel picture wrongly cut as a strip of six would
    // give cells of 16 / 6 = 2 pixels, and 2 differs from 16. The expected size comes from the
    // loaded picture, so a picture redrawn at another size needs no change here.
    if (ABouton->LargeurCellule() != attendue.width() || ABouton->Strip().height() != attendue.height())
        return ::testing::AssertionFailure() << "a cell of " << ABouton->LargeurCellule() << " x " << ABouton->Strip().height()
                                             << ", the picture is " << attendue.width() << " x " << attendue.height();
    return ::testing::AssertionSuccess();
}

// Gives nullptr when the mobile row is absent, of another type or hidden within the panel.
// Visibility is taken relative to APanneau, so a panel that is itself not on screen does not
// matter. The button returned may still be hidden, which callers check separately.
TSXFlatBoutonImage* BoutonSMS(TSXSkinPanelTelephonesVisualisation& APanneau)
{
    auto* ligne = dynamic_cast<TSXSkinPanelTelephoneVisualisation*>(APanneau.Ligne(TypeGenreTelephone::TGTPortable));
    return ligne && ligne->isVisibleTo(&APanneau) ? ligne->InfoBtn() : nullptr;
}

// What the clicks opened.
struct TEnvois
{
    // Stays empty if no mail merge dialog appears, so the later comparison with the expected
    // caption fails.
    QString Courrier;
    bool SMS = false;
};

// A mouse click on each button, its dialog closed at once.
TEnvois CliquerEnvois(TSXFlatBoutonImage& AEnveloppe, TSXFlatBoutonImage& ASMS)
{
    TEnvois vu;
    {
        // The handler is registered before the click because the dialog opens during it. The inner
        // block ends this pilot before the next one is created, so each click has its own handler
        // for its own dialog type.
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisBoite<TFichePublipostage>([&](TFichePublipostage& AFiche) {
            // The caption is copied before the close button is clicked, while the dialog is
            // certain to exist.
            vu.Courrier = AFiche.Caption();
            test::CliquerBouton(*AFiche.BtnFermer);
        });
        QTest::mouseClick(&AEnveloppe, Qt::LeftButton, {}, AEnveloppe.rect().center());
    }
    {
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisBoite<TFicheEditionEtEnvoiSMS>([&](TFicheEditionEtEnvoiSMS& AFiche) {
            vu.SMS = AFiche.isVisible();
            test::CliquerBouton(*AFiche.BtnAnnuler);
        });
        QTest::mouseClick(&ASMS, Qt::LeftButton, {}, ASMS.rect().center());
    }
    return vu;
}

TEST_F(BoutonsEnvoiIdentiteBaseOuverte, LaVueIdentiteEnseignantEnvoieCourrierEtSMSDeSesBoutons)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    TEnvois vu;
    // An ASSERT that fails in the callback leaves only the callback, and the expectations after it
    // still run. Starting from true, this flag adds no misleading failure in that case; the
    // defaults of vu do fail.
    bool sansPortable = true;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        (void)test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.IDENTITE"));
        ASSERT_NE(liste, nullptr);
        const uint32_t professeur = PersonneEnvoiChoisie<TypeAffichageListeProfesseur>(*liste);
        ASSERT_NE(professeur, 0u) << "the list shows a teacher";
        auto* fiche = CadreEnvoiIdentite<TFicheAffichageInfosProfIdent>();
        ASSERT_NE(fiche, nullptr) << "the teachers' identity display shows its frame";
        DonnerAdresseEtPortable<TypeRessource>(ANet, *ABase.XiRessource(), professeur, QStringLiteral("0601020304"));
        fiche->Actualiser();
        QCoreApplication::processEvents();
        // Confirms that the refresh kept the selected teacher, so the buttons examined belong to
        // the record just modified.
        ASSERT_EQ(fiche->ProfesseurAffiche(), professeur);
        TSXFlatBoutonImage* enveloppe = fiche->PanelAdresse->BtnEnveloppe();
        TSXFlatBoutonImage* sms = BoutonSMS(*fiche->PanelTelephone);
        ASSERT_TRUE(MontreSonImage(enveloppe, "BtnEnvoiCourrier"));
        ASSERT_TRUE(MontreSonImage(sms, "BtnEnvoiSMS"));
        // Both pointers can be dereferenced here: MontreSonImage fails on a null button, and the
        // assertions above would have left the callback.
        vu = CliquerEnvois(*enveloppe, *sms);

        DonnerAdresseEtPortable<TypeRessource>(ANet, *ABase.XiRessource(), professeur, QString());
        fiche->Actualiser();
        QCoreApplication::processEvents();
        // The button is looked up again after the refresh, since the row's visibility may have
        // changed.
        const TSXFlatBoutonImage* sansNumero = BoutonSMS(*fiche->PanelTelephone);
        // Two outcomes count as no button: the row is hidden, giving nullptr, or the row stays and
        // its button is hidden.
        sansPortable = !sansNumero || sansNumero->isHidden();
    });
    // Checked first, because without an open base the values below would be mere defaults.
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(vu.Courrier, QStringLiteral("Envoi de courriers")) << "the envelope opens the letters' mail merge";
    EXPECT_TRUE(vu.SMS) << "the SMS button opens the SMS dialog";
    EXPECT_TRUE(sansPortable) << "no SMS button without a mobile number";
}

// Follows the teacher's scenario with one more level: the current frame is the student's record,
// and the identity view holding the two panels is obtained from it. Refreshes go through the
// record, while the check of the displayed student is made on the inner view.
TEST_F(BoutonsEnvoiIdentiteBaseOuverte, LaVueIdentiteEtudiantEnvoieCourrierEtSMSDeSesBoutons)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    TEnvois vu;
    bool sansPortable = true;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeEtudiants>(QStringLiteral("PLANNINGS.ETUDIANTS.IDENTITE"));
        ASSERT_NE(liste, nullptr);
        const uint32_t eleve = PersonneEnvoiChoisie<TypeAffichageListeEtudiant>(*liste);
        ASSERT_NE(eleve, 0u) << "the list shows a student";
        auto* fiche = CadreEnvoiIdentite<TFicheAffichageInfosEleve>();
        ASSERT_NE(fiche, nullptr) << "the students' identity display shows the record";
        DonnerAdresseEtPortable<TypeEleve>(ANet, *ABase.XiEleve(), eleve, QStringLiteral("0601020304"));
        fiche->Actualiser();
        QCoreApplication::processEvents();
        TFicheAffichageInfosEleveIdent* identite = fiche->InfosEleveIdent();
        ASSERT_NE(identite, nullptr) << "the record opens on its identity tab";
        ASSERT_EQ(identite->EleveAffiche(), eleve);
        TSXFlatBoutonImage* enveloppe = identite->PanelAdresse->BtnEnveloppe();
        TSXFlatBoutonImage* sms = BoutonSMS(*identite->PanelTelephone);
        ASSERT_TRUE(MontreSonImage(enveloppe, "BtnEnvoiCourrier"));
        ASSERT_TRUE(MontreSonImage(sms, "BtnEnvoiSMS"));
        vu = CliquerEnvois(*enveloppe, *sms);

        DonnerAdresseEtPortable<TypeEleve>(ANet, *ABase.XiEleve(), eleve, QString());
        fiche->Actualiser();
        QCoreApplication::processEvents();
        // The identity view is asked for again after the refresh instead of relying on the earlier
        // pointer.
        identite = fiche->InfosEleveIdent();
        ASSERT_NE(identite, nullptr);
        const TSXFlatBoutonImage* sansNumero = BoutonSMS(*identite->PanelTelephone);
        sansPortable = !sansNumero || sansNumero->isHidden();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(vu.Courrier, QStringLiteral("Envoi de courriers")) << "the envelope opens the letters' mail merge";
    EXPECT_TRUE(vu.SMS) << "the SMS button opens the SMS dialog";
    EXPECT_TRUE(sansPortable) << "no SMS button without a mobile number";
}

} // namespace
