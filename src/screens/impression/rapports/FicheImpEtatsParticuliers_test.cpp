// The special-states print dialog offscreen over a small base (two teachers, courses in every
// state): each kind keeps its own settings across kinds and across closing and reopening; the
// absent teachers' list; preview and print build the same lines; the seventh list column of a
// kind printing the type without the memo; nothing chosen tells there is nothing to print; a
// print format reloaded reads the settings again; the PDF file read back and a page of the list
// against its reference picture.

#include "screens/impression/rapports/FicheImpEtatsParticuliers.h"
#include "screens/impression/rapports/ListeProfAbsent.h"
#include "screens/impression/rapports/MondeImpressionEtatsParticuliers.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>

#include <variant>

namespace orv {

namespace {

using E = TypeEtatAImprimer;

// Answers the period frame's questions without a calendar: 52 weeks from the given first day, no
// calendar labels, and a current rank of -1 to go with that empty list. Choosing or setting up a
// calendar changes nothing, so the tests depend only on the base's first date.
class TPeriodeEtatsEssai : public IPeriodeImpression
{
public:
    explicit TPeriodeEtatsEssai(TDateTime APremier) : FPremier(APremier) {}
    TDateTime PremierJour() const override { return FPremier; }
    int32_t NombreSemaines() const override { return 52; }
    QStringList LibellesCalendriers() const override { return {}; }
    int32_t RangCalendrierCourant() const override { return -1; }
    void ChoisirCalendrier(TSXSkinObjetDomaine&, int32_t) override {}
    // The week number goes into the text unchanged: week 3 gives "S3".
    QString TexteSemaine(int32_t ASemaine) const override { return QStringLiteral("S%1").arg(ASemaine); }
    bool ParametrerCalendriers() override { return false; }

private:
    TDateTime FPremier;
};

// The dialog's world over the test base. It holds the base by reference, so the base must outlive
// it, and it hands out its own period by reference, so it must itself outlive any dialog using it.
class TMondeEtatsEssai : public test::TServicesImpressionRapportEssai<IMondeImpressionEtatsParticuliers>
{
public:
    explicit TMondeEtatsEssai(TBaseXiOV& ABase) : FBase(ABase), FPeriode(ABase.ParametresTemps()->PremiereDate())
    {
    }

    const TBaseXiOV& BaseDesCours() override { return FBase; }
    // Hands back a copy, and the dialog fixes its courses when it is made: changing Choisis after
    // Ouvrir() does not reach the dialog already open.
    std::vector<uint32_t> CoursChoisis() override { return Choisis; }
    TypeDomaine DomaineAffichage() override { return TypeDomaine(TypeDomaine::Masque); }
    TypeLibellesAffichage Libelles() override { return LibellesAffichageParDefaut(); }
    bool SemainesCalendaires() override { return false; }
    IPeriodeImpression& Periode() override { return FPeriode; }

