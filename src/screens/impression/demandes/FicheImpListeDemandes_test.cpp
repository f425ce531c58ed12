// The booking-request prints over the small request base of the queries: the cancelled request
// processed by "le demandeur" with its date and the pending one without, colour marks left out
// in black and white, the printed sort column ordering the print, the follow-up printing only the
// connected user's own requests whatever the data choice, the counts and the "nothing to print"
// answer; the follow-up's columns printed as request columns; the texts written one after the
// other stopping at the cell's edge.

#include "screens/impression/demandes/FicheImpListeDemandes.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/SkinEssai.h"
#include "domain/referentiel/Site.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "screens/demandes/lignes/TextesListeDemandesEssai.h"
#include "screens/impression/demandes/ImprimableDemandeReservation.h"
#include "screens/impression/demandes/Module.h"
#include "screens/impression/demandes/MondeImpressionDemandes.h"
#include "timetable/testing/RequetesDemandesReservationEssai.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <variant>

namespace orv {

namespace {

using ColDR = TypeColonneDemandeReservation;
using ColSD = TypeColonneSuiviDeDemandes;
using E = TypeEtatDemandeReservation;
using TD = TypeChoixDonneesImp;

// Demande gives both dates to a request unless told another request date, and the answer date goes
// even to pending ones. A pending request printed without it therefore shows that the print left
// it out, not that the base lacked it.
const TDateTime KDemande = EncodeDate(2026, 9, 7);
const TDateTime KReponse = EncodeDate(2026, 9, 14);

// Who processed a request as the program says it, a typology, a subject and a site with colours.
class TTextesEssai : public test::TTextesListeDemandesEssai
{
public:
    // Any state other than cancelled answers "Dupuis", pending included, so the processor column
    // is filled on every row.
    QString TraiteePar(const TypeDemandeReservation& ADemande) override
    {
        return ADemande.EtatDemande == E::tdrDemandeAnnulee ? QStringLiteral("le demandeur") : QStringLiteral("Dupuis");
    }
    // The three colours differ from one another and from the two that the preview hook ignores, so
    // each mark drawn with them is counted.
    TypeNomEtCouleur Typologie(uint32_t) override { return {QStringLiteral("TP"), 0x0000FF}; }
    TypeNomEtCouleur Matiere(uint32_t) override { return {QStringLiteral("Maths"), 0x00FF00}; }
    TypeNomEtCouleur Site(uint32_t) override { return {QStringLiteral("Nord"), 0xFF0000}; }
};

// Answers the print from a small request base. Tests change the public fields (states, sort
// columns, selection) before opening a dialog or starting a preview, and the overrides return
// their values at the time of the call.
class TMondeImpressionDemandesEssai : public test::TServicesImpressionListeEssai<IMondeImpressionDemandes>
{
public:
    TMondeImpressionDemandesEssai()
    {
        // All the states used by these tests are displayed, so a request missing from a print is
        // missing for another reason than its state.
        for (E etat : {E::tdrDemandeAttente, E::tdrDemandeAnnulee, E::tdrDemandeValidee, E::tdrDemandeRefusee})
            Etats.Inclure(etat);
        Autre = T.CopieUtilisateur(QStringLiteral("Autre"), 98);
        TypeSite site;
        T.C.R.Sites.InitialiserArticle(site);
        site.Nom = TypeChaineCourte<30>(QStringLiteral("Nord"));
        Site = T.C.R.Sites.CreerCS(site);
    }
    // A request of that requester (the connected user's by default), extracted unless told.
    uint32_t Demande(E AEtat, const QString& ANom, TDateTime ADate, uint32_t ADemandeur = 0, bool AExtrait = true)
    {
        // The fixture creates the request on a course of its own; the record is then read back,
        // completed and written again. The name goes to the text provider under the request's
        // number, so what prints as the requester is independent of ADemandeur, which decides
        // whose request it is.
        const uint32_t n = T.Demande(T.Cours(test::Semaines(1, 2)), test::Semaines(1, 2), AEtat);
        TypeDemandeReservation d = T.Demandes.Get(n);
        d.DateDemande = ADate;
        d.DateReponse = KReponse;
        d.EstExtrait = AExtrait;
        d.NumeroSite = Site;
        // 0 keeps the requester set by the fixture.
        if (ADemandeur != 0)
            d.NumeroDemandeur = ADemandeur;
        T.Demandes.ModifierCS(n, d);
        Textes_.Noms[n] = ANom;
        return n;
    }

