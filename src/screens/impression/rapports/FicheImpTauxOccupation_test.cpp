// The occupancy-rate report offscreen over a table of texts: the display's title over every
// block; more weeks than fit one page repeat the name column on every horizontal page and put
// the total column after the last week; the weekly totals row ("-" without availability, "F" on
// a holiday week, rates rounded half to even); a whole unavailable week a small red box, the
// flagged and holiday weeks in red; the dialog's caption by genre, nothing to print without
// resource, a period over 52 weeks said on the dialog (against its reference picture) and printed
// on its first 52 weeks; one page to PDF, rendered with pdftoppm, against its reference picture.

#include "screens/impression/rapports/FicheImpTauxOccupation.h"
#include "screens/impression/rapports/LectureTauxOccupation.h"
#include "screens/impression/rapports/MondeImpressionTauxOccupation.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/enums/Enumerations.h"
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

#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/impression/rapports/testing/FicheRapportEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <utility>

#include <variant>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;
using V = test::TBaseEssaiVide;

constexpr TColor KRouge = 0x000000FF;

// The display read as a table: resource → texts by the week's place, the weekly totals by number.
class TLectureTauxOccupationEssai : public ILectureTauxOccupation
{
public:
    QString TitreGrille() const override { return Titre; }
    QString NomRessource(uint32_t R) const override { return Noms.value(R); }
    QString TexteTotalDomaine(uint32_t R) const override { return QStringLiteral("T%1").arg(R); }
    QString TexteSemaine(uint32_t R, int32_t AColonne, bool& ACouleur) const override
    {
        ACouleur = Drapeaux.value(R).contains(AColonne);
        return Textes.value(R).value(AColonne, QStringLiteral("%1").arg(AColonne));
    }
    void TotalHebdomadaire(uint32_t S, const std::vector<uint32_t>& ARessources, int64_t& ADisponibilite,
                           int64_t& ADureeCours) const override
    {
        (void)ARessources;
        ADisponibilite = Totaux.value(S, {10, 500}).first;
        ADureeCours = Totaux.value(S, {10, 500}).second;
    }
    bool SemaineFeriee(uint32_t S) const override { return Feriees.contains(S); }
    TReglagesTauxOccupation Reglages() const override { return R; }
    TDateTime PremiereDate() const override { return TDateTime::DepuisQDate(QDate(2026, 9, 7)); }
    bool SemainesCalendaires() const override { return false; }
    TColor CouleurFonce() const override { return 0x00804000; }

    // The display's title panel.
    QString Titre = QStringLiteral("Taux d'occupation des salles - toute la grille");
    QMap<uint32_t, QString> Noms{{1, QStringLiteral("Salle A")}, {2, QStringLiteral("Salle B")}};
    QMap<uint32_t, QMap<int32_t, QString>> Textes;
    QMap<uint32_t, QList<int32_t>> Drapeaux;
    // Week number → availability, numerator.
    QMap<uint32_t, std::pair<int64_t, int64_t>> Totaux;
    QList<uint32_t> Feriees;
    TReglagesTauxOccupation R;
};

class TMondeTauxOccupationEssai : public test::TServicesImpressionRapportEssai<IMondeImpressionTauxOccupation>
{
public:
    TMondeTauxOccupationEssai()
    {
    }
    TypeGenreListe GenreListe() override { return Genre; }
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        for (const TD c : {TD::impSelection, TD::impExtraction, TD::impTout})
            d.GetDecompteChoix(c).Initialiser(uint32_t(Ressources.size()));
        return d;
    }
    std::vector<uint32_t> RessourcesAImprimer(TD) override { return Ressources; }
    TypeDomaine DomaineAffichage() override { return Domaine; }
    std::vector<uint32_t> SemainesPeriode() override
    {
        std::vector<uint32_t> s = Domaine.EnTableau();
        for (uint32_t w = 1; w <= Debordement; ++w)
            s.push_back(w);
        return s;
    }
    const ILectureTauxOccupation& Lecture() override { return L; }


    TypeGenreListe Genre = TypeGenreListe::GL_Salle;
    std::vector<uint32_t> Ressources{1, 2};
    TypeDomaine Domaine = V::Semaines(1, 4);
    // Weeks of a following year the period runs on to.
    uint32_t Debordement = 0;
    TLectureTauxOccupationEssai L;
};

// What one recorded page holds.
struct TPageTaux
{
    QList<TOpTexte> Textes;
    QList<TOpRemplissage> Remplissages;

    const TOpTexte* Texte(const QString& ATexte) const
    {
        for (const TOpTexte& t : Textes)
            if (t.Texte.trimmed() == ATexte)
                return &t;
        return nullptr;
    }
};

