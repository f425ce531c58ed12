// The print dialog of the courses of a resource on its real controls and list print panel, over
// the small base of the printed grids: each presentation keeps its own settings across
// switches, the period's day combos, the teacher's naming boxes, the e-mail target and heading
// by list kind, and the rights that decide the cumulated list.

#include "screens/impression/coursderessource/FicheImpCoursDeRessource.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "core/proprietes/Proprietes.h"
#include "domain/enums/Enumerations.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/FrameImpEnTeteEmail.h"
#include "printing/cibleemail/testing/EnvoiCourrielsEnregistreur.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/listes/DecompteImp.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/coursderessource/CibleMailImprimanteCoursDeRessource.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessourceCumul.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessourceOZM.h"
#include "screens/impression/coursderessource/MondeImpCoursDeRessource.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <array>
#include <optional>

namespace orv {

namespace {

using TIC = TypeImpressionListeCours;

// A table without lines: the dialog's tests print nothing.
class TCoursVides : public ICoursDeRessource
{
public:
    // Reports a table built without looking at its arguments, and LignesAffichees then gives no
    // line, so the dialog meets a valid but empty list rather than a failed one.
    bool Construire(const std::vector<uint32_t>&, TypeGenreAffichageCoursDeRessource, uint32_t, TypeDeploiementCoursDeRessource,
                    const TypeDomaine&, TDateTime, TDateTime) override
    {
        return true;
    }
    void Liberer() override {}
    std::vector<uint32_t> LignesAffichees(bool) override { return {}; }
    // No line exists, so each number is refused and the record passed in is left as it was.
    bool LireLigne(uint32_t, TypeAffichageCoursDeRessource&) override { return false; }
    void DefinirExtrait(uint32_t, bool) override {}
    QString Texte(uint32_t, TypeColonneCoursDeRessource) override { return {}; }
    TColor CouleurType(uint32_t) override { return 0; }
    uint32_t NumeroMatiere(uint32_t) override { return 0; }
};

// Holds the answers for both presentations in one object: the cumulated side is made over the
// world's table, the timetable side stays at its defaults. Both are handed out by reference, so
// they last no longer than this object, which must outlive the printable reading them.
class TSourcesEssai : public ISourcesImpCoursDeRessource
{
public:
    explicit TSourcesEssai(ICoursDeRessource& ATable) : FCumul(ATable) {}
    const TSourceCumul& Cumul() override { return FCumul; }
    const TSourceImpressionOZM& EmploiEnListe() override { return FOZM; }

private:
    TSourceCumul FCumul;
    TSourceImpressionOZM FOZM;
};

// A school year of 52 weeks from Monday 31 August 2026, hence up to Sunday 29 August 2027, the
// same bounds as the display state of TMondeEssai. It has no calendars: the list of names is empty
// and the current rank is -1.
class TPeriodeEssai : public IPeriodeImpression
{
public:
    TDateTime PremierJour() const override { return EncodeDate(2026, 8, 31); }
    int32_t NombreSemaines() const override { return 52; }
    QStringList LibellesCalendriers() const override { return {}; }
    int32_t RangCalendrierCourant() const override { return -1; }
    void ChoisirCalendrier(TSXSkinObjetDomaine&, int32_t) override {}
    QString TexteSemaine(int32_t) const override { return {}; }
    bool ParametrerCalendriers() override { return false; }
};

// The world the dialog asks for its list kind, resources, rights, display state and period,
// answered from public fields that a test sets before calling Ouvrir. The fixture keeps one world
// for the whole test, so a loop over list kinds must set again each field its cases change.
class TMondeEssai : public test::TServicesImpressionRapportEssai<IMondeImpCoursDeRessource>
{
public:
    TMondeEssai()
    {
        // The mail right is on by default, since without it no e-mail target is made; the case on
        // missing rights turns it off.
        DroitsEssai.ActivationEnvoiMails = true;
        Etat.DateDebut = EncodeDate(2026, 8, 31);
        Etat.DateFin = EncodeDate(2027, 8, 29);
        // Weeks 2 and 3 of the year. Week 1 starts on 31 August, so the period runs from Monday 7
        // to Sunday 20 September 2026; the day combos and the printed dates are worked out from
        // it.
        Etat.Domaine = TypeDomaine(TypeDomaine::BitsIntervalle(2, 3));
        // With no saved settings the cumulated list takes this level, and the third radio button,
        // index 2, must be the one ticked.
        Etat.NiveauDeploiement = 2;
    }

    TypeGenreListe GenreListe() const override { return Genre; }
    // One teacher for the selection, two for the other data choices. The answer doesn't depend on
    // Genre: even a promotion list gets these numbers.
    std::vector<uint32_t> Ressources(TypeChoixDonneesImp AChoix, bool) override
    {
        return AChoix == TypeChoixDonneesImp::impSelection ? std::vector<uint32_t>{F.Durand}
                                                          : std::vector<uint32_t>{F.Durand, F.Martin};
    }
    TypeDecompteDonneesImp Decompte() override
    {
        // Without counts set by the test, the interface's own implementation answers, so that
        // default is exercised too.
        return Decomptes ? *Decomptes : IMondeImpCoursDeRessource::Decompte();
    }
    TEtatAffichageImpCoursDeRessource EtatAffichage() override { return Etat; }
    TAnneeCalendrier Annee() override
    {
        TAnneeCalendrier a;
        a.PremiereDate = EncodeDate(2026, 8, 31);
        // DayOfWeek counts from 1 for Sunday to 7 for Saturday, so Monday to Friday are the
        // working days and a full week gives five entries in a day combo.
        a.EstOuvre = [](TDateTime D) { return DayOfWeek(D) != 1 && DayOfWeek(D) != 7; };
        return a;
    }
    Possede<ISourcesImpCoursDeRessource> CreerSources(const TOptionsEmailOV*) override
    {
        // A new object at each call, owned by the caller, over the world's one table. The table
        // must therefore outlive the sources, which holds because the world outlives the dialog.
        return FairePossede<TSourcesEssai>(Table);
    }
    Possede<TCibleRapportMailImprimante> CreerCibleEmail(TRapportOldListeOV& ARapport) override
    {
        ++CiblesCreees;
        // The target works on the world's own printer, base, dialogs and mail recorder, all by
        // reference or address, so it must go before the world does.
        return FairePossede<TCibleMailImprimanteCoursDeRessource>(ARapport, ImprimanteEssai, *F.Base, &Envoi,
                                                                   ImprimanteEssai, DialoguesEssai);
    }
    // Accepts at once and leaves the options untouched, so that no modal dialog can block a test.
    bool DialogueEmail(TOptionsEmailOV&, bool) override { return true; }
    QString NomDocument(const TypeRessourceImp&) override { return QStringLiteral("document"); }
    bool AvecSitesActifs() const override { return Sites; }
    // Given by reference to a member: the period stays valid for as long as the world.
    IPeriodeImpression& Periode() override { return FPeriode; }
    void ActualiserAffichage() override { ++Actualisations; }

