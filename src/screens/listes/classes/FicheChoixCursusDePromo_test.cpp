// The dialog of the cursus of promotions, offscreen, over a spy of the resource-cursus service:
// what each promotion is sent on validation, cancellation, consultation, the remembered width
// and the promotions whose cursus the service refused.

#include "screens/listes/classes/FicheChoixCursusDePromo.h"

#include "business/testing/BaseEssaiCursus.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesCursus.h"
#include "controls/testing/BullesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Exception.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/listes/classes/AffichageChoixCursusDePromo.h"
#include "screens/listes/classes/InfoColonneOVChoixCursusDePromo.h"
#include "screens/listes/classes/MondeChoixCursusDePromo.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

using test::TBaseEssaiVide;

// One recorded call to the service. The defaulted equality lets a test compare the whole sequence
// of calls, order included, in one expectation.
struct TEnvoiCursusEssai
{
    uint32_t Promo = 0;
    uint32_t Calendrier = 0;
    TTableauNumeros Cursus;
    bool operator==(const TEnvoiCursusEssai&) const = default;
};

// Stands in for the resource-cursus service. It records the per-period assignments, which the
// dialog uses on validation, and answers the other two methods with an empty result.
class TServiceRessourceCursusEspion : public TObjetInterfacable, public virtual IServiceRessourceCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceRessourceCursus)
    IPtr<IResultat> AffecterLesCursusDeLaRessource(uint32_t, uint32_t, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t, TypeOptionOperationTableau) override { return {}; }
    void AffecterLesNumerosCursusParPeriode(uint32_t ARessource, uint32_t ACalendrier,
                                            const TTableauNumeros& ACursus) override
    {
        // The refusal is thrown before the recording, so Envois holds accepted calls and nothing
        // else. The exception's text is what the dialog must show in its alert.
        if (Refusees.count(ARessource) != 0)
            throw Exception(QStringLiteral("droit insuffisant"));
        Envois.push_back({ARessource, ACalendrier, ACursus});
    }
    std::vector<TEnvoiCursusEssai> Envois;
    std::set<uint32_t> Refusees;
};

// Scripted world of the dialog. Tests set Consultation, Largeur and Choisi beforehand, then read
// Choix, Alertes, Largeur and the service's calls. It keeps a reference to the context, which must
// outlive it.
class TMondeChoixCursusDePromoEssai : public IMondeChoixCursusDePromo
{
public:
    explicit TMondeChoixCursusDePromoEssai(const TContexteCursus& AContexte) : FContexte(AContexte) {}
    const TContexteCursus& Cursus() override { return FContexte; }
    bool ModeConsultation() override { return Consultation; }
    int32_t LargeurFenetre() override { return Largeur; }
    // Writes the field that LargeurFenetre reads, so a width saved on closing is the one the next
    // dialog of the same test opens with.
    void DefinirLargeurFenetre(int32_t ALargeur) override { Largeur = ALargeur; }
    IPtr<IServiceRessourceCursus> ServiceRessourceCursus() override { return Service; }
    bool ChoisirUnCursus(uint32_t& ACursus) override
    {
        // Counting the openings lets a test prove that no pick list was asked for. The choice is
        // accepted each time, with the number placed in Choisi.
        ++Choix;
        ACursus = Choisi;
        return true;
    }
    QString NomPromotion(uint32_t ANumero) override { return QStringLiteral("P%1").arg(ANumero); }
    void Alerte(const QString& AMessage) override { Alertes << AMessage; }

    const TContexteCursus& FContexte;
    IPtr<TServiceRessourceCursusEspion> Service = CreerPartage<TServiceRessourceCursusEspion>();
    bool Consultation = false;
    int32_t Largeur = 0;
    uint32_t Choisi = 0;
    int Choix = 0;
    QStringList Alertes;
};

class FicheChoixCursusDePromoEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstTouteLAnnee", "Toute l'année"},
                                         {"SupConstCursus1", "Cursus"},
                                         {"SupConstPériode2", "Période"},
                                         {"SupConstPériode_14", "Période 1"},
                                         {"SupCalenPeriode2", "Période 2"},
                                         {"SupCalenPeriode3", "Période 3"},
                                         {"SupConstValider", "Valider"},
                                         {"SupConstAnnuler", "Annuler"},
                                         {"EcrChoixCursusDePromoRefus", "Refusé :"}}));
        Promo2 = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1 Maths"));
        // The calendar below gives the dialog four lines: the year, then periods 1 to 3. Period p
        // is therefore on line p + 1, and the two empty periods have no line but are still sent as
        // zeros.
        Licence = F.Cursus(QStringLiteral("LIC"));
        // Three periods with weeks, two without.
        Trimestres = F.Calendrier({TBaseEssaiVide::Semaines(1, 52), TBaseEssaiVide::Semaines(1, 26),
                                   TBaseEssaiVide::Semaines(27, 52), TypeDomaine(), TypeDomaine()});
    }
    // The six numbers expected when a cursus is set on the year alone: slot 0 is the year, slots 1
    // to 5 are the periods. Six(0) stands for no cursus at all.
    TTableauNumeros Six(uint32_t AAnnee) { return {AAnnee, 0, 0, 0, 0, 0}; }
    // The cursus cell of a line (from 1) double-clicked, as a user edits it.
    static void EditerCursus(TFicheChoixCursusDePromo& AFiche, uint32_t ALigne)
    {
        TSXSkinListe& liste = *AFiche.LstChoixCursus();
        // The grid column is the column's place among those shown, from 1.
        const int32_t place = liste.Liste()->PositionAfficheeColonne(liste.NumeroColonneParNom(QString::fromLatin1(NomColCursus)));
        test::DoubleCliquerCellule(liste, place - 1, ALigne);
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiCursus F;
    test::TParametresUtilisateurEssai P;
    // Declaration order matters here: the context refers to the base and the parameters declared
    // above it, and the world refers to the context.
    TContexteCursus C{*F.Base, P, {}};
    TMondeChoixCursusDePromoEssai Monde{C};
    uint32_t Promo2 = 0, Licence = 0, Trimestres = 0;
};

TEST_F(FicheChoixCursusDePromoEssai, ChaquePromotionRecoitUnCursusParPeriode)
{
    struct Cas
    {
        const char* Nom;
        uint32_t LigneEditee; // 0: none
        uint32_t Annee;
    };
    for (const Cas& c : {Cas{"aucun cursus", 0, 0}, Cas{"cursus choisi sur l'année", 1, Licence}}) {
        SCOPED_TRACE(c.Nom);
        // The world is shared by both cases, so the calls recorded by the first must go before the
        // second is checked.
        Monde.Service->Envois.clear();
        Monde.Choisi = Licence;
        TFicheChoixCursusDePromo fiche(nullptr, Monde);
        fiche.DefinirPromotions({F.Promo}, Trimestres);
        fiche.show();
        // The year and the three periods that have weeks make four lines, and the header brings
        // the grid to five rows.
        ASSERT_EQ(fiche.TableAffichage().NombreLignes(), 4u);
        ASSERT_EQ(fiche.LstChoixCursus()->RowCount(), 5);
        if (c.LigneEditee != 0)
            EditerCursus(fiche, c.LigneEditee);
        test::CliquerBouton(*fiche.BtnValider());
        EXPECT_FALSE(fiche.isVisible());
        // Exactly one call is expected even without a cursus: six zeros are sent, rather than
        // nothing. With the year edited, the number is in slot 0 and the periods stay at 0.
        EXPECT_EQ(Monde.Service->Envois, (std::vector<TEnvoiCursusEssai>{{F.Promo, Trimestres, Six(c.Annee)}}));
        EXPECT_TRUE(Monde.Alertes.isEmpty());
    }
}

TEST_F(FicheChoixCursusDePromoEssai, UnCursusSurUnePeriodeVideLAnnee)
{
    // Gives the first promotion a cursus on the year and leaves the second without one, so the
    // promotions start from different states.
    F.Suivre(F.Promo, Licence, 0, {}, Trimestres);
    Monde.Choisi = Licence;
    TFicheChoixCursusDePromo fiche(nullptr, Monde);
    fiche.DefinirPromotions({F.Promo, Promo2}, Trimestres);
    fiche.show();
    EditerCursus(fiche, 3); // period 2
    EXPECT_EQ(fiche.HintCellule(QString::fromLatin1(NomColCursus), 3),
              TStrCursus(C).StrNomCursusSelonConfig(Licence, TypeGenreAffichage::GA_Liste));
    test::CliquerBouton(*fiche.BtnValider());
    const TTableauNumeros attendu{0, 0, Licence, 0, 0, 0};
    EXPECT_EQ(Monde.Service->Envois, (std::vector<TEnvoiCursusEssai>{{F.Promo, Trimestres, attendu},
                                                                      {Promo2, Trimestres, attendu}}));
}

