// The pages of the school year in the program, on a copy of the reference base with the guest
// connected: the settings window opens on the holidays page, which the guest (who administers
// nothing) sees without editing; through the program's world with the profile's administration
// granted to the pages alone, a day painted on the month grid becomes a holiday and a week ticked
// in the lock editor is locked, and an hour label typed on the labels page is written when the
// page is left; the base opened again reads them back.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/temps/MondesParametresTempsProgramme.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "data/acces/ServicesOV.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "domain/matieres/JourFerie.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/parametres/LibelleHeure.h"
#include "screens/parametres/fenetre/FicheParametresPrincipaleNouvelle.h"
#include "screens/parametres/temps/FicheParametreEtablissementFeries.h"
#include "screens/parametres/temps/FicheParametreEtablissementHoraires.h"
#include "screens/parametres/temps/FicheParametreEtablissementVerrouPeriode.h"
#include "screens/parametres/temps/GrilleJoursFeries.h"
#include "screens/parametres/temps/MondeParametresTemps.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The program's world with the profile's administration granted and the boxes noted: what the
// pages write goes through the program's own services and base.
class TMondeTempsAdministre final : public IMondeParametresTemps
{
public:
    // Delegates to the program's own world, built on the base the test also reads directly, so a
    // page's writes can be checked against ABase without going through the page. Most calls pass
    // straight to F; the overrides that answer for themselves are those that would stop for a
    // user, and the administration right.
    explicit TMondeTempsAdministre(TBaseXiOV& ABase) : F(CreerMondeParametresTempsProgramme(ABase, nullptr, {})) {}
    TBaseXiOV& Base() override { return F->Base(); }
    TypeAcces Acces() override { return F->Acces(); }
    void Bip() override {}
    // Noted instead of shown, since nobody is there to close a box. The second argument is
    // dropped. The test ends by expecting Messages to be empty, so a page that shows a message
    // makes it fail with that text.
    void Message(const QString& A, const QString&) override { Messages << A; }
    // Answers false and leaves both output arguments as the caller set them, as when a typed entry
    // is abandoned.
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t, int32_t, int32_t, bool, TypeToucheDeValidation&, QString&) override
    {
        return false;
    }
    void RafraichirAffichageCourant(bool A) override { F->RafraichirAffichageCourant(A); }
    bool CumulListe(TypeGenreFamilles G) override { return F->CumulListe(G); }
    void DefinirCumulListe(TypeGenreFamilles G, bool C) override { F->DefinirCumulListe(G, C); }
    uint32_t FamilleCumulListe(TypeGenreFamilles G) override { return F->FamilleCumulListe(G); }
    void DefinirFamilleCumulListe(TypeGenreFamilles G, uint32_t I) override { F->DefinirFamilleCumulListe(G, I); }
    uint32_t RangFamilleListe(TypeGenreFamilles G) override { return F->RangFamilleListe(G); }
    // Answers true whatever the connected profile is. The guest's session itself is unchanged, and
    // Acces() still gives the program's answer.
    bool AdministrateurProfil() const override { return true; }
    bool SemainesCalendaires() const override { return F->SemainesCalendaires(); }
    const TParametresTemps* ParametresTemps() const override { return F->ParametresTemps(); }
    IPtr<IServiceParametresTemps> ServiceParametresTemps() override { return F->ServiceParametresTemps(); }
    std::vector<TypeJourFerie> JoursFeries() const override { return F->JoursFeries(); }
    IPtr<IServiceJourFerie> ServiceJourFerie() override { return F->ServiceJourFerie(); }
    const TParametresLibelleHeure* LibellesHeure() const override { return F->LibellesHeure(); }
    IPtr<IServiceLibelleHeure> ServiceLibelleHeure() override { return F->ServiceLibelleHeure(); }
    uint32_t NombreDemandesReservation() const override { return F->NombreDemandesReservation(); }
    bool AffectationsElevesHorsDates(TDateTime A, TDateTime B) const override { return F->AffectationsElevesHorsDates(A, B); }
    QString TexteSemaineAvecDates(uint32_t A) const override { return F->TexteSemaineAvecDates(A); }
    TDateTime Aujourdhui() const override { return F->Aujourdhui(); }
    void ActualiserPanneauSemaines(bool A) override { F->ActualiserPanneauSemaines(A); }
    void CloturerSemainesEcouleesEtReprogrammer() override { F->CloturerSemainesEcouleesEtReprogrammer(); }
    void ArreterClotureAutomatique() override { F->ArreterClotureAutomatique(); }
    // The question joins Messages and the answer is no, so an unexpected confirmation both
    // declines the action and makes the test fail.
    bool Confirmer(const QString& A) override
    {
        Messages << A;
        return false;
    }
    QString Traduire(QStringView A) const override { return F->Traduire(A); }

    QStringList Messages;