    TBaseListeDemandes BaseTable() override
    {
        // The states are passed as a callback reading Etats when asked, while the other members
        // point into this object, which must outlive any table made from them.
        return {&T.Demandes, &T.Requetes, T.C.R.Copies.get(), [this] { return Etats; }};
    }
    ITextesListeDemandes& Textes() override { return Textes_; }
    TypeEnsembleEtatDemandeReservation EtatsAffiches() override { return Etats; }
    TypeAffichageDestinataireDemandeReservation AffichageDestinataire() override
    {
        return TypeAffichageDestinataireDemandeReservation::add_Toutes;
    }
    uint32_t CopieUtilisateurConnecte() override { return T.Demandeur; }
    ColDR ColonneTriImpression() override { return TriImpression; }
    std::vector<uint32_t> DemandesSelectionnees() const override { return Selection; }
    // Extracted or not, every request of the connected user is returned; sorting out the extracted
    // ones is left to DansMesDemandesExtraites.
    std::vector<uint32_t> MesDemandes() override
    {
        std::vector<uint32_t> r;
        for (uint32_t n : T.Demandes.NumerosArticles())
            if (T.Demandes.Get(n).NumeroDemandeur == T.Demandeur)
                r.push_back(n);
        return r;
    }
    bool DansMesDemandesExtraites(uint32_t ADemande) override { return T.Demandes.Get(ADemande).EstExtrait; }
    ColSD ColonneTriSuivi() override { return TriSuivi; }
    // Shares its field with the request list's selection, so one assignment serves either dialog.
    std::vector<uint32_t> SuiviSelectionne() const override { return Selection; }

    test::TDemandesEssai T;
    TTextesEssai Textes_;
    TypeEnsembleEtatDemandeReservation Etats;
    ColDR TriImpression = ColDR::ColEnseignantDR;
    ColSD TriSuivi = ColSD::ColDateSD;
    std::vector<uint32_t> Selection;
    uint32_t Autre = 0;
    uint32_t Site = 0;
};

// Only these columns of the list kind printed, in this order, each 40 mm wide.
void ColonnesImprimees(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe, const QStringList& ANoms)
{
    std::vector<std::pair<QString, uint32_t>> colonnes;
    // The widths are in tenths of a millimetre: 400 for 40 mm.
    for (const QString& nom : ANoms)
        colonnes.emplace_back(nom, 400);
    test::ColonnesImprimeesParNom(ACatalogue, AListe, colonnes);
}

// Opens a dialog over the test world and records what a preview draws. Ouvrir chooses the columns,
// builds the dialog and puts a hook in place of the preview display; Apercu sets the panel and
// presses its button, which leads to the hook. The hook makes the pages and leaves their texts and
// mark counts in the fields the tests read, so these hold the latest preview only.
struct FicheImpListeDemandesEssai : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        InitialiserModule_screens_impression_demandes();
        Reglages.Vider();
    }
    // The dialog refers to Monde and Reglages, so it goes while both are still there.
    void TearDown() override { Fiche.reset(); }