    test::TBaseGrillesEssai F;
    TypeGenreListe Genre = TypeGenreListe::GL_Professeur;
    bool Sites = false;
    TEtatAffichageImpCoursDeRessource Etat;
    std::optional<TypeDecompteDonneesImp> Decomptes;
    TCoursVides Table;
    test::TEnvoiCourrielsEnregistreur Envoi;
    int CiblesCreees = 0;
    int Actualisations = 0;

private:
    TPeriodeEssai FPeriode;
};

// Opens the dialog over a test world and a settings tree, and lets each test drive it through real
// clicks and keys. Monde and Reglages are declared before Fiche because the dialog refers to both:
// in the reverse order of destruction the dialog would still go first. A test that opens several
// dialogs resets Fiche at the end of each round, before it empties the settings for the next.
class FicheImpCoursDeRessourceEssai : public ::testing::Test
{
protected:
    // The fonts come before any dialog, whose layout and report measure text. A fatal failure here
    // makes GoogleTest skip the test's body.
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }
    // Destroys the dialog even when an assertion left the test early, while the world and the
    // settings it refers to still exist.
    void TearDown() override { Fiche.reset(); }

    // Makes the dialog on the current values of Monde and Reglages, so both must be set
    // beforehand. The reference returned is good until Fiche is reset or Ouvrir is called again.
    TFicheImpCoursDeRessource& Ouvrir()
    {
        Fiche = FairePossede<TFicheImpCoursDeRessource>(Monde);
        Fiche->Init({QStringLiteral("PROFESSEURS"), QStringLiteral("COURSRESSOURCE")}, &Reglages, nullptr,
                    QStringLiteral("ImpEnseignantCoursDeRess"));
        // The first showing is what runs Preparer: before it there is neither report nor control
        // to test. The events are then processed so that the layout is settled when the clicks
        // come.
        Fiche->show();
        QApplication::processEvents();
        return *Fiche;
    }
    // The subject typed over the memo's text, as a user selects it all and types.
    static void TaperObjet(TSXSkinMemoScrollBars& AMemo, const QString& ATexte)
    {
        // An ASSERT in this helper leaves the helper alone, not the test that called it; the
        // caller therefore checks the memo's text again after the call.
        QPlainTextEdit& memo = *AMemo.Memo();
        // The memo sits on a tab page that may be behind another one: its pages are brought to the
        // front first, since the click needs a visible target.
        test::MontrerPagesDe(memo);
        ASSERT_TRUE(memo.isVisible());
        // A QPlainTextEdit receives the mouse on its viewport, not on itself. The click gives the
        // focus, Ctrl+A selects the old text and the first character typed replaces it.
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, memo.viewport()->rect().center());
        QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&memo, ATexte);
        QApplication::processEvents();
    }

    // Order matters: members are destroyed from the last to the first, so the dialog goes before
    // the settings it writes and the world it questions.
    TMondeEssai Monde;
    TProprietes Reglages;
    Possede<TFicheImpCoursDeRessource> Fiche;
};

// The old presentation is written before the new one is read: a column left out of the
// cumulated list and the date order of the timetable list both come back, and each lives in
// its own sub-tree of the settings.
TEST_F(FicheImpCoursDeRessourceEssai, ChaquePresentationGardeSesReglages)
{
    TFicheImpCoursDeRessource& f = Ouvrir();
    // Empty settings open a teacher list on the cumulated presentation.
    ASSERT_EQ(f.TypeImpression(), TIC::impCumul);
    ASSERT_NE(f.ImprimableCumul(), nullptr);
    // The level comes from Monde.Etat, as the settings are still empty.
    EXPECT_EQ(f.ImprimableCumul()->OptionsCumul().FNiveauDeploiement, 2u) << "the display's level";
    EXPECT_TRUE(f.RadioButtonCumulNiveau[2]->Checked());
    // Without settings the order is chronological; the order and the level are chosen apart,
    // the levels only in cumulated order.
    EXPECT_TRUE(f.RadioButtonTriChrono->Checked());
    // In chronological order the levels are greyed but the level is kept: button 2 is already
    // ticked here and still is once the cumulated order enables the group.
    EXPECT_FALSE(f.RadioButtonCumulNiveau[0]->isEnabled());
    test::CliquerCase(*f.RadioButtonTriCumul);
    EXPECT_TRUE(f.RadioButtonCumulNiveau[0]->isEnabled());
    EXPECT_TRUE(f.RadioButtonCumulNiveau[2]->Checked());
    EXPECT_TRUE(f.RadioButtonTriCumul->Checked());
    ASSERT_TRUE(f.CheckBoxColSalle->Checked());
    test::CliquerCase(*f.CheckBoxColSalle);
    // A click goes straight into the printable's options; nothing has been saved yet at this
    // point.
    EXPECT_FALSE(f.ImprimableCumul()->OptionsCumul().BColSalle);

    // This switch does the first half of the round trip: the room column left out is written under
    // CoursCumules, then EmploiDuTemps is read, which has no value yet and gives the default order
    // by subject.
    test::CliquerCase(*f.RadioButtonModeOZM);
    ASSERT_EQ(f.TypeImpression(), TIC::impOZMListe);
    ASSERT_NE(f.ImprimableOZM(), nullptr);
    EXPECT_TRUE(f.RadioButtonTriMatiere->Checked());
    // Differs from the default order on purpose: if the settings were not read back, the order by
    // subject would show again after the second switch.
    test::CliquerCase(*f.RadioButtonTriPlace);
    EXPECT_EQ(f.ImprimableOZM()->OptionsOZM().TriCours, TypeTriCours::Tri_Place);

    test::CliquerCase(*f.RadioButtonModeCumul);
    ASSERT_EQ(f.TypeImpression(), TIC::impCumul);
    // The box was ticked at the opening, so finding it unticked proves that the saved value was
    // read and not the default.
    EXPECT_FALSE(f.CheckBoxColSalle->Checked());
    EXPECT_FALSE(f.ImprimableCumul()->OptionsCumul().BColSalle);

    test::CliquerCase(*f.RadioButtonModeOZM);
    EXPECT_TRUE(f.RadioButtonTriPlace->Checked());
    EXPECT_EQ(f.ImprimableOZM()->OptionsOZM().TriCours, TypeTriCours::Tri_Place);

    // Closing writes the presentation on show. The trees are looked at only afterwards, or they
    // would lack its last state.
    f.close();
    // The presentation on show at closing, 1 for the timetable list. The default of -1 is no
    // presentation's number, so a missing property would fail the test instead of passing for a
    // choice.
    EXPECT_EQ(Reglages.Get(QStringLiteral("ListeCoursAImprimer"), int32_t(-1)), 1);
    // A null default tells an absent sub-tree from an empty one. The pointers belong to Reglages
    // and are not to be freed.
    TProprietes* cumul = Reglages.Get(QStringLiteral("CoursCumules"), static_cast<TProprietes*>(nullptr));
    TProprietes* emploi = Reglages.Get(QStringLiteral("EmploiDuTemps"), static_cast<TProprietes*>(nullptr));
    ASSERT_NE(cumul, nullptr);
    ASSERT_NE(emploi, nullptr);
    // The order of the courses is an option of the timetable list alone: found here, it would mean
    // that one presentation had written into the other's sub-tree.
    EXPECT_FALSE(cumul->ProprieteExiste(QStringLiteral("TriCours")));
    EXPECT_TRUE(emploi->ProprieteExiste(QStringLiteral("TriCours")));
}