    std::vector<uint32_t> Choisis;

private:
    TBaseXiOV& FBase;
    TPeriodeEtatsEssai FPeriode;
};

// Each test gets a fresh base, empty settings and no dialog. Tests adjust M.Choisis if needed,
// call Ouvrir(), act on the controls, then read either the texts kept by the preview or the text
// of a PDF file.
class FicheImpEtatsParticuliersEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
                                         {QStringLiteral("SupConstMardi"), QStringLiteral("mardi")},
                                         {QStringLiteral("SupConstJeudi"), QStringLiteral("jeudi")}}));
        // Emptied here and not in Ouvrir(), so that a second Ouvrir() within one test reads what
        // the first dialog wrote when it closed.
        Reglages.Vider();
        // Two courses that the dialog considers and one, the failed course, that it drops: three
        // chosen give two in Cours().
        M.Choisis = {F.CoursQuinzaine, F.CoursTD, F.CoursEchec};
    }
    // The dialog goes before any member is destroyed. Textes and PremierePage are declared after
    // Fiche and would otherwise die before it, while its report still holds a preview handler that
    // writes to them.
    void TearDown() override { Fiche.reset(); }

    // Makes and shows a dialog under the same settings path and the same tree each time, which is
    // what lets a reopened dialog find its settings again. The new dialog takes the place of the
    // previous one, so a reference returned by an earlier call must not be used afterwards.
    TFicheImpEtatsParticuliers& Ouvrir()
    {
        Fiche = FairePossede<TFicheImpEtatsParticuliers>(M);
        TFicheImpEtatsParticuliers& f = *Fiche;
        f.Init({QStringLiteral("SPECIAL"), QStringLiteral("ETATSPARTICULIERS")}, &Reglages, nullptr,
               QStringLiteral("ImpEtatsParticuliers"));
        f.show();
        QApplication::processEvents();
        Apercus = 0;
        return f;
    }
    // The preview lays out the pages; their texts are kept.
    void Ecouter()
    {
        TRapportListeOV* r = Fiche->RapportListe();
        // No date on the page, so that the picture compared with the reference does not change
        // with the day of the run.
        r->Options().AvecDate = false;
        // Stands in for the preview window. The pages live only between GenererPages and
        // LibererPages, so the texts and the picture are copied out before the release. Textes is
        // cleared first and therefore holds the last preview only.
        r->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            ARapport.GenererPages();
            ++Apercus;
            Textes.clear();
            // Pages are numbered from 1 and the last number is included. Only text operations are
            // kept, each as one entry, whatever page it comes from.
            for (int32_t p = 1; p <= ARapport.NumeroDernierePage(); ++p)
                for (const auto& op : ARapport.GetPage(p)->Operations())
                    if (const auto* t = std::get_if<TOpTexte>(&op))
                        Textes.push_back(t->Texte);
            PremierePage = test::ImagePage(*ARapport.GetPage(1), QSize(4961, 7016));
            ARapport.LibererPages();
            return false;
        };
    }
    // The handler is set again at each call because choosing another kind makes the report again:
    // one set on the earlier report would not be called. Call this after the kind has been chosen.
    void Apercu()
    {
        Ecouter();
        Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
        Fiche->QRVCLImprimante1ClickButton(1);
    }
    // Matches one whole text operation, case included: "Type" is not found inside a longer text.
    bool Imprime(const QString& ATexte) const
    {
        return std::find(Textes.begin(), Textes.end(), ATexte) != Textes.end();
    }
    // Matches the beginning of a text operation, whatever the case, for cells that carry more than
    // the word looked for, such as a name followed by other text.
    bool ImprimeDebut(const QString& ATexte) const
    {
        return std::any_of(Textes.begin(), Textes.end(), [&](const QString& T) { return T.startsWith(ATexte, Qt::CaseInsensitive); });
    }

    TSXbsSkinData Skin;
    test::TTraductionsEssai Traductions;
    test::TBaseGrillesEssai F;
    // Built from F's base, so it must stay declared after F: members are initialised in
    // declaration order.
    TMondeEtatsEssai M{*F.Base};
    TProprietes Reglages;
    Possede<TFicheImpEtatsParticuliers> Fiche;
    std::vector<QString> Textes;
    int32_t Apercus = 0;
    QImage PremierePage;
};