    template <class TFiche>
    TFiche& Ouvrir(const QStringList& AColonnes)
    {
        const bool suivi = std::is_same_v<TFiche, TFicheImpSuiviDeDemandeListe>;
        ColonnesImprimees(Monde.Catalogue,
                          suivi ? TypeEnumereListe::ListeImpressionSuiviDeDemandes
                                : TypeEnumereListe::ListeImpressionDemandeReservation,
                          AColonnes);
        auto fiche = FairePossede<TFiche>(Monde);
        TFiche& f = *fiche;
        // A dialog opened earlier in the same test is released here, after the new one is built.
        // Moving the owner leaves f valid, as the dialog itself stays where it is.
        Fiche = std::move(fiche);
        f.Init({QStringLiteral("DEMANDE"), suivi ? QStringLiteral("HISTORIQUE") : QStringLiteral("LISTE")}, &Reglages,
               nullptr, suivi ? QStringLiteral("ImpSuiviDeDemandesListe") : QStringLiteral("ImpDemandeReservationListe"));
        // With nothing to print the dialog is neither shown nor given the hook, so a test
        // expecting this case checks the message and does not call Apercu.
        if (!f.StrAucuneDonnee().isEmpty())
            return f;
        f.show();
        QApplication::processEvents();
        f.RapportListe()->Options().AvecDate = false;
        // Emptying the fields first lets one dialog be previewed several times, as the black and
        // white test does. The texts are copied out before the pages are released.
        f.RapportListe()->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            ARapport.GenererPages();
            Textes.clear();
            Remplissages = 0;
            Polygones = 0;
            for (int32_t i = 1; i <= ARapport.NumeroDernierePage(); ++i)
                for (const auto& op : ARapport.GetPage(i)->Operations()) {
                    if (const auto* t = std::get_if<TOpTexte>(&op))
                        Textes << t->Texte;
                    // Fills in white or in 0x00C0C0C0 are not colour marks and stay out of the
                    // count.
                    if (const auto* r = std::get_if<TOpRemplissage>(&op); r && r->Couleur != clWhite && r->Couleur != 0x00C0C0C0)
                        ++Remplissages;
                    if (std::holds_alternative<TOpPolygone>(op))
                        ++Polygones;
                }
            ARapport.LibererPages();
            return false;
        };
        return f;
    }
    // The target, the black and white setting and the data choice are all set before the button is
    // pressed, since the run starts from the click and PreparerLignes reads the choice then.
    void Apercu(TD AChoix, bool ANoirEtBlanc = false)
    {
        Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
        Fiche->QRVCLImprimante1->SetImprimerNoirEtBlanc(ANoirEtBlanc);
        Fiche->QRVCLImprimante1->SetChoixDonnees(AChoix);
        Fiche->QRVCLImprimante1ClickButton(1);
    }
    // The texts among ANoms in the order they were printed.
    QStringList Parmi(const QStringList& ANoms) const
    {
        // Walks the printed texts, not ANoms, so the result keeps print order and repeats: A, x,
        // B, A looked up with {B, A} gives A, B, A.
        QStringList r;
        for (const QString& t : Textes)
            if (ANoms.contains(t))
                r << t;
        return r;
    }

    TSXbsSkinData Skin;
    // Declared before Fiche, and so destroyed after the dialog that refers to it.
    TMondeImpressionDemandesEssai Monde;
    TProprietes Reglages;
    Possede<TFicheImpListeDemandes> Fiche;
    QStringList Textes;
    int32_t Remplissages = 0;
    int32_t Polygones = 0;
};

} // namespace

TEST(ColonneDemandeDuSuivi, ChaqueColonneDuSuiviSImprimeCommeSaColonneDeDemande)
{
    // The pairs to watch are those whose names do not match: the slot prints as the place, the
    // period as the calendar and period, the validation as the state. A failing pair names its
    // follow-up column in the message.
    const struct
    {
        ColSD Suivi;
        ColDR Demande;
    } cas[] = {
        {ColSD::ColDateSD, ColDR::ColDateDR},
        {ColSD::ColDureeSD, ColDR::ColDureeDR},
        {ColSD::ColPeriodeSD, ColDR::ColCalendrierEtPeriodeDR},
        {ColSD::ColCreneauSD, ColDR::ColPlaceDR},
        {ColSD::ColTypologieSD, ColDR::ColTypologieDR},
        {ColSD::ColDiplomeSD, ColDR::ColDiplomeDR},
        {ColSD::ColMatiereSD, ColDR::ColMatiereDR},
        {ColSD::ColCapaciteSD, ColDR::ColCapaciteDR},
        {ColSD::ColFamilleSD, ColDR::ColFamilleDR},
        {ColSD::ColSiteSD, ColDR::ColSiteDR},
        {ColSD::ColSalleSD, ColDR::ColSalleDR},
        {ColSD::ColCommentaireSD, ColDR::ColCommentaireDemandeur},
        {ColSD::ColValidationSD, ColDR::ColEtatDR},
        {ColSD::ColDestinataireSD, ColDR::ColDestinataireDR},
        {ColSD::ColBidonSD, ColDR::ColBidonDR},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ColonneDemandeDuSuivi(c.Suivi), c.Demande) << NomColonneSuivi(c.Suivi).toStdString();
}

TEST(EcrireTexteSuite, LesTextesSeSuiventJusquAuBordDeLaCellule)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TPageEnregistree page(QSize(4960, 7016), 600);
    TCanevasImp canevas(page);
    canevas.Police.SetTaille(10);
    QStringList salles;
    for (int i = 1; i <= 12; ++i)
        salles << QStringLiteral("Salle %1").arg(i);
    // Room for three names with their separators, while twelve are given: a writer that ignored
    // the edge would leave twelve text operations.
    const int32_t largeur = canevas.TextWidth(QStringLiteral("Salle 1, ")) * 3;
    const TRect cellule{100, 100, 100 + largeur, 200};
    EcrireTexteSuite(canevas, cellule, salles);
    std::vector<int32_t> gauches;
    for (const auto& op : page.Operations())
        if (const auto* t = std::get_if<TOpTexte>(&op))
            gauches.push_back(t->Origine.x());
    // Three whole names and the start of a fourth, cut at the edge; then nothing more.
    ASSERT_GE(gauches.size(), 3u);
    // A fourth name may or may not be started, depending on how the widths fall, so both 3 and 4
    // pass.
    EXPECT_LE(gauches.size(), 4u);
    // Strictly growing left edges show that each text follows the one before instead of covering
    // it.
    for (size_t i = 1; i < gauches.size(); ++i)
        EXPECT_GT(gauches[i], gauches[i - 1]);
    EXPECT_LT(gauches.back(), cellule.Right);
}