private:
    Possede<IMondeParametresTemps> F;
};

// Looks for the settings window among the application's top-level widgets, passing over hidden
// ones. A null answer means it is not on show yet, and the timer that calls this simply tries
// again at its next tick.
TFicheParametresPrincipaleNouvelle* FenetreParametresTempsOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheParametresPrincipaleNouvelle*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Builds a domain holding just that week and intersects it with ADomaine; the week is present when
// the intersection is not empty.
bool ContientSemaine(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    return !(ADomaine & semaine).EstVide();
}

// Tells whether a holiday stored in the base covers the day. Both ends count: a holiday from day
// 100 to day 102 covers 100, 101 and 102. An index entry whose article cannot be read is passed
// over.
bool EstFerie(TBaseXiOV& ABase, int64_t AJour)
{
    for (uint32_t n : ABase.XiJourFerie()->FIndexParDateDebut->NumerosArticles()) {
        TypeJourFerie f;
        if (ABase.XiJourFerie()->TryGet(n, f) && JourDeDate(f.DateDebut) <= AJour && JourDeDate(f.DateFin) >= AJour)
            return true;
    }
    return false;
}

// Runs the program twice on the same copy of the base: the first run writes through the pages, the
// second reads without building any page. The locals declared outside the two lambdas carry the
// chosen day, week and label from one run to the other.
TEST(ParametresTempsBaseOuverte, FerieSemaineVerrouilleeEtHoraireRestentDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // The grid starts as enabled and the page as unseen, so that a window or page that is not
    // found fails the expectations instead of passing them by default.
    bool pageVue = false, grillePourLInvite = true;
    // Zero means that no suitable day was found; the week uses the same convention. Both are
    // asserted non-zero before the second run relies on them.
    int64_t jour = 0;
    uint32_t semaine = 0;
    bool ferieEcrit = false, semaineEcrite = false;
    QString libelle, libelleEcrit;
    QStringList messages;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // The guest sees the holidays page in the window, read-only.
        QTimer minuterie;
        minuterie.setInterval(20);
        // Polls every 20 ms until the window is visible, looks at the holidays page, then closes
        // the window by its button. The timer is started before the opening call so that this can
        // happen while the window is up.
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            TFicheParametresPrincipaleNouvelle* f = FenetreParametresTempsOuverte();
            if (!f)
                return;
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            for (QWidget* w : f->findChildren<QWidget*>())
                if (auto* page = dynamic_cast<TFicheParametreEtablissementFeries*>(w)) {
                    pageVue = page->isVisible();
                    grillePourLInvite = page->GrilleJoursFeries()->isEnabled();
                }
            // Stopped before the click, so that a later tick does not inspect or close the window
            // again.
            minuterie.stop();
            test::CliquerBouton(*f->BtnFermer1());
        });
        minuterie.start();
        OuvrirFenetreParametres(QStringLiteral("GEN"), QStringLiteral("FERIES"));

        // Declared ahead of the pages, which use it by reference, so it outlives each of the
        // blocks below.
        TMondeTempsAdministre monde(ABase);
        QWidget fenetre;
        fenetre.resize(800, 560);
        {
            const Possede<TFicheParametreEtablissementFeries> page(
                TImplFrameAffichage::Construire<TFicheParametreEtablissementFeries>(&fenetre, monde));
            page->resize(780, 520);
            page->show();
            fenetre.show();
            QApplication::processEvents();
            // The tab index must match the month given to JourCellule below, otherwise the cell
            // clicked would stand for another day than the one looked up.
            test::CliquerOnglet(*page->TabSetMois(), 2);
            TGrilleJoursFeries& grille = *page->GrilleJoursFeries();
            // The first day of the year shown in that month that is not a holiday yet.
            for (int r = 0; r < TCalendrierFeries::Lignes && jour == 0; ++r)
                for (int c = 0; c < 5 && jour == 0; ++c) {
                    const int64_t j = grille.Calendrier().JourCellule(2, c, r);
                    // A day outside the year or already a holiday is skipped: on the latter,
                    // finding a holiday afterwards would prove nothing about the click. Setting
                    // jour ends both loops, so a single cell is clicked.
                    if (grille.Calendrier().DansAnnee(j) && !grille.Feriee(c, r)) {
                        jour = j;
                        const QPointF centre = grille.RectCellule(c, r).center();
                        QMouseEvent appui(QEvent::MouseButtonPress, centre, grille.mapToGlobal(centre), Qt::LeftButton,
                                          Qt::LeftButton, {});
                        QApplication::sendEvent(&grille, &appui);
                        // The release names the left button as the cause but lists no button as
                        // still held, as Qt does for a real click.
                        QMouseEvent relache(QEvent::MouseButtonRelease, centre, grille.mapToGlobal(centre), Qt::LeftButton,
                                            Qt::NoButton, {});
                        QApplication::sendEvent(&grille, &relache);
                    }
                }
            // Asked of the base and not of the grid, so a day merely painted on screen does not
            // count.
            ferieEcrit = jour != 0 && EstFerie(ABase, jour);
        }
        {
            const Possede<TFicheParametreEtablissementVerrouPeriode> page(
                TImplFrameAffichage::Construire<TFicheParametreEtablissementVerrouPeriode>(&fenetre, monde));
            page->show();
            QApplication::processEvents();
            TSXSkinCustomDomaine& editeur = *page->CtrlDomaineVerrouillage();
            // A copy taken before the click, used to choose a week that is still unlocked. The
            // search goes down from 52 to 40: with 52 and 51 locked it takes 50, and with all of
            // them locked semaine stays 0.
            const TypeDomaine verrou = ABase.ParametresTemps()->DomaineVerrouillage();
            for (uint32_t s = 52; s >= 40 && semaine == 0; --s)
                if (!ContientSemaine(verrou, s))
                    semaine = s;
            // The week clicked in the weeks' row.
            test::TirerSurLesSemaines(editeur, int32_t(semaine), int32_t(semaine));
            semaineEcrite = ContientSemaine(ABase.ParametresTemps()->DomaineVerrouillage(), semaine);
        }
        {
            // The second place's start moved 5 minutes, alone.
            const Possede<TFicheParametreEtablissementHoraires> page(
                TImplFrameAffichage::Construire<TFicheParametreEtablissementHoraires>(&fenetre, monde));
            // On show in the window, for the click to reach its box.
            page->show();
            QApplication::processEvents();
            // With fewer than two places libelle stays empty, which the assertion after the run
            // reports.
            if (page->NombrePlages() >= 2) {
                const QString avant = ABase.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, 1);
                // Places count from 0, so 1 is the second. Text that is not an hour counts as 0
                // minutes. For a start at 8 h 55, minutes is 535; adding 5 gives 540, hence hour 9
                // and minute 0.
                const int32_t minutes = TexteHeureEnMinutes(avant) == MinutesTexteHeureInvalide ? 0 : TexteHeureEnMinutes(avant);
                libelle = HeureMinutesEnTexteAvecRemplissage((minutes + 5) / 60, (minutes + 5) % 60, QLatin1Char('0'), true);
                test::CocherCase(*page->CheckRepartir(), true);
                // The start's label (the page names each label's place in its "etiquette" property)
                // double-clicked, the new hour typed in its editor.
                QLabel* debut = nullptr;
                for (QLabel* l : page->findChildren<QLabel*>())
                    if (l->property("etiquette").isValid() && l->property("etiquette").toInt() == 1)
                        debut = l;
                // Inside the lambda a failed assertion leaves the lambda, not the test: the checks
                // after the run still execute, with libelleEcrit empty.
                ASSERT_NE(debut, nullptr) << "the second place's start has no label";
                ASSERT_TRUE(debut->isVisible()) << test::NomEtCache(*debut);
                // The typing is prepared before the double-click that opens the editor. The wait
                // lasts at most 5 seconds and its result is ignored, since an entry that did not
                // finish shows up as a label different from the one expected.
                test::TSaisiesAuClavier saisies;
                saisies.Taper(libelle);
                QTest::mouseDClick(debut, Qt::LeftButton, {}, debut->rect().center());
                (void)QTest::qWaitFor([&saisies] { return saisies.Fini(); }, 5000);
            }
        }
        // Read after the block has destroyed the page, because the label is written when the page
        // is left.
        libelleEcrit = ABase.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, 1);
        messages = monde.Messages;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(pageVue);
    EXPECT_FALSE(grillePourLInvite);
    ASSERT_NE(jour, 0);
    ASSERT_NE(semaine, 0u);
    EXPECT_TRUE(ferieEcrit);
    EXPECT_TRUE(semaineEcrite);
    ASSERT_FALSE(libelle.isEmpty());
    EXPECT_EQ(libelleEcrit, libelle);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();

    // The base opened again reads them back.
    bool ferieRelu = false, semaineRelue = false;
    QString libelleRelu;
    // The expected values come from the first run, and ABase is the newly opened base, so a change
    // that lived just in the first session's memory would be missed here.
    const int32_t code2 = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ferieRelu = EstFerie(ABase, jour);
        semaineRelue = ContientSemaine(ABase.ParametresTemps()->DomaineVerrouillage(), semaine);
        libelleRelu = ABase.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, 1);
    });
    EXPECT_EQ(code2, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ferieRelu);
    EXPECT_TRUE(semaineRelue);
    EXPECT_EQ(libelleRelu, libelle);
}

} // namespace