// The pointer over a cell too narrow for its text shows that cell's text, read from the column
// under the pointer and its own line.
TEST_F(FicheChoixCursusDePromoEssai, LeTexteDUneCelluleTropEtroiteEstDansSaBulle)
{
    // Long enough to exceed the cursus column, whose measured text is capped at 300 pixels. The
    // test needs a truncated cell to get a hint.
    const uint32_t longCursus = F.Cursus(QStringLiteral("Licence professionnelle des métiers de l'animation sociale et socio-éducative"));
    Monde.Choisi = longCursus;
    TFicheChoixCursusDePromo fiche(nullptr, Monde);
    fiche.DefinirPromotions({F.Promo}, Trimestres);
    fiche.resize(300, fiche.height());
    fiche.show();
    EditerCursus(fiche, 3); // period 2
    TSXSkinListe& liste = *fiche.LstChoixCursus();
    // Returns the hint shown over a cell, taking the column by its stored name so that the test
    // does not depend on the column's position.
    const auto bulle = [&](const char* AColonne, uint32_t ALigne) {
        const int32_t place = liste.Liste()->PositionAfficheeColonne(liste.NumeroColonneParNom(QString::fromLatin1(AColonne)));
        return test::BulleDeCellule(liste, place - 1, ALigne);
    };
    const QString nom = TStrCursus(C).StrNomCursusSelonConfig(longCursus, TypeGenreAffichage::GA_Liste);
    // Checks the premise before the result: were the name to fit with some font, the hint would
    // rightly be absent and the expectations below would prove nothing.
    ASSERT_GT(liste.Liste()->fontMetrics().horizontalAdvance(nom),
              liste.Liste()->ColWidths(liste.Liste()->PositionAfficheeColonne(liste.NumeroColonneParNom(QString::fromLatin1(NomColCursus))) - 1))
        << "the fixture's name must not fit";
    EXPECT_EQ(bulle(NomColCursus, 3), nom);
    EXPECT_EQ(bulle(NomColPeriode, 3), QString()) << "the period's name fits: no hint";
    EXPECT_EQ(bulle(NomColCursus, 2), QString()) << "the line above has no cursus";
}

TEST_F(FicheChoixCursusDePromoEssai, AnnulerNeChangeRienMaisRetientLaLargeur)
{
    TFicheChoixCursusDePromo fiche(nullptr, Monde);
    fiche.DefinirPromotions({F.Promo}, Trimestres);
    fiche.show();
    EditerCursus(fiche, 1);
    // Read before the click, to be compared with the width that closing hands to the world.
    const int largeur = fiche.Client()->width();
    ASSERT_GT(largeur, 0);
    test::CliquerBouton(*fiche.BtnAnnuler());
    EXPECT_FALSE(fiche.isVisible());
    // The edit made above stays in the dialog's table: cancelling closes the form without calling
    // the service.
    EXPECT_TRUE(Monde.Service->Envois.empty());
    EXPECT_EQ(Monde.Largeur, largeur);
}

TEST_F(FicheChoixCursusDePromoEssai, AvecUneLargeurRetenueLeCursusPrendLeReste)
{
    Monde.Largeur = 520;
    TFicheChoixCursusDePromo fiche(nullptr, Monde);
    fiche.DefinirPromotions({F.Promo}, Trimestres);
    fiche.show();
    // Lets pending resize events reach the form, so that the widths read below are the settled
    // ones.
    QApplication::processEvents();
    TSXSkinListe* l = fiche.LstChoixCursus();
    const int32_t periode = l->LargeurColonne(l->NumeroColonneParNom(QString::fromLatin1(NomColPeriode)));
    const int32_t cursus = l->LargeurColonne(l->NumeroColonneParNom(QString::fromLatin1(NomColCursus)));
    EXPECT_EQ(fiche.Client()->width(), 520);
    // The 10 is the margin added to the measured text. If the period text measures 90, the column
    // is 100 wide and the cursus column takes the other 420 of the 520.
    EXPECT_EQ(periode, fiche.LargeurColonneChoixCursus(QString::fromLatin1(NomColPeriode)) + 10);
    EXPECT_EQ(periode + cursus, 520);
    // The height is fixed, the width is not.
    EXPECT_EQ(fiche.minimumHeight(), fiche.maximumHeight());
    EXPECT_EQ(fiche.minimumWidth(), 200);
}