class FicheImpTauxOccupationEssai : public test::TFicheRapportEssai<TFicheImpTauxOccupation>
{
protected:
    TFicheImpTauxOccupation& Ouvrir()
    {
        return OuvrirFiche(M, {QStringLiteral("SALLES"), QStringLiteral("OCCUPATION")}, QStringLiteral("ImpSalleTauxOccupation"));
    }
    // The preview lays out the pages; their texts and fills are kept.
    QList<TPageTaux> Apercu()
    {
        QList<TPageTaux> pages;
        TRapportListeOV* r = Fiche->RapportListe();
        r->Options().AvecDate = false;
        r->AfficherApercu = [&pages](TRapport& ARapport, std::function<bool()>) {
            ARapport.GenererPages();
            for (int32_t p = 1; p <= ARapport.NumeroDernierePage(); ++p) {
                TPageTaux page;
                for (const auto& op : ARapport.GetPage(p)->Operations()) {
                    if (const auto* t = std::get_if<TOpTexte>(&op))
                        page.Textes << *t;
                    else if (const auto* f = std::get_if<TOpRemplissage>(&op))
                        page.Remplissages << *f;
                }
                pages << page;
            }
            ARapport.LibererPages();
            return false;
        };
        Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
        Fiche->QRVCLImprimante1->SetChoixDonnees(TD::impTout);
        Fiche->QRVCLImprimante1ClickButton(1);
        return pages;
    }

    TMondeTauxOccupationEssai M;
};

} // namespace

TEST_F(FicheImpTauxOccupationEssai, CaptionParGenreEtRienAImprimerSansRessource)
{
    struct TCas
    {
        TypeGenreListe Genre;
        const char* Caption;
        bool Donnees;
    };
    for (const TCas& c : {TCas{TypeGenreListe::GL_Professeur, "Impression du taux d'occupation des enseignants", true},
                          TCas{TypeGenreListe::GL_Classe, "Impression du taux d'occupation des promotions", true},
                          TCas{TypeGenreListe::GL_Salle, "Impression du taux d'occupation des salles", false},
                          TCas{TypeGenreListe::GL_Aucune, "Impression du taux d'occupation", true}}) {
        SCOPED_TRACE(c.Caption);
        M.Genre = c.Genre;
        M.Ressources = c.Donnees ? std::vector<uint32_t>{1, 2} : std::vector<uint32_t>{};
        TFicheImpTauxOccupation& fiche = Ouvrir();
        EXPECT_EQ(fiche.windowTitle(), QString::fromUtf8(c.Caption));
        const bool rien = !c.Donnees || c.Genre == TypeGenreListe::GL_Aucune;
        EXPECT_EQ(fiche.StrAucuneDonnee().isEmpty(), !rien);
        Fiche.reset();
    }
}

TEST_F(FicheImpTauxOccupationEssai, PlusDeSemainesQueNeTientLaPageRepeteLesNomsEtFinitParLeTotal)
{
    M.Domaine = V::Semaines(1, 40);
    Ouvrir();
    const QList<TPageTaux> pages = Apercu();
    ASSERT_GE(pages.size(), 2) << "40 weeks do not fit one page";
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        ASSERT_NE(pages[p].Texte(QStringLiteral("Salle A")), nullptr);
        ASSERT_NE(pages[p].Texte(QStringLiteral("Salle B")), nullptr);
        ASSERT_NE(pages[p].Texte(QStringLiteral("Nom")), nullptr);
        EXPECT_NE(pages[p].Texte(M.L.Titre), nullptr) << "the display's title over every block";
        // The total column is walked last: only on the last page.
        EXPECT_EQ(pages[p].Texte(QStringLiteral("T1")) != nullptr, p == pages.size() - 1);
    }
    // Each week printed once, in order, and the total after the last one.
    const TPageTaux& derniere = pages.last();
    const TOpTexte* semaine40 = derniere.Texte(QStringLiteral("40"));
    const TOpTexte* total = derniere.Texte(QStringLiteral("T1"));
    ASSERT_NE(semaine40, nullptr);
    ASSERT_NE(total, nullptr);
    EXPECT_GT(total->Origine.x(), semaine40->Origine.x());
    int32_t vues = 0;
    for (const TPageTaux& p : pages)
        for (const TOpTexte& t : p.Textes)
            if (t.Style == 0 && t.Texte.trimmed() == QStringLiteral("17"))
                ++vues;
    EXPECT_EQ(vues, 2) << "week 17 in both resource rows, on one page";
}