// The day combos hold the working days of the period's first and last weeks; a period of the
// whole year empties and disables them.
TEST_F(FicheImpCoursDeRessourceEssai, JoursDeLaPeriode)
{
    TFicheImpCoursDeRessource& f = Ouvrir();
    test::CliquerCase(*f.RadioButtonModeOZM);
    ASSERT_NE(f.ImprimableOZM(), nullptr);
    // Weeks 2 and 3 from Monday 31 August 2026, Monday to Friday.
    ASSERT_EQ(f.ComboBoxJourDebutImpression->count(), 5);
    EXPECT_TRUE(f.ComboBoxJourDebutImpression->isEnabled());
    // The two combos don't list the same dates: the first holds the days of week 2, the second
    // those of week 3. Index 0 is thus Monday 7 September in one, and index 4 is Friday 18
    // September in the other.
    EXPECT_EQ(f.ComboBoxJourDebutImpression->currentIndex(), 0);
    EXPECT_EQ(f.ComboBoxJourFinImpression->currentIndex(), 4);
    // A reference and not a copy: the checks below see each change the combos make. It may be kept
    // because this test doesn't change presentation again.
    const TOptionsOZM& o = f.ImprimableOZM()->OptionsOZM();
    // 31 August plus 7 days is the Monday of week 2, 7 September. The end is the Friday of week 3:
    // its Monday is 14 September, plus 4 days makes 18 September.
    EXPECT_EQ(o.FDateDebut.Valeur(), EncodeDate(2026, 9, 7).Valeur());
    EXPECT_EQ(o.FDateFin.Valeur(), EncodeDate(2026, 9, 18).Valeur());

    // A start after the end is the end.
    test::ChoisirDansLaListe(*f.ComboBoxJourFinImpression, 0);
    EXPECT_EQ(f.ComboBoxJourFinImpression->currentIndex(), 0);
    // Index 0 of the end combo is the Monday of week 3, 14 September, and not that of week 2. The
    // start on 7 September remains before it, so the choice is taken as it stands.
    EXPECT_EQ(o.FDateFin.Valeur(), EncodeDate(2026, 9, 14).Valeur());

    // The whole year: the period's row dragged over from its first week to its last.
    TSXSkinCustomDomaine& periode = f.FrameDomaine()->DomaineImp().DonnerDomaine(1);
    // Weeks are counted from 1, so the drag goes from 1 to 52 and covers the whole row.
    test::TirerSurLesSemaines(periode, 1, periode.NombreSemaines());
    EXPECT_EQ(f.FrameDomaine()->Domaine(), DomainePlein);
    // The full year needs no first and last day to be chosen, so the lists are emptied as well as
    // greyed: no day of the former period can linger in them.
    EXPECT_EQ(f.ComboBoxJourDebutImpression->count(), 0);
    EXPECT_EQ(f.ComboBoxJourFinImpression->count(), 0);
    EXPECT_FALSE(f.ComboBoxJourDebutImpression->isEnabled());
    EXPECT_FALSE(f.ComboBoxJourFinImpression->isEnabled());
}

// A teacher is always named somehow: the name comes back when the last box goes, and the
// civility follows the name.
TEST_F(FicheImpCoursDeRessourceEssai, UneDenominationAuMoins)
{
    TFicheImpCoursDeRessource& f = Ouvrir();
    test::CliquerCase(*f.RadioButtonModeOZM);
    TOptionsOZM& o = f.ImprimableOZM()->OptionsOZM();
    // The starting point the clicks below rely on: name and civility ticked, code not. Another
    // default would turn each click into its opposite.
    ASSERT_TRUE(f.CheckBoxNomEnseignant->Checked());
    ASSERT_TRUE(f.CheckBoxCiviliteEnseignant->Checked());
    ASSERT_FALSE(f.CheckBoxCodeEnseignant->Checked());
    EXPECT_FALSE(f.CheckBoxCodeDiplome->isVisibleTo(&f)) << "a promotion's naming is not a teacher's";

    // The civility goes first, which leaves the name as the last box ticked; the next click, on
    // the name, is then the one the rule refuses.
    test::CliquerCase(*f.CheckBoxCiviliteEnseignant);
    test::CliquerCase(*f.CheckBoxNomEnseignant);
    EXPECT_TRUE(f.CheckBoxNomEnseignant->Checked()) << "the only naming box unticked ticks the name again";
    // The option is checked as well as the box: a box ticked again with an option left false would
    // print a teacher without a name.
    EXPECT_TRUE(o.BNomEnseignant);

    // Once the code names the teacher, the same click on the name is accepted.
    test::CliquerCase(*f.CheckBoxCodeEnseignant);
    test::CliquerCase(*f.CheckBoxNomEnseignant);
    EXPECT_FALSE(o.BNomEnseignant);
    EXPECT_TRUE(o.BCodeEnseignant);
    EXPECT_FALSE(f.CheckBoxCiviliteEnseignant->isEnabled()) << "no civility without the name";
}