TEST_F(FicheChoixCursusDePromoEssai, EnConsultationRienNestModifiableEtLaLectureEstEnvoyee)
{
    // The promotion already follows a cursus on the year, so the test can tell values read from
    // the base from an empty list.
    F.Suivre(F.Promo, Licence, 0, {}, Trimestres);
    Monde.Consultation = true;
    TFicheChoixCursusDePromo fiche(nullptr, Monde);
    fiche.DefinirPromotions({F.Promo}, Trimestres);
    fiche.show();
    TSXSkinListe* l = fiche.LstChoixCursus();
    EXPECT_FALSE(l->Liste()->Colonne(l->NumeroColonneParNom(QString::fromLatin1(NomColCursus)))->Editable);
    // Both locks are checked: the column's own flag above, and here the modification bit of the
    // grid's options.
    EXPECT_EQ(l->Liste()->OzMOptions() & AvecModification, 0u);
    EditerCursus(fiche, 2);
    EXPECT_EQ(Monde.Choix, 0) << "no pick list in consultation";
    test::CliquerBouton(*fiche.BtnValider());
    // Validation does not look at the consultation mode. It sends what the table loaded, which is
    // the existing cursus on the year and 0 for the five periods.
    EXPECT_EQ(Monde.Service->Envois, (std::vector<TEnvoiCursusEssai>{{F.Promo, Trimestres, Six(Licence)}}));
}

TEST_F(FicheChoixCursusDePromoEssai, LesPromotionsRefuseesSontNommeesLesAutresGardentLEnvoi)
{
    // The refused promotion comes first in the list, which proves that the loop goes on to the
    // second after a failure.
    Monde.Service->Refusees = {F.Promo};
    TFicheChoixCursusDePromo fiche(nullptr, Monde);
    fiche.DefinirPromotions({F.Promo, Promo2}, Trimestres);
    fiche.show();
    test::CliquerBouton(*fiche.BtnValider());
    EXPECT_EQ(Monde.Service->Envois, (std::vector<TEnvoiCursusEssai>{{Promo2, Trimestres, Six(0)}}));
    ASSERT_EQ(Monde.Alertes.size(), 1);
    // The line joins the world's name for the promotion, a separator and the text of the exception
    // thrown by the spy.
    EXPECT_TRUE(Monde.Alertes[0].contains(QStringLiteral("P%1 : droit insuffisant").arg(F.Promo)))
        << Monde.Alertes[0].toStdString();
    EXPECT_FALSE(Monde.Alertes[0].contains(QStringLiteral("P%1").arg(Promo2)));
}

TEST_F(FicheChoixCursusDePromoEssai, LaFonctionModaleRepondSelonLeBouton)
{
    for (const bool valider : {true, false}) {
        SCOPED_TRACE(valider ? "valider" : "annuler");
        // Context object of the timer: if the iteration ends before the timer fires, its
        // destruction cancels the callback, which cannot then click in the next iteration's
        // dialog.
        QObject garde;
        // The modal call below blocks until the dialog closes, so the click has to be scheduled
        // beforehand and run from the dialog's own event loop.
        QTimer::singleShot(20, &garde, [valider] {
            // The dialog is a local variable of the function under test, so the test has no
            // pointer to it and must find it among the visible top-level windows.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheChoixCursusDePromo*>(w); f && f->isVisible()) {
                    if (valider)
                        test::CliquerBouton(*f->BtnValider());
                    else
                        test::CliquerBouton(*f->BtnAnnuler());
                }
        });
        // Validation answers true here because the spy accepts the promotion. A refusal of the
        // only promotion would make the same button answer false.
        EXPECT_EQ(ChoisirCursusDePromo(Monde, F.Promo, Trimestres), valider);
    }
}

// What a planner reads: the year's cursus common to both promotions in black, a period where
// they differ in grey, the periods without weeks left out.
TEST_F(FicheChoixCursusDePromoEssai, ImageDeReference)
{
    // A second cursus, given below to the first promotion alone on period 2, creates the line
    // where the two promotions differ.
    const uint32_t master = F.Cursus(QStringLiteral("MAS"));
    F.Suivre(F.Promo, Licence, 0, {}, Trimestres);
    F.Suivre(Promo2, Licence, 0, {}, Trimestres);
    F.Suivre(F.Promo, master, 2, {}, Trimestres);
    TFicheChoixCursusDePromo fiche(nullptr, Monde);
    fiche.DefinirPromotions({F.Promo, Promo2}, Trimestres);
    fiche.show();
    // Pending layout and resize events must be handled before the form is grabbed, or the image
    // could show unsettled widths.
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("choix_cursus_de_promo")));
}

} // namespace
} // namespace orv