TEST_F(FicheImpEtatsParticuliersEssai, ReglagesDeChaqueGenreGardesEtRelus)
{
    auto& fiche = Ouvrir();
    EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
    // The failed course is not considered.
    EXPECT_EQ(fiche.Cours().size(), 2u);
    // With empty settings the dialog opens on the absence kind. isHidden() tells whether the box
    // itself was hidden, without depending on its parents being shown as isVisible() would.
    EXPECT_FALSE(fiche.GroupBoxDefinitionAbsence->isHidden());
    // Absence: memo and a comment.
    test::CocherCase(*fiche.CBMemo, true);
    test::TaperDansLeMemo(*fiche.MemoCommentaire, QStringLiteral("Prévenir\nles familles"));
    // Room booking: one course a page and the type.
    test::CocherCase(*fiche.RBEtats[size_t(E::ReservationSalle)], true);
    EXPECT_EQ(fiche.Reglages().Etat, E::ReservationSalle);
    EXPECT_TRUE(fiche.GroupBoxDefinitionAbsence->isHidden());
    EXPECT_FALSE(fiche.CBMemo->Checked());
    EXPECT_TRUE(fiche.MemoCommentaire->toPlainText().isEmpty());
    // RapportListe() is asked again after each change of kind, since the report is made again; a
    // pointer kept from before the change must not be reused.
    EXPECT_EQ(fiche.RapportListe()->GetOptionsImprimable().Titre, QStringLiteral("Réservation de salle"));
    test::CocherCase(*fiche.CBUnCoursParPage, true);
    test::CocherCase(*fiche.CBType, true);
    // Back to the absence: its own settings again.
    test::CocherCase(*fiche.RBEtats[size_t(E::AbsenceEnseignant)], true);
    EXPECT_TRUE(fiche.CBMemo->Checked());
    EXPECT_FALSE(fiche.CBType->Checked());
    EXPECT_FALSE(fiche.CBUnCoursParPage->Checked());
    EXPECT_EQ(fiche.MemoCommentaire->toPlainText(), QStringLiteral("Prévenir\nles familles"));
    EXPECT_EQ(fiche.RapportListe()->GetOptionsImprimable().Titre, QStringLiteral("Absence"));
    // Closed, then opened again: the kind shown and each kind's settings come back.
    test::CocherCase(*fiche.RBEtats[size_t(E::ReservationSalle)], true);
    fiche.close();
    QApplication::processEvents();
    // The default of -1 is no kind's value, so a key that was never written fails the check
    // instead of passing by chance.
    EXPECT_EQ(Reglages.Get(QStringLiteral("EtatAImprimer"), int32_t(-1)), int32_t(E::ReservationSalle));
    // The comment typed with "\n" is stored with "\r\n", yet the memo gives back "\n" when the
    // kind is shown again. Both forms are checked, so a change to either conversion shows here.
    EXPECT_EQ(Reglages.Get(QStringLiteral("Absences.InfosOpt.Commentaire"), QString()), QStringLiteral("Prévenir\r\nles familles"));
    auto& rouverte = Ouvrir();
    EXPECT_TRUE(rouverte.RBEtats[size_t(E::ReservationSalle)]->Checked());
    EXPECT_TRUE(rouverte.CBUnCoursParPage->Checked());
    EXPECT_TRUE(rouverte.CBType->Checked());
    test::CocherCase(*rouverte.RBEtats[size_t(E::AbsenceEnseignant)], true);
    EXPECT_TRUE(rouverte.CBMemo->Checked());
}