// Checks the dates and processors through the order of the texts. The requester is the default
// sort column, so Albert's row comes first and its cells read left to right: name, date,
// processor. Bruno's row gives only name and processor, although his request has an answer date in
// the base.
TEST_F(FicheImpListeDemandesEssai, LaDemandeAnnuleeEstTraiteeParLeDemandeurAvecSaDate)
{
    (void)Monde.Demande(E::tdrDemandeAnnulee, QStringLiteral("Albert"), KDemande);
    (void)Monde.Demande(E::tdrDemandeAttente, QStringLiteral("Bruno"), KDemande);
    Ouvrir<TFicheImpDemandeReservationListe>({QStringLiteral("ColEnseignantDR"), QStringLiteral("ColDateTraitement"),
                                              QStringLiteral("ColTraiterPar")});
    ASSERT_TRUE(Fiche->StrAucuneDonnee().isEmpty());
    Apercu(TD::impExtraction);
    // Written with the French settings, so the expected text does not change with the machine's
    // own.
    const QString reponse = DateToStr(KReponse, FormatSettingsFrancais());
    // Albert's cancelled request, then Bruno's pending one: only the first has a processing date.
    EXPECT_EQ(Parmi({QStringLiteral("Albert"), QStringLiteral("Bruno"), reponse, QStringLiteral("le demandeur"),
                     QStringLiteral("Dupuis")}),
              (QStringList{QStringLiteral("Albert"), reponse, QStringLiteral("le demandeur"), QStringLiteral("Bruno"),
                           QStringLiteral("Dupuis")}))
        << Textes.join(u'|').toStdString();
}

TEST_F(FicheImpListeDemandesEssai, EnNoirEtBlancNiCarreNiTriangleDeCouleur)
{
    (void)Monde.Demande(E::tdrDemandeAttente, QStringLiteral("Albert"), KDemande);
    Ouvrir<TFicheImpDemandeReservationListe>({QStringLiteral("ColEnseignantDR"), QStringLiteral("ColTypologieDR"),
                                              QStringLiteral("ColMatiereDR"), QStringLiteral("ColSiteDR")});
    // The same dialog prints in colour and then without. One request with a typology, a subject
    // and a site gives two filled squares and one polygon in colour and none in black and white,
    // while the three texts must remain both times.
    for (const bool noirEtBlanc : {false, true}) {
        SCOPED_TRACE(noirEtBlanc ? "noir et blanc" : "couleur");
        Apercu(TD::impExtraction, noirEtBlanc);
        EXPECT_EQ(Remplissages, noirEtBlanc ? 0 : 2) << "the typology's and the subject's squares";
        EXPECT_EQ(Polygones, noirEtBlanc ? 0 : 1) << "the site's triangle";
        EXPECT_EQ(Parmi({QStringLiteral("TP"), QStringLiteral("Maths"), QStringLiteral("Nord")}),
                  (QStringList{QStringLiteral("TP"), QStringLiteral("Maths"), QStringLiteral("Nord")}));
    }
}