TEST_F(FicheImpTauxOccupationEssai, LigneDesTotauxEtSemainesMarquees)
{
    M.Domaine = V::Semaines(1, 4);
    // Week 1: no availability; week 2 a holiday; weeks 3 and 4 at 37.5 and 38.5 %.
    M.L.Totaux = {{1, {0, 0}}, {2, {10, 0}}, {3, {10, 375}}, {4, {10, 385}}};
    M.L.Feriees = {2};
    M.L.Textes[1] = {{2, QStringLiteral("F")}, {3, QStringLiteral("I")}};
    M.L.Drapeaux[2] = {4};
    Ouvrir();
    const QList<TPageTaux> pages = Apercu();
    ASSERT_EQ(pages.size(), 1);
    const TPageTaux& p = pages.first();
    QStringList blancs;
    int32_t f = 0;
    for (const TOpTexte& t : p.Textes) {
        if (t.Style & fsBold && t.Couleur == clWhite)
            blancs << t.Texte.trimmed();
        if (t.Texte.trimmed() == QStringLiteral("F")) {
            ++f;
            if (t.Couleur != clWhite) {
                EXPECT_EQ(t.Couleur, KRouge) << "a holiday week in red in its row";
            }
        }
    }
    for (const char* attendu : {"-", "F", "38 %"})
        EXPECT_TRUE(blancs.contains(QString::fromUtf8(attendu))) << attendu << ": " << blancs.join(u'|').toStdString();
    EXPECT_EQ(blancs.count(QStringLiteral("38 %")), 2) << "37.5 and 38.5 both give 38";
    EXPECT_EQ(f, 2) << "the row's holiday and the totals row's";
    // The unavailable week: no text, a small red box.
    EXPECT_EQ(p.Texte(QStringLiteral("I")), nullptr);
    int32_t rouges = 0;
    for (const TOpRemplissage& r : p.Remplissages)
        if (r.Couleur == KRouge)
            ++rouges;
    EXPECT_EQ(rouges, 1);
    const TOpTexte* drapeau = nullptr;
    for (const TOpTexte& t : p.Textes)
        if (t.Texte.trimmed() == QStringLiteral("4") && t.Couleur == KRouge)
            drapeau = &t;
    EXPECT_NE(drapeau, nullptr) << "the flagged week of Salle B in red";
    // Holidays counted: the holiday week is totalled like any other.
    M.L.R.FeriesComptes = true;
    Fiche.reset();
    Ouvrir();
    const QList<TPageTaux> comptes = Apercu();
    ASSERT_EQ(comptes.size(), 1);
    int32_t fBlancs = 0;
    for (const TOpTexte& t : comptes.first().Textes)
        if (t.Texte.trimmed() == QStringLiteral("F") && t.Couleur == clWhite)
            ++fBlancs;
    EXPECT_EQ(fBlancs, 0);
}

TEST_F(FicheImpTauxOccupationEssai, UnePeriodeDePlusDe52SemainesLeDitEtEnImprimeLes52Premieres)
{
    M.Domaine = V::Semaines(1, 52);
    EXPECT_FALSE(Ouvrir().LabelSemainesTronquees->isVisible());
    Fiche.reset();
    // Weeks 1 to 52 and three of the next year.
    M.Debordement = 3;
    TFicheImpTauxOccupation& fiche = Ouvrir();
    EXPECT_TRUE(fiche.LabelSemainesTronquees->isVisible());
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche-taux-occupation-tronquee")));
    const QList<TPageTaux> pages = Apercu();
    ASSERT_FALSE(pages.isEmpty());
    int32_t semaine52 = 0;
    for (const TPageTaux& p : pages)
        for (const TOpTexte& t : p.Textes) {
            if (t.Style == 0 && t.Texte.trimmed() == QStringLiteral("52"))
                ++semaine52;
        }
    EXPECT_EQ(semaine52, 2) << "the last week printed once in each row";
}

TEST_F(FicheImpTauxOccupationEssai, UnePageEnPdfSousLeTitreDeLAffichage)
{
    // Six weeks from 7 September: September's band ends inside week 4, October's runs on; week 1
    // without availability, a holiday week, an unavailable week and a flagged one.
    M.Domaine = V::Semaines(1, 6);
    M.L.Titre = QStringLiteral("Taux d'occupation des salles - grille personnalisée");
    M.L.Totaux = {{1, {0, 0}}, {3, {10, 375}}};
    M.L.Feriees = {2};
    M.L.Textes[1] = {{2, QStringLiteral("F")}, {3, QStringLiteral("I")}};
    M.L.Drapeaux[2] = {5};
    TFicheImpTauxOccupation& fiche = Ouvrir();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("taux.pdf"));
    // No date on the page: the picture stays the same from one day to the next.
    fiche.RapportListe()->Options().AvecDate = false;
    ASSERT_TRUE(fiche.ImprimerVersPdf(chemin));
    EXPECT_EQ(test::NombrePagesPdf(chemin), 1);
    const QString texte = test::TexteDuPdf(chemin).simplified();
    for (const QString& attendu : {M.L.Titre, QStringLiteral("Septembre"), QStringLiteral("Octobre"), QStringLiteral("Salle A"),
                                   QStringLiteral("Salle B"), QStringLiteral("T1"), QStringLiteral("38 %")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
    const QImage page = test::PremierePagePdf(chemin, dossier.path());
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(page, test::DossierReferencesEssai(), QStringLiteral("page-taux-occupation")));
}

} // namespace orv