TEST_F(FicheImpEtatsParticuliersEssai, AbsenceDesEnseignantsCochesEnListe)
{
    auto& fiche = Ouvrir();
    TListeProfAbsent& liste = *fiche.ListeProf;
    // Stops the test if a row is missing, as the lines below address rows 1 and 2 directly; rows
    // count from 1.
    ASSERT_EQ(liste.NombreVisibles(), 2);
    // By name: Durand, then Martin; both ticked at first.
    EXPECT_TRUE(liste.Enseignant(1)->Nom.contains(QStringLiteral("Durand"), Qt::CaseInsensitive));
    EXPECT_TRUE(liste.Selectionne(1) && liste.Selectionne(2));
    // Durand absent in week 3 only (the fortnightly course's week), Martin left out.
    liste.Editeur(1)->SetDomaine(TypeDomaine(TypeDomaine::BitsIntervalle(3, 3)));
    liste.SetSelectionne(2, false);
    Apercu();
    ASSERT_EQ(Apercus, 1);
    EXPECT_EQ(fiche.Table(), nullptr) << "the lines are freed once printed";
    EXPECT_TRUE(ImprimeDebut(QStringLiteral("Durand")));
    EXPECT_FALSE(ImprimeDebut(QStringLiteral("Martin")));
    EXPECT_TRUE(ImprimeDebut(QStringLiteral("Anglais")));
    // The list's titles, the absence's one among them.
    EXPECT_TRUE(Imprime(QStringLiteral("Absence")));
    EXPECT_TRUE(Imprime(QStringLiteral("Horaire")));
    ASSERT_FALSE(PremierePage.isNull());
    // The whole first page is compared, so a change to the test base, the fonts or the layout
    // calls for a new reference picture as well as a change to the checks above.
    EXPECT_TRUE(test::ComparerAvecReference(PremierePage, test::DossierReferencesEssai(),
                                            QStringLiteral("page-etats-particuliers-absence")));
    // The print builds the same lines as the preview.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("absence.pdf"));
    // This run does not pass through the preview handler: Textes still holds the preview's texts,
    // so the checks below read the file instead.
    ASSERT_TRUE(fiche.ImprimerVersPdf(chemin));
    const QString texte = test::TexteDuPdf(chemin);
    EXPECT_TRUE(texte.contains(QStringLiteral("Durand"), Qt::CaseInsensitive)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Anglais"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("Martin"), Qt::CaseInsensitive)) << texte.toStdString();
}

TEST_F(FicheImpEtatsParticuliersEssai, TypeSansMemoEnSeptiemeColonne)
{
    auto& fiche = Ouvrir();
    test::CocherCase(*fiche.RBEtats[size_t(E::ChangementHoraire)], true);
    // Ticked after the kind is chosen, because the box belongs to the kind shown. Ticked before,
    // it would be kept with the absence and this kind would print no type.
    test::CocherCase(*fiche.CBType, true);
    const auto colonnes = ColonnesEtatsParticuliers(fiche.Reglages().Courant());
    // The size is asserted before index 6 is read, which is the seventh and last column.
    ASSERT_EQ(colonnes.size(), 7u);
    EXPECT_EQ(colonnes[6], TypeColonneEtat::TypeCours);
    Apercu();
    EXPECT_TRUE(Imprime(QStringLiteral("Type")));
    EXPECT_FALSE(Imprime(QStringLiteral("Mémo")));
    EXPECT_TRUE(ImprimeDebut(QStringLiteral("Martin")));
    EXPECT_TRUE(Imprime(QStringLiteral("Changement d'horaire")));
}

TEST_F(FicheImpEtatsParticuliersEssai, RienDeChoisiRienAImprimer)
{
    // Neither the failed course nor the one still to be placed is considered, so two chosen
    // courses leave Cours() empty and no teacher to list.
    M.Choisis = {F.CoursEchec, F.CoursAPoser};
    auto& fiche = Ouvrir();
    EXPECT_TRUE(fiche.Cours().empty());
    EXPECT_EQ(fiche.ListeProf->NombreVisibles(), 0);
    // Called apart from Apercu() so that EXPECT_THROW surrounds the click alone. The exception
    // comes before the handler is reached, hence the count still at 0, and the row table is freed
    // even on that way out.
    Ecouter();
    EXPECT_THROW(fiche.QRVCLImprimante1ClickButton(1), EExceptionImpressionAucuneDonnee);
    EXPECT_EQ(Apercus, 0);
    EXPECT_EQ(fiche.Table(), nullptr);
    EXPECT_TRUE(fiche.isVisible()) << "nothing printed: the dialog stays open";
}

TEST_F(FicheImpEtatsParticuliersEssai, ParPageEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("etats.pdf"));
    auto& fiche = Ouvrir();
    test::CocherCase(*fiche.RBEtats[size_t(E::SeanceRattrapage)], true);
    // As with the other options, ticked once the kind is chosen, so that it is the make-up lesson
    // that prints one course a page.
    test::CocherCase(*fiche.CBUnCoursParPage, true);
    ASSERT_TRUE(fiche.ImprimerVersPdf(chemin));
    const QString texte = test::TexteDuPdf(chemin);
    // Both teachers are expected here: unlike the absence, this kind has no ticked list to leave
    // one out. The file's full text is added to a failure message to show what was printed.
    for (const QString& attendu : {QStringLiteral("Séance de rattrapage"), QStringLiteral("Matière :"),
                                   QStringLiteral("Anglais"), QStringLiteral("Martin"), QStringLiteral("Durand")})
        EXPECT_TRUE(texte.contains(attendu, Qt::CaseInsensitive)) << attendu.toStdString() << "\n" << texte.toStdString();
}

} // namespace

} // namespace orv