// The e-mail target and its heading by list kind and presentation: a cumulated list is mailed
// only to teachers, groupings never; without the mail right nobody.
TEST_F(FicheImpCoursDeRessourceEssai, CibleEmailSelonGenre)
{
    // CibleCumul and CibleOZM say whether a target is expected on each presentation, Cadre whether
    // the heading frame exists once the timetable list is on show. Promotions, for example, have
    // no target when the dialog opens and get one after the switch.
    const struct
    {
        const char* Nom;
        TypeGenreListe Genre;
        bool Mails;
        bool CibleCumul, CibleOZM, Cadre;
    } cas[] = {
        {"enseignants", TypeGenreListe::GL_Professeur, true, true, true, true},
        {"promotions", TypeGenreListe::GL_Classe, true, false, true, true},
        {"étudiants", TypeGenreListe::GL_Eleve, true, false, true, true},
        {"regroupements", TypeGenreListe::GL_Groupe, true, false, false, false},
        {"sans droit d'envoi", TypeGenreListe::GL_Professeur, false, false, false, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        Monde.Genre = k.Genre;
        // Set again for each case, because the world is shared by the whole loop and the last case
        // takes the right away.
        Monde.DroitsEssai.ActivationEnvoiMails = k.Mails;
        // Without this, the timetable choice saved by the case before would open the next one on
        // the wrong presentation.
        Reglages.Vider();
        TFicheImpCoursDeRessource& f = Ouvrir();
        ASSERT_EQ(f.TypeImpression(), TIC::impCumul);
        EXPECT_EQ(f.CibleEmail() != nullptr, k.CibleCumul);
        test::CliquerCase(*f.RadioButtonModeOZM);
        // Asked again after the switch: the target belongs to the current report, and the one seen
        // before must not be used any more.
        EXPECT_EQ(f.CibleEmail() != nullptr, k.CibleOZM);
        EXPECT_EQ(f.FrameEnTeteEmail() != nullptr, k.Cadre);
        // The old dialog goes before the next round changes the world and empties the settings, so
        // nothing it might still write can reach the next case.
        Fiche.reset();
    }
}

// The e-mail heading by list kind and presentation: the kinds each offers in its list, each
// kind's own subject naming the resource by its tag, the insert button by the kind's tags.
TEST_F(FicheImpCoursDeRessourceEssai, EnTeteEmailSelonGenre)
{
    // Destinataires is the whole list in its order, Onglet the index chosen in it, and Objet the
    // subject expected for that kind. An empty Bouton means that the insert button must be hidden.
    const struct
    {
        const char* Nom;
        TypeGenreListe Genre;
        TIC Presentation;
        QStringList Destinataires;
        int Onglet;
        QString Objet;
        QString Bouton;
    } cas[] = {
        {"enseignants, cumul, eux-mêmes", TypeGenreListe::GL_Professeur, TIC::impCumul,
         {QStringLiteral("Enseignants"), QStringLiteral("Autres")}, 0, QStringLiteral("Vos services"), QString()},
        {"enseignants, cumul, autres", TypeGenreListe::GL_Professeur, TIC::impCumul,
         {QStringLiteral("Enseignants"), QStringLiteral("Autres")}, 1,
         QStringLiteral("Liste des cours de l'enseignant <<NomEnseignant>>"), QStringLiteral("Insérer le nom de l'enseignant")},
        {"enseignants, en liste", TypeGenreListe::GL_Professeur, TIC::impOZMListe,
         {QStringLiteral("Enseignants"), QStringLiteral("Autres")}, 0, QStringLiteral("Votre emploi du temps en liste"), QString()},
        {"promotions, en liste", TypeGenreListe::GL_Classe, TIC::impOZMListe,
         {QStringLiteral("Étudiants"), QStringLiteral("Enseignants"), QStringLiteral("Autres")}, 1,
         QStringLiteral("Emploi du temps en liste de la promotion <<NomPromotion/TD/option>>"),
         QStringLiteral("Insérer le nom de : Promotion/TD/option")},
        {"étudiants, eux-mêmes", TypeGenreListe::GL_Eleve, TIC::impOZMListe,
         {QStringLiteral("Étudiants"), QStringLiteral("Responsables de l'étudiant"), QStringLiteral("Autres")}, 0,
         QStringLiteral("Votre emploi du temps en liste"), QString()},
        {"étudiants, responsables", TypeGenreListe::GL_Eleve, TIC::impOZMListe,
         {QStringLiteral("Étudiants"), QStringLiteral("Responsables de l'étudiant"), QStringLiteral("Autres")}, 1,
         QStringLiteral("Emploi du temps en liste de l'étudiant <<NomEtudiant>>"), QStringLiteral("Insérer")},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        Monde.Genre = k.Genre;
        Reglages.Vider();
        TFicheImpCoursDeRessource& f = Ouvrir();
        // The dialog opens on the cumulated list since the settings were emptied, so only the
        // timetable cases need a click.
        if (k.Presentation == TIC::impOZMListe)
            test::CliquerCase(*f.RadioButtonModeOZM);
        ASSERT_NE(f.FrameEnTeteEmail(), nullptr);
        // The heading's tab shows with the e-mail target.
        test::CliquerCase(*f.QRVCLImprimante1->RBSortieEmail);
        ASSERT_TRUE(f.QRVCLImprimante1->RBSortieEmail->Checked());
        TFrameImpEnTeteEmail& cadre = *f.FrameEnTeteEmail();
        QStringList destinataires;
        for (int i = 0; i < cadre.ComboBoxDestinataire->count(); ++i)
            destinataires << cadre.ComboBoxDestinataire->itemText(i);
        EXPECT_EQ(destinataires, k.Destinataires);
        // Choosing a kind brings its own texts into the memo. For students, index 0 writes to the
        // student and gives a subject without a tag, while index 1 writes to the guardians and
        // names the student.
        test::ChoisirDansLaListe(*cadre.ComboBoxDestinataire, k.Onglet);
        EXPECT_EQ(cadre.ComboBoxDestinataire->currentIndex(), k.Onglet);
        // The memo shows the tag itself, as in <<NomEnseignant>>, and not a resource's name: one
        // text serves for each of the resources mailed.
        EXPECT_EQ(cadre.MemoEMailObjet->Text(), k.Objet);
        // Visibility is taken relative to the frame, so the answer doesn't depend on what encloses
        // the frame. The button is expected just where the kind has something to insert.
        EXPECT_EQ(cadre.ButtonInserer->isVisibleTo(&cadre), !k.Bouton.isEmpty());
        if (!k.Bouton.isEmpty()) {
            EXPECT_EQ(cadre.ButtonInserer->Caption(), k.Bouton);
        }
        Fiche.reset();
    }
}

// The kind shown and each kind's texts live in the presentation's own settings: edited on the
// timetable list, they come back after a switch and are found in its sub-tree.
TEST_F(FicheImpCoursDeRessourceEssai, EnTeteEmailGardeSesTextesParPresentation)
{
    TFicheImpCoursDeRessource& f = Ouvrir();
    test::CliquerCase(*f.RadioButtonModeOZM);
    // The heading's tab shows with the e-mail target.
    test::CliquerCase(*f.QRVCLImprimante1->RBSortieEmail);
    ASSERT_TRUE(f.QRVCLImprimante1->RBSortieEmail->Checked());
    // The reference is kept across the switches below, where the frame is read again, whereas
    // CibleEmail is asked anew each time because it follows the report.
    TFrameImpEnTeteEmail& cadre = *f.FrameEnTeteEmail();
    test::ChoisirDansLaListe(*cadre.ComboBoxDestinataire, 1);
    TaperObjet(*cadre.MemoEMailObjet, QStringLiteral("Pour information : <<NomEnseignant>>"));
    ASSERT_EQ(cadre.MemoEMailObjet->Text(), QStringLiteral("Pour information : <<NomEnseignant>>"));
    // The typed text is already in the target's options, filed under the kind at index 1, without
    // any save or change of kind.
    ASSERT_EQ(f.CibleEmail()->OptionsEmailOV().TextesDeDestinataire(impDestAutre).Objet,
              QStringLiteral("Pour information : <<NomEnseignant>>"));

    test::CliquerCase(*f.RadioButtonModeCumul);
    // The other presentation's targets: the e-mail one clicked again.
    test::CliquerCase(*f.QRVCLImprimante1->RBSortieEmail);
    // Leaves the cumulated list on kind 0 while the timetable list was left on kind 1. With
    // different values on each side, a setting shared by the two could not pass the checks below.
    test::ChoisirDansLaListe(*cadre.ComboBoxDestinataire, 0);
    EXPECT_EQ(cadre.MemoEMailObjet->Text(), QStringLiteral("Vos services"));
    test::CliquerCase(*f.RadioButtonModeOZM);
    // Kind 1 comes back by the switch alone, although the frame was showing kind 0 just before.
    EXPECT_EQ(cadre.ComboBoxDestinataire->currentIndex(), 1);
    EXPECT_EQ(cadre.DestinataireCourant(), impDestAutre);
    EXPECT_EQ(cadre.MemoEMailObjet->Text(), QStringLiteral("Pour information : <<NomEnseignant>>"));
    // Only the text for the others was edited: the one meant for the teachers must still be the
    // default of the timetable list.
    EXPECT_EQ(f.CibleEmail()->OptionsEmailOV().TextesDeDestinataire(impDestProfesseur).Objet,
              QStringLiteral("Votre emploi du temps en liste"));

    f.close();
    TProprietes* emploi = Reglages.Get(QStringLiteral("EmploiDuTemps"), static_cast<TProprietes*>(nullptr));
    TProprietes* cumul = Reglages.Get(QStringLiteral("CoursCumules"), static_cast<TProprietes*>(nullptr));
    ASSERT_NE(emploi, nullptr);
    ASSERT_NE(cumul, nullptr);
    // Same property name in both sub-trees with different values, 1 and 0: each presentation
    // remembers its own kind.
    EXPECT_EQ(emploi->Get(QStringLiteral("FrameEnTeteEmail.Onglet"), int32_t(-1)), 1);
    EXPECT_EQ(cumul->Get(QStringLiteral("FrameEnTeteEmail.Onglet"), int32_t(-1)), 0);
}

// Without the print and PDF rights only a teacher list offers the cumulated list; a saved
// cumulated choice then opens on the timetable list.
TEST_F(FicheImpCoursDeRessourceEssai, DroitsDuCumul)
{
    // Both rights must be missing, since either of them alone is enough to allow the cumulated
    // list.
    Monde.DroitsEssai.ActivationImpressions = false;
    Monde.DroitsEssai.ActivationGenerationPDF = false;
    for (const TypeGenreListe genre : {TypeGenreListe::GL_Professeur, TypeGenreListe::GL_Classe}) {
        SCOPED_TRACE(int(genre));
        Monde.Genre = genre;
        Reglages.Vider();
        // Writes the cumulated choice, 0, explicitly: the point is that a saved choice is set
        // aside when the rights don't allow it, and not merely that the default changes.
        Reglages.Affecter(QStringLiteral("ListeCoursAImprimer"), TypeValeurProp::DepuisInteger(0));
        TFicheImpCoursDeRessource& f = Ouvrir();
        const bool enseignant = genre == TypeGenreListe::GL_Professeur;
        EXPECT_EQ(f.RadioButtonModeCumul->isEnabled(), enseignant);
        EXPECT_EQ(f.TypeImpression(), enseignant ? TIC::impCumul : TIC::impOZMListe);
        if (!enseignant) {
            // The button is disabled, so the click must do nothing and leave the timetable list in
            // place.
            test::CliquerCase(*f.RadioButtonModeCumul);
            EXPECT_EQ(f.TypeImpression(), TIC::impOZMListe);
        }
        Fiche.reset();
    }
}

// The printed states: the panel counts and pictures the chosen ones in their order, a choice
// brings in only the five real states, a cancelled choice changes nothing, and the choice is
// saved with the timetable list.
TEST_F(FicheImpCoursDeRessourceEssai, EtatsDesCoursImprimes)
{
    using E = TypeEtatCours;
    TFicheImpCoursDeRessource& f = Ouvrir();
    test::CliquerCase(*f.RadioButtonModeOZM);
    ASSERT_NE(f.ImprimableOZM(), nullptr);
    // Gives the pictures on show. Labels explicitly hidden are left out, and isHidden is used
    // rather than isVisible because the panel may stand on a tab that is not in front. The list
    // follows the order of the panel's children.
    auto images = [&f] {
        QList<QLabel*> montrees;
        for (QLabel* l : f.PanelImageEtats->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (!l->isHidden())
                montrees << l;
        return montrees;
    };
    // Chosen states over the five that exist.
    EXPECT_EQ(f.PanelChoixEtats->text(), QStringLiteral("2/5")) << "placed and imposed by default";
    ASSERT_EQ(images().size(), 2);
    EXPECT_EQ(f.PanelChoixEtats->toolTip(), TexteEtatCours(E::Pose) + QStringLiteral(", ") + TexteEtatCours(E::Impose));
    // Pictures are 16 pixels wide with 2 pixels before each: the first is at 2, the second at 2 +
    // 16 + 2 = 20.
    EXPECT_EQ(images()[0]->geometry(), QRect(2, 7, 16, 16));
    EXPECT_EQ(images()[1]->geometry(), QRect(20, 7, 16, 16));
    EXPECT_EQ(images()[1]->toolTip(), TexteEtatCours(E::Impose));
    EXPECT_FALSE(images()[0]->pixmap().isNull());

    // The states are ticked in the chooser the button opens, a dialog of its own: its answer is given.
    TypeEnsembleEtatCours propose;
    // Stands in for the chooser: it notes the set it was offered, then replaces it and validates.
    // It keeps a reference to propose, which must therefore live as long as the dialog may call
    // it.
    f.ChoisirEtats = [&propose](TypeEnsembleEtatCours& AEtats) {
        propose = AEtats;
        AEtats = TypeEnsembleEtatCours{E::NonPlacable, E::EnEchec};
        // A value outside the five real states, added so that the checks below show it being
        // dropped.
        AEtats.Inclure(E(6));
        return true;
    };
    test::CliquerBouton(*f.BoutonChoixEtat);
    EXPECT_EQ(propose, (TypeEnsembleEtatCours{E::Impose, E::Pose})) << "the chooser starts from the printed states";
    EXPECT_EQ(f.ImprimableOZM()->OptionsOZM().ChoixEtatsCours, (TypeEnsembleEtatCours{E::NonPlacable, E::EnEchec}));
    // The answer held three values; a count of 2 shows that the sixth is neither kept nor counted.
    EXPECT_EQ(f.PanelChoixEtats->text(), QStringLiteral("2/5"));
    ASSERT_EQ(images().size(), 2);
    // The answer named NonPlacable first, yet EnEchec is shown first: the pictures follow the
    // order of the enumeration and not that of the choice.
    EXPECT_EQ(images()[0]->toolTip(), TexteEtatCours(E::EnEchec)) << "in the states' order";
    EXPECT_EQ(images()[1]->toolTip(), TexteEtatCours(E::NonPlacable));

    // Changes the set and still answers false: what counts is the value returned, so the options
    // must keep the former choice even though the set passed in was altered.
    f.ChoisirEtats = [](TypeEnsembleEtatCours& AEtats) {
        AEtats = TypeEnsembleEtatCours{E::Pose};
        return false;
    };
    test::CliquerBouton(*f.BoutonChoixEtat);
    EXPECT_EQ(f.ImprimableOZM()->OptionsOZM().ChoixEtatsCours, (TypeEnsembleEtatCours{E::NonPlacable, E::EnEchec}))
        << "a cancelled choice";

    // The round trip writes the states with the timetable list and reads them back, then makes the
    // pictures again: two are expected, not two more beside the old ones.
    test::CliquerCase(*f.RadioButtonModeCumul);
    test::CliquerCase(*f.RadioButtonModeOZM);
    EXPECT_EQ(f.ImprimableOZM()->OptionsOZM().ChoixEtatsCours, (TypeEnsembleEtatCours{E::NonPlacable, E::EnEchec}));
    EXPECT_EQ(images().size(), 2);
}

// The courses a promotion, TD part, option or grouping brings in: shown for promotions and
// groupings (the components' box for groupings alone), each box into its option, kept across
// a switch of presentation.
TEST_F(FicheImpCoursDeRessourceEssai, CoursApportesSelonGenre)
{
    // ChoixCours tells whether the panel of promotions, TD parts and options is offered,
    // ChoixRegroupement whether the components' box is offered above it.
    const struct
    {
        const char* Nom;
        TypeGenreListe Genre;
        bool ChoixCours, ChoixRegroupement;
    } cas[] = {
        {"enseignants", TypeGenreListe::GL_Professeur, false, false},
        {"étudiants", TypeGenreListe::GL_Eleve, false, false},
        {"promotions", TypeGenreListe::GL_Classe, true, false},
        {"regroupements", TypeGenreListe::GL_Groupe, true, true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        Monde.Genre = k.Genre;
        Reglages.Vider();
        TFicheImpCoursDeRessource& f = Ouvrir();
        test::CliquerCase(*f.RadioButtonModeOZM);
        ASSERT_NE(f.ImprimableOZM(), nullptr);
        // The options sit on a tab of their own: shown there, not on the screen.
        EXPECT_FALSE(f.GroupBoxCoursAImprimer->isHidden());
        // isHidden answers for the panel itself, whichever tab is in front.
        EXPECT_EQ(!f.PanelChoixCours->isHidden(), k.ChoixCours);
        EXPECT_EQ(!f.PanelChoixRegroupement->isHidden(), k.ChoixRegroupement);
        if (k.ChoixCours) {
            // Not over the other options: the box stands on their right.
            EXPECT_GE(f.GroupBoxCoursAImprimer->x(), f.GroupBoxRessource->x() + f.GroupBoxRessource->width());
            // The components' box takes one row of 22 pixels above the courses panel. Where it is
            // hidden, the panel moves up to its place and no gap is left.
            EXPECT_EQ(f.PanelChoixCours->y(), f.PanelChoixRegroupement->y() + (k.ChoixRegroupement ? 22 : 0));
        }
        // The boxes on show are clicked: those a list kind hides are out of the user's reach.
        const TOptionsOZM& o = f.ImprimableOZM()->OptionsOZM();
        if (k.ChoixCours) {
            // This box starts ticked and the next two start clear, so the clicks test both
            // directions: one option goes to false, the others to true.
            ASSERT_TRUE(f.CheckBoxPourDiplomeCoursDiplome->Checked());
            test::CliquerCase(*f.CheckBoxPourDiplomeCoursDiplome);
            test::CliquerCase(*f.CheckBoxPourTDCoursPartiesLies);
            test::CliquerCase(*f.CheckBoxPourOptionCoursDiplome);
            EXPECT_FALSE(o.BPourDiplomeCoursDiplome);
            EXPECT_TRUE(o.BPourTDCoursPartiesLies);
            EXPECT_TRUE(o.BPourOptionCoursDiplome);
            // Not clicked, so still false: a box wired to its neighbour's option would show up
            // here.
            EXPECT_FALSE(o.BPourDiplomeCoursTD);
        }
        if (k.ChoixRegroupement) {
            test::CliquerCase(*f.CheckBoxPourRegroupementCoursComposante);
            EXPECT_TRUE(o.BPourRegroupementCoursComposante);
        }

        test::CliquerCase(*f.RadioButtonModeCumul);
        test::CliquerCase(*f.RadioButtonModeOZM);
        // Taken anew after the switches: o was drawn from the printable in place before them and
        // must not be read from here on.
        const TOptionsOZM& relu = f.ImprimableOZM()->OptionsOZM();
        if (k.ChoixCours) {
            EXPECT_FALSE(relu.BPourDiplomeCoursDiplome);
            EXPECT_TRUE(relu.BPourTDCoursPartiesLies);
            EXPECT_FALSE(f.CheckBoxPourDiplomeCoursDiplome->Checked());
            EXPECT_TRUE(f.CheckBoxPourOptionCoursDiplome->Checked());
        }
        if (k.ChoixRegroupement) {
            EXPECT_TRUE(relu.BPourRegroupementCoursComposante);
            EXPECT_TRUE(f.CheckBoxPourRegroupementCoursComposante->Checked());
        }
        Fiche.reset();
    }
}

// The tree of course items by list kind: the printed resource's own kind is not offered (a
// teacher's list names no teacher, a student's no promotion), the site only where sites are used.
TEST_F(FicheImpCoursDeRessourceEssai, ArbreDesInformationsSelonGenre)
{
    // Sites is what the world answers; the last three fields say which items the tree must offer.
    // A promotion list, for example, offers the teacher, the promotion and the grouping, but no
    // site.
    const struct
    {
        const char* Nom;
        TypeGenreListe Genre;
        bool Sites;
        bool Enseignant, DiplomeEtRegroupement, Site;
    } cas[] = {
        {"enseignants", TypeGenreListe::GL_Professeur, false, false, true, false},
        {"promotions", TypeGenreListe::GL_Classe, false, true, true, false},
        {"étudiants", TypeGenreListe::GL_Eleve, false, true, false, false},
        {"regroupements avec sites", TypeGenreListe::GL_Groupe, true, true, true, true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        Monde.Genre = k.Genre;
        Monde.Sites = k.Sites;
        Reglages.Vider();
        TFicheImpCoursDeRessource& f = Ouvrir();
        // The tree is made when the timetable list is first shown, so code that runs before must
        // expect null here.
        EXPECT_EQ(f.ChoixRendu(), nullptr) << "the cumulated list has no tree";
        test::CliquerCase(*f.RadioButtonModeOZM);
        ASSERT_NE(f.ChoixRendu(), nullptr);
        EXPECT_FALSE(f.GroupBoxInformationsDesCours->isHidden());
        const TImpChoixRenduClient& c = *f.ChoixRendu();
        const TSXSkinTreeControl& arbre = *f.VCLTreeControl;
        // The items offered whatever the list kind. Their identifiers are looked up in the
        // control, which proves that the nodes exist and not merely that a number was given out.
        for (const int32_t toujours : {c.FAffMatiere, c.FAffTypologie, c.FAffDuree, c.FAffDureePonderee, c.FAffPond, c.FAffMemo,
                                       c.FAffEffectif, c.FAffNumeroSeance, c.FAffSalle})
            EXPECT_NE(arbre.GetNoeudParIdent(toujours), nullptr) << toujours;
        // An item left out keeps a negative identifier, so the sign tells whether it is offered.
        // It must be tested before such an identifier is used to look for a node.
        EXPECT_EQ(c.FAffProf >= 0, k.Enseignant);
        EXPECT_EQ(c.FAffDiplome >= 0, k.DiplomeEtRegroupement);
        EXPECT_EQ(c.FAffRegroupement >= 0, k.DiplomeEtRegroupement);
        EXPECT_EQ(c.FAffSite >= 0, k.Site);
        EXPECT_EQ(f.QRVCLImprimante1->PageControlePpy->tabText(2), QStringLiteral("Contenu"));
        const QLabel* basDePage = f.GroupBoxOZMGroupe->findChild<QLabel*>(QStringLiteral("LabelBasDePage"));
        EXPECT_EQ(basDePage != nullptr, k.Genre == TypeGenreListe::GL_Professeur) << "a teacher's groupings at the foot";
        // Not over the other options.
        EXPECT_GE(f.GroupBoxInformationsDesCours->x(), f.GroupBoxRessource->x() + f.GroupBoxRessource->width());
        // The two boxes can share a column: the items then start below the courses box. In
        // different columns they can't overlap in height, so there is nothing to check.
        if (!f.GroupBoxCoursAImprimer->isHidden() && f.GroupBoxCoursAImprimer->x() == f.GroupBoxInformationsDesCours->x()) {
            EXPECT_GE(f.GroupBoxInformationsDesCours->y(), f.GroupBoxCoursAImprimer->y() + f.GroupBoxCoursAImprimer->height());
        }
        Fiche.reset();
    }
}

// A click in the tree reaches the options the timetable list prints with; it is saved with
// that presentation and shown again after a switch.
TEST_F(FicheImpCoursDeRessourceEssai, ArbreDesInformationsVersLesOptions)
{
    TFicheImpCoursDeRessource& f = Ouvrir();
    test::CliquerCase(*f.RadioButtonModeOZM);
    ASSERT_NE(f.ChoixRendu(), nullptr);
    // Serves for the starting state alone; after the clicks the options are fetched again through
    // the printable.
    const TRenduCoursOV& rendu = f.ImprimableOZM()->OptionsOZM().FRendu;
    ASSERT_FALSE(rendu.Memo.Actif);
    ASSERT_TRUE(rendu.Salle.Actif);
    // The memo goes from off to on and the room from on to off, so a tree that could only add
    // items, or only remove them, would fail.
    test::CliquerNoeud(*f.VCLTreeControl, *f.VCLTreeControl->GetNoeudParIdent(f.ChoixRendu()->FAffMemo));
    test::CliquerNoeud(*f.VCLTreeControl, *f.VCLTreeControl->GetNoeudParIdent(f.ChoixRendu()->FAffSalle));
    EXPECT_TRUE(f.VCLTreeControl->GetCheckParIdent(f.ChoixRendu()->FAffMemo));
    EXPECT_FALSE(f.VCLTreeControl->GetCheckParIdent(f.ChoixRendu()->FAffSalle));
    // The tick in the tree and the option are two separate states; the options are what the
    // printing reads, and the release of the mouse is what carries the tick over to them.
    EXPECT_TRUE(f.ImprimableOZM()->OptionsOZM().FRendu.Memo.Actif);
    EXPECT_FALSE(f.ImprimableOZM()->OptionsOZM().FRendu.Salle.Actif);

    test::CliquerCase(*f.RadioButtonModeCumul);
    test::CliquerCase(*f.RadioButtonModeOZM);
    ASSERT_NE(f.ChoixRendu(), nullptr);
    EXPECT_TRUE(f.ImprimableOZM()->OptionsOZM().FRendu.Memo.Actif);
    EXPECT_FALSE(f.ImprimableOZM()->OptionsOZM().FRendu.Salle.Actif);
    // The identifiers are read from ChoixRendu after the switch and not kept from before, as the
    // tree is made again from the options.
    EXPECT_TRUE(f.VCLTreeControl->GetCheckParIdent(f.ChoixRendu()->FAffMemo));
    EXPECT_FALSE(f.VCLTreeControl->GetCheckParIdent(f.ChoixRendu()->FAffSalle));
}

// The panel's counts: promotions and groupings show what each data choice holds by sub-kind
// under the choices, joined by " - " (the first kind included); a teacher list only its numbers.
TEST_F(FicheImpCoursDeRessourceEssai, DecomptesDesChoix)
{
    using C = TypeChoixDonneesImp;
    // Must be loaded before the dialog opens, because the counts are put into words with these
    // texts, and must stay alive during the whole loop.
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstRegroupement"), QStringLiteral("regroupement")},
                                     {QStringLiteral("SupConstRegroupements"), QStringLiteral("regroupements")},
                                     {QStringLiteral("SupConstDiplome1"), QStringLiteral("diplôme")},
                                     {QStringLiteral("SupConstDiplomes1"), QStringLiteral("diplômes")},
                                     {QStringLiteral("SupConstTd2"), QStringLiteral("TD")},
                                     {QStringLiteral("SupConstOption2"), QStringLiteral("option")},
                                     {QStringLiteral("SupConstOptions2"), QStringLiteral("options")}}));
    // The first slot of Tout depends on the kind: promotions start with the diplomas, groupings
    // with the groupings themselves, followed by diplomas, TD and options. NombreTout is the sum
    // of the slots, 3 + 2 + 1 = 6 for promotions and 10 with the 4 options of the groupings.
    const struct
    {
        TypeGenreListe Genre;
        std::array<uint32_t, 4> Tout;
        const char* DetailTout;
        const char* DetailSelection;
        const char* NombreTout;
    } cas[] = {
        {TypeGenreListe::GL_Classe, {3, 2, 1, 0}, "3 diplômes - 2 TD - 1 option", "1 diplôme", "(6)"},
        {TypeGenreListe::GL_Groupe, {3, 2, 1, 4}, "3 regroupements - 2 diplômes - 1 TD - 4 options", "1 regroupement", "(10)"},
        {TypeGenreListe::GL_Professeur, {7, 0, 0, 0}, "", "", "(7)"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(int(k.Genre));
        TypeDecompteDonneesImp d;
        // One resource of the first sub-kind and zeros after it: the detail must read "1 diplôme",
        // in the singular and without the empty sub-kinds.
        d.GetDecompteChoix(C::impSelection).Affecter(1, 0, 0, 0);
        // 2 + 1 gives the "(3)" expected on the extraction for each list kind, teachers included.
        d.GetDecompteChoix(C::impExtraction).Affecter(2, 1, 0, 0);
        d.GetDecompteChoix(C::impTout).FDecompte = k.Tout;
        // Set before Ouvrir, since the panel is filled while the dialog is being prepared.
        Monde.Decomptes = d;
        Monde.Genre = k.Genre;
        Reglages.Vider();
        TFicheImpCoursDeRessource& f = Ouvrir();
        TSXSkinImprimanteListe& p = *f.QRVCLImprimante1;
        EXPECT_EQ(p.B_DetailRessources(), k.Genre != TypeGenreListe::GL_Professeur);
        EXPECT_EQ(p.Str_DetailTout(), QString::fromUtf8(k.DetailTout));
        EXPECT_EQ(p.Str_DetailSelection(), QString::fromUtf8(k.DetailSelection));
        // Only the end of the caption is compared: the wording before the number may change
        // without breaking the test.
        EXPECT_TRUE(p.ChkBoxTout->Caption().endsWith(QString::fromLatin1(k.NombreTout))) << p.ChkBoxTout->Caption().toStdString();
        EXPECT_TRUE(p.ChkBoxExtraction->Caption().endsWith(QStringLiteral("(3)")));
        Fiche.reset();
    }
}

// The settings the print-format dialog reloads: the presentation they name is taken without
// writing the replaced tree, its options read and shown.
TEST_F(FicheImpCoursDeRessourceEssai, ReglagesRecharges)
{
    TFicheImpCoursDeRessource& f = Ouvrir();
    ASSERT_EQ(f.TypeImpression(), TIC::impCumul);
    // The tree the dialog works on after the reload, in place of Reglages. It is local to the
    // test, so the dialog is closed before it goes out of scope.
    TProprietes recharges;
    // Names the timetable list while the cumulated one is on show, so the reload has to change
    // presentation as well.
    recharges.Affecter(QStringLiteral("ListeCoursAImprimer"), TypeValeurProp::DepuisInteger(1));
    auto emploi = FairePossede<TProprietes>();
    // The sole option given, and not the default one: finding it afterwards shows that the
    // sub-tree was read.
    emploi->Affecter(QStringLiteral("TriCours"), TypeValeurProp::DepuisCardinal(uint32_t(TypeTriCours::Tri_Place)));
    // The sub-tree is moved into recharges, which owns it from here; emploi must not be used after
    // this line.
    recharges.Affecter(QStringLiteral("EmploiDuTemps"), TypeValeurProp::DepuisProprietes(std::move(emploi)));

    f.RechargerReglages(&recharges);
    ASSERT_EQ(f.TypeImpression(), TIC::impOZMListe);
    ASSERT_NE(f.ImprimableOZM(), nullptr);
    EXPECT_EQ(f.ImprimableOZM()->OptionsOZM().TriCours, TypeTriCours::Tri_Place);
    EXPECT_TRUE(f.RadioButtonTriPlace->Checked());
    EXPECT_TRUE(f.RadioButtonModeOZM->Checked());
    // The reloaded tree held no CoursCumules: its presence shows that the missing sub-tree was
    // added.
    TProprietes* cumul = recharges.Get(QStringLiteral("CoursCumules"), static_cast<TProprietes*>(nullptr));
    ASSERT_NE(cumul, nullptr) << "the other presentation's sub-tree is made";
    // An ordinary switch would first write the presentation being left. Here that would put the
    // old room column into settings just loaded, so the property must be absent.
    EXPECT_FALSE(cumul->ProprieteExiste(QStringLiteral("AvecColSalle"))) << "the replaced settings are not written into it";

    f.close();
    EXPECT_TRUE(recharges.Get(QStringLiteral("EmploiDuTemps"), static_cast<TProprietes*>(nullptr))
                    ->ProprieteExiste(QStringLiteral("TriCours")))
        << "closing writes into the reloaded tree";
}

} // namespace

} // namespace orv