// The requests are created as Zola, Albert, Martin. By name they print Albert, Martin, Zola and by
// date (1, 10 and 20 September) Zola, Martin, Albert, so neither expected order can come from
// creation order. Martin is not extracted and must be absent from the extraction.
TEST_F(FicheImpListeDemandesEssai, LaColonneDeTriImprimeeOrdonneLImpression)
{
    (void)Monde.Demande(E::tdrDemandeAttente, QStringLiteral("Zola"), EncodeDate(2026, 9, 1));
    (void)Monde.Demande(E::tdrDemandeAttente, QStringLiteral("Albert"), EncodeDate(2026, 9, 20));
    (void)Monde.Demande(E::tdrDemandeAttente, QStringLiteral("Martin"), EncodeDate(2026, 9, 10), 0, false);
    const QStringList noms{QStringLiteral("Zola"), QStringLiteral("Albert"), QStringLiteral("Martin")};
    const struct
    {
        const char* Cas;
        ColDR Tri;
        TD Choix;
        QStringList Attendu;
    } cas[] = {
        {"par demandeur, extraction", ColDR::ColEnseignantDR, TD::impExtraction, {QStringLiteral("Albert"), QStringLiteral("Zola")}},
        {"par demandeur, tout", ColDR::ColEnseignantDR, TD::impTout,
         {QStringLiteral("Albert"), QStringLiteral("Martin"), QStringLiteral("Zola")}},
        {"par date, tout", ColDR::ColDateDR, TD::impTout,
         {QStringLiteral("Zola"), QStringLiteral("Martin"), QStringLiteral("Albert")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // Set before opening, because the tables ask the world for the sort column each time they
        // are built, for the counts as well as for the print.
        Monde.TriImpression = c.Tri;
        Ouvrir<TFicheImpDemandeReservationListe>({QStringLiteral("ColEnseignantDR")});
        // Whatever the sort column, two of the three requests are extracted.
        EXPECT_EQ(Fiche->Decompte().GetDecompteChoix(TD::impExtraction).Total(), 2u);
        EXPECT_EQ(Fiche->Decompte().GetDecompteChoix(TD::impTout).Total(), 3u);
        Apercu(c.Choix);
        EXPECT_EQ(Parmi(noms), c.Attendu) << Textes.join(u'|').toStdString();
    }
}

TEST_F(FicheImpListeDemandesEssai, LeSuiviNImprimeQueLesDemandesDeLUtilisateur)
{
    const uint32_t mienne = Monde.Demande(E::tdrDemandeAttente, QStringLiteral("Moi"), EncodeDate(2026, 9, 1));
    const uint32_t horsExtraction = Monde.Demande(E::tdrDemandeValidee, QStringLiteral("Moi aussi"), EncodeDate(2026, 9, 2), 0, false);
    const uint32_t autre = Monde.Demande(E::tdrDemandeAttente, QStringLiteral("Autre"), EncodeDate(2026, 9, 3), Monde.Autre);
    // Mixes another user's request with one of the user's own that is not extracted. Read against
    // the user's two requests, only the second is left: a count of 1 for two selected, and it
    // prints although the extraction would leave it out.
    Monde.Selection = {autre, horsExtraction};
    const struct
    {
        const char* Cas;
        TD Choix;
        QStringList Attendu;
    } cas[] = {
        {"sélection", TD::impSelection, {QStringLiteral("Moi aussi")}},
        {"extraction", TD::impExtraction, {QStringLiteral("Moi")}},
        {"tout", TD::impTout, {QStringLiteral("Moi"), QStringLiteral("Moi aussi")}},
    };
    Ouvrir<TFicheImpSuiviDeDemandeListe>({QStringLiteral("ColDateSD"), QStringLiteral("ColSalleSD")});
    ASSERT_TRUE(Fiche->StrAucuneDonnee().isEmpty());
    EXPECT_EQ(Fiche->Decompte().GetDecompteChoix(TD::impSelection).Total(), 1u);
    EXPECT_EQ(Fiche->Decompte().GetDecompteChoix(TD::impExtraction).Total(), 1u);
    EXPECT_EQ(Fiche->Decompte().GetDecompteChoix(TD::impTout).Total(), 2u);
    // One dialog serves the three choices in turn, so each preview must replace the requests of
    // the one before.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Apercu(c.Choix);
        ASSERT_NE(Fiche->Imprimable(), nullptr);
        EXPECT_TRUE(Fiche->Imprimable()->EstSuiviDeDemandes());
        std::vector<uint32_t> attendues;
        // The printed columns do not show the requester, so the check compares request numbers:
        // "Moi" stands for the first request and any other name for the one that is not extracted.
        for (const QString& n : c.Attendu)
            attendues.push_back(n == QStringLiteral("Moi") ? mienne : horsExtraction);
        // The printable still has its request numbers after the run, even though LancerImpression
        // has dropped the rows.
        EXPECT_EQ(Fiche->Imprimable()->ListeRessources(), attendues);
    }
}

TEST_F(FicheImpListeDemandesEssai, SansDemandeRienAImprimer)
{
    // The world holds no request here, so the counts of each dialog are zero and Ouvrir returns
    // before showing it. Both dialogs are tried because they count by different functions.
    Ouvrir<TFicheImpDemandeReservationListe>({QStringLiteral("ColEnseignantDR")});
    EXPECT_FALSE(Fiche->StrAucuneDonnee().isEmpty());
    Ouvrir<TFicheImpSuiviDeDemandeListe>({QStringLiteral("ColDateSD")});
    EXPECT_FALSE(Fiche->StrAucuneDonnee().isEmpty());
}

} // namespace orv
