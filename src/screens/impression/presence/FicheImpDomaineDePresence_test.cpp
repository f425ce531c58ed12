// The presence print dialogs over worlds of fixed rows, printed to recorded pages: the weeks
// band (its boxes a 52nd of the largest multiple of 52 pixels of the cell, a resource without
// presence showing none, a TD under the components setting in italics after its part's
// colour), the sex pictures and their texts in black and white, the calendars (a page a
// resource, the years in the banner, present days on the skin's dark colour, a holiday drawn as
// a day off), the frames of the rows, and the two prints keeping their own settings.

#include "screens/impression/presence/FicheImpDiplomeDomaineDePresence.h"
#include "screens/impression/presence/FicheImpEleveDomaineDePresence.h"
#include "screens/impression/presence/FicheImpEnseignantDomaineDePresence.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/socle/CacheImages.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "screens/impression/presence/GenreDomaineDePresence.h"
#include "screens/impression/presence/DessinDomaineDePresence.h"
#include "screens/impression/presence/ImprimableDomaineDePresence.h"
#include "screens/impression/presence/MondeImpressionDomaineDePresence.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <map>
#include <set>
#include <variant>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

// These colours all differ, so that a fill on the recorded page can be traced to its role by
// colour alone. Giving two roles the same value would upset the counts made with Remplis.
constexpr TColor KPresence = 0x00302010;
constexpr TColor KFond1 = 0x00E0FFE0;
constexpr TColor KFond2 = 0x00FFE0E0;
constexpr TColor KJourPresent = 0x00603000;
constexpr TColor KCouleurPartie = 0x0000A000;
constexpr TColor KChoisie = 0x000000C0;

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (const uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

// A world held in plain fields that a test fills before opening the dialog. Rows, calendar days,
// holidays and first date are independent: a row's Presence feeds the weeks band, Jours feeds the
// calendar.
class TMondePresenceEssai : public test::TServicesImpressionListeEssai<IMondeImpressionDomaineDePresence>
{
public:
    TMondePresenceEssai()
    {
        // A Monday, so that week 1 starts on the first day of the year.
        AnneeEssai.PremiereDate = EncodeDate(2011, 9, 5);
        // DayOfWeek counts from 1 for Sunday, so 2 to 6 are Monday to Friday.
        AnneeEssai.EstOuvre = [](TDateTime ADate) { return DayOfWeek(ADate) >= 2 && DayOfWeek(ADate) <= 6; };
        // Feries is looked up when the function is called, so holidays added after construction
        // count. The lambda holds this world's address, which must stay valid while a copy of the
        // year is in use. Dates are compared as whole day numbers.
        AnneeEssai.EstFerie = [this](TDateTime ADate) { return Feries.count(int(ADate.Valeur())) > 0; };
    }

    // The dialog's constructor asks for this, so the rows must be added before Ouvrir. The
    // selection count is left at its initial value.
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        TypeDecompteImp n;
        n.Affecter(0, uint32_t(Rangees.size()), 0, 0);
        d.GetDecompteChoix(TD::impTout) = n;
        d.GetDecompteChoix(TD::impExtraction) = n;
        return d;
    }
    // Returns all the rows whatever the choice of data, and keeps the column names so that a test
    // can see what LancerImpression asked for.
    std::vector<TLigneDomaineDePresence> Lignes(TypeChoixDonneesImp, const QStringList& AColonnes) override
    {
        ColonnesDemandees = AColonnes;
        return Rangees;
    }
    TJoursDePresence JoursDePresence(uint32_t ANumero) override
    {
        const auto j = Jours.find(ANumero);
        // A resource without an entry gets empty week sets, hence no present day on its calendar.
        return j != Jours.end() ? j->second : TJoursDePresence{};
    }
    TAnneeCalendrier Annee() override { return AnneeEssai; }
    TCouleursDomaineDePresence CouleursParDefaut() override { return {KPresence, KFond1, KFond2}; }
    TColor CouleurJourPresent() override { return KJourPresent; }
    // Stands for a user who accepts the colour dialog with KChoisie, whatever colour came in.
    bool ChoisirCouleur(TColor& ACouleur) override
    {
        ACouleur = KChoisie;
        return true;
    }
    TypeDomaine DomaineAffichage() override { return DomainePlein; }

    // The reference points into Rangees, and the next call may move the vector's rows. Finish
    // filling a row before adding another.
    TLigneDomaineDePresence& Ajouter(uint32_t ANumero, const QString& ANom, const TypeDomaine& APresence)
    {
        TLigneDomaineDePresence l;
        l.Numero = ANumero;
        l.Nom = ANom;
        l.Presence = APresence;
        Rangees.push_back(l);
        return Rangees.back();
    }

    std::vector<TLigneDomaineDePresence> Rangees;
    std::map<uint32_t, TJoursDePresence> Jours;
    std::set<int> Feries;
    TAnneeCalendrier AnneeEssai;
    QStringList ColonnesDemandees;
};

// How far two pictures are, the second brought to the first's size: the sum of the channels'
// differences.
int64_t Ecart(const QImage& A, const QImage& B)
{
    // Both pictures are brought to one format and to the size of A before their pixels are paired.
    // Equal pictures give 0; one pixel whose red goes from 0 to 255 gives 255.
    const QImage a = A.convertToFormat(QImage::Format_ARGB32);
    const QImage b = B.scaled(A.size()).convertToFormat(QImage::Format_ARGB32);
    // A pixel can add up to 4 x 255 = 1020, so a 32-bit sum could overflow from about 2.1 million
    // pixels.
    int64_t ecart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
            ecart += std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) + std::abs(qBlue(pa) - qBlue(pb)) +
                     std::abs(qAlpha(pa) - qAlpha(pb));
        }
    return ecart;
}

// Only these columns of the list kind printed, in this order, each that many tenths of a
// millimetre wide.
void ColonnesImprimees(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                       const std::vector<std::pair<QString, uint32_t>>& AColonnes)
{
    test::ColonnesImprimeesParNom(ACatalogue, AListe, AColonnes);
}

// Opens a dialog over Monde and Reglages and records what its preview draws. Both outlast a
// dialog, so a test can change the world or reopen over settings already saved.
struct FicheImpDomaineDePresenceEssai : ::testing::Test
{
    void SetUp() override
    {
        // Text widths and skin colours enter the recorded pages, so a test does not go on without
        // the fonts and the skin.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        Reglages.Vider();
    }
    // The dialog refers to Monde and Reglages and is therefore released before them.
    void TearDown() override { Fiche.reset(); }

    template <class TFiche>
    TFicheImpDomaineDePresence& Ouvrir()
    {
        // The former dialog goes before the next is made, so two dialogs never share Reglages.
        Fiche.reset();
        Fiche = FairePossede<TFiche>(Monde);
        // The genre comes from TFiche alone; the display path and the name given here stay those
        // of the promotions in all the tests.
        Fiche->Init({QStringLiteral("CLASSES"), QStringLiteral("PRESENCE")}, &Reglages, nullptr,
                    QStringLiteral("ImpDiplomeDomaineDePresence"));
        Fiche->show();
        QApplication::processEvents();
        return *Fiche;
    }
    // The preview recorded instead of shown, on the report of the print shown (a switch of
    // print makes another).
    void Apercu(bool ANoirEtBlanc = false)
    {
        // Without the date the page does not depend on the day of the run, which the comparison
        // with reference pictures needs. The option and the hook below belong to the current
        // report, so they are set at each call.
        Fiche->RapportListe()->Options().AvecDate = false;
        Fiche->RapportListe()->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            // The pages must exist before they are counted or read. The lists are emptied so that
            // a second preview in the same test shows only its own drawing.
            ARapport.GenererPages();
            Textes.clear();
            Operations.clear();
            Remplissages.clear();
            Images.clear();
            Pages = ARapport.NumeroDernierePage();
            // Pages are numbered from 1.
            for (int32_t i = 1; i <= Pages; ++i)
                for (const auto& op : ARapport.GetPage(i)->Operations()) {
                    // An operation holds one alternative of the variant, so at most one of the
                    // three tests matches. Operations of other kinds are passed over.
                    if (const auto* t = std::get_if<TOpTexte>(&op)) {
                        Textes << t->Texte;
                        Operations.push_back(*t);
                    }
                    if (const auto* r = std::get_if<TOpRemplissage>(&op))
                        Remplissages.push_back(*r);
                    if (const auto* im = std::get_if<TOpImage>(&op))
                        Images.push_back(*im);
                }
            // A sheet of 210 by 297 mm at 600 dots an inch gives 4961 by 7016 pixels. With no
            // page, the picture of the previous preview stays.
            if (Pages >= 1)
                PremierePage = test::ImagePage(*ARapport.GetPage(1), QSize(4961, 7016));
            // Released last: everything the tests look at has been copied into the fixture by now.
            ARapport.LibererPages();
            return false;
        };
        // Target, black and white and choice of data are set before the click, because the launch
        // reads them.
        Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
        Fiche->QRVCLImprimante1->SetImprimerNoirEtBlanc(ANoirEtBlanc);
        Fiche->QRVCLImprimante1->SetChoixDonnees(TD::impTout);
        Fiche->QRVCLImprimante1ClickButton(1);
    }
    // Keeps the order of drawing, which lets a test take the first result as the first week of the
    // first row.
    std::vector<TOpRemplissage> Remplis(TColor ACouleur) const
    {
        std::vector<TOpRemplissage> r;
        std::copy_if(Remplissages.begin(), Remplissages.end(), std::back_inserter(r),
                     [ACouleur](const TOpRemplissage& R) { return R.Couleur == ACouleur; });
        return r;
    }
    // Compares the whole text, so "6A" does not find "6A TD1". Gives the first match or null; the
    // pointer is good until the next Apercu, which empties Operations.
    const TOpTexte* Operation(const QString& ATexte) const
    {
        for (const TOpTexte& t : Operations)
            if (t.Texte == ATexte)
                return &t;
        return nullptr;
    }

    TSXbsSkinData Skin;
    TMondePresenceEssai Monde;
    TProprietes Reglages;
    Possede<TFicheImpDomaineDePresence> Fiche;
    QStringList Textes;
    std::vector<TOpTexte> Operations;
    std::vector<TOpRemplissage> Remplissages;
    std::vector<TOpImage> Images;
    // Number of the last page of the latest preview.
    int32_t Pages = 0;
    QImage PremierePage;
};

// 6A present in weeks 1, 2 and 10, its TD in week 3, 5B absent from the presence table.
void PromotionsEssai(TMondePresenceEssai& AMonde, TypeStyleNomPresence APromotion, TypeStyleNomPresence AComposante)
{
    // Replaces the rows instead of adding to them. The styles are parameters so that the same
    // three rows serve with and without components.
    AMonde.Rangees.clear();
    auto& a = AMonde.Ajouter(1, QStringLiteral("6A"), Semaines({1, 2, 10}));
    a.Textes.insert(QStringLiteral("ColClasseNom"), QStringLiteral("6A"));
    a.Style = APromotion;
    auto& td = AMonde.Ajouter(2, QStringLiteral("6A TD1"), Semaines({3}));
    td.Textes.insert(QStringLiteral("ColClasseNom"), QStringLiteral("6A TD1"));
    td.Style = AComposante;
    // Given whatever the style, so that the test with normal styles can show that the colour alone
    // does not bring the square.
    td.CouleurPartie = KCouleurPartie;
    auto& b = AMonde.Ajouter(3, QStringLiteral("5B"), TypeDomaine());
    b.Textes.insert(QStringLiteral("ColClasseNom"), QStringLiteral("5B"));
}

} // namespace

// The band takes the width rounded down to a multiple of 52 and keeps its left edge. For 103
// pixels, 103 / 52 is 1, so 52; for 2834 it is 54, so 54 x 52 = 2808. Below 52 pixels nothing is
// left.
TEST(DessinDomaineDePresence, LaBandeEstLePlusGrandMultipleDe52)
{
    const struct
    {
        int32_t Largeur, Attendue;
    } cas[] = {{52, 52}, {103, 52}, {104, 104}, {51, 0}, {2834, 2808}};
    for (const auto& c : cas) {
        const TRect r = RectangleBandeDomaineDePresence(TRect{10, 0, 10 + c.Largeur, 40}, 52);
        EXPECT_EQ(r.Left, 10) << c.Largeur;
        EXPECT_EQ(r.Largeur(), c.Attendue) << c.Largeur;
    }
}

// The frame is a sum of sides. Comparing the cases, 5 is the two vertical sides, 2 more the bottom
// and 8 more the top, so 15 is all four.
TEST(ImprimableDomaineDePresence, LesCadresDesLignes)
{
    // Two heading lines, twenty rows a page.
    const struct
    {
        int32_t Ligne;
        bool Derniere;
        uint8_t Cadre;
    } cas[] = {
        {2, true, 15},  // the only row: four sides
        {2, false, 13}, // a page's first row: the top and both sides
        {3, false, 5},  // inside: both sides
        {3, true, 7},   // the list's last row: its bottom
        {21, false, 7}, // a page's last line: its bottom
    };
    for (const auto& c : cas)
        EXPECT_EQ(CadreLigneDomaineDePresence(c.Ligne, 2, 20, c.Derniere), c.Cadre) << c.Ligne << " " << c.Derniere;
}

// Follows one weeks list from the columns to the pixels. The expected positions come from the
// measured width of one week, so that a wrong band shows up as a wrong offset.
TEST_F(FicheImpDomaineDePresenceEssai, LaBandeDesSemainesSurLaPageEnregistree)
{
    ColonnesImprimees(Monde.Catalogue, TypeEnumereListe::ListeImpressionClasse,
                      {{QStringLiteral("ColClasseNom"), 400}, {QStringLiteral("ColClassePresents"), 1200}});
    PromotionsEssai(Monde, TypeStyleNomPresence::Promotion, TypeStyleNomPresence::Composante);
    Ouvrir<TFicheImpDiplomeDomaineDePresence>();
    Apercu();
    EXPECT_TRUE(Monde.ColonnesDemandees.contains(QStringLiteral("ColClassePresents")));
    // 6A's three weeks and its TD's one; none for 5B.
    const std::vector<TOpRemplissage> presentes = Remplis(KPresence);
    // Must hold before the indexing below. The order is 6A in weeks 1, 2 and 10, then its TD in
    // week 3.
    ASSERT_EQ(presentes.size(), 4u);
    const int32_t semaine = presentes[0].Rect.Largeur();
    ASSERT_GT(semaine, 0);
    for (const TOpRemplissage& p : presentes)
        EXPECT_EQ(p.Rect.Largeur(), semaine);
    // The first fill is week 1, so its left side is also the left side of the band.
    const int32_t gauche = presentes[0].Rect.Left;
    EXPECT_EQ(presentes[1].Rect.Left - gauche, semaine) << "week 2 after week 1";
    // Week 10 begins nine weeks after week 1: 9 x 54 = 486 pixels.
    EXPECT_EQ(presentes[2].Rect.Left - gauche, 9 * semaine) << "week 10";
    // 120 mm at 600 dots an inch (2834 pixels): the months fill 52 weeks of 54 pixels exactly.
    int32_t droite = 0;
    // The months take the two background colours, so the rightmost edge among both is the end of
    // the band.
    for (const TColor c : {KFond1, KFond2})
        for (const TOpRemplissage& r : Remplis(c))
            droite = std::max(droite, r.Rect.Right);
    // 52 x 54 = 2808 pixels; the remaining 26 of the cell's 2834 stay outside the band.
    EXPECT_EQ(droite, gauche + 52 * semaine);
    EXPECT_EQ(semaine, 2834 / 52);
    // The promotion in bold, its TD in italics after the square of its part's colour.
    const TOpTexte* promotion = Operation(QStringLiteral("6A"));
    const TOpTexte* td = Operation(QStringLiteral("6A TD1"));
    ASSERT_NE(promotion, nullptr);
    ASSERT_NE(td, nullptr);
    EXPECT_TRUE(promotion->Style & fsBold);
    EXPECT_TRUE(td->Style & fsItalic);
    // The TD's name is pushed right to leave room for the square, by more than 40 pixels here.
    EXPECT_GT(td->Origine.x() - promotion->Origine.x(), 40);
    EXPECT_FALSE(Remplis(KCouleurPartie).empty());
    // The month names on the heading.
    EXPECT_TRUE(Textes.contains(QStringLiteral("septembre")) || Textes.contains(QStringLiteral("sept.")))
        << Textes.join(u'|').toStdString();
    ASSERT_FALSE(PremierePage.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(PremierePage, test::DossierReferencesEssai(), QStringLiteral("page-semaines-presence")));
}

// The same rows as in the band test with normal styles: neither bold nor italics, no square, and
// so no shift of the name.
TEST_F(FicheImpDomaineDePresenceEssai, SansComposantesLesNomsSontReguliers)
{
    ColonnesImprimees(Monde.Catalogue, TypeEnumereListe::ListeImpressionClasse,
                      {{QStringLiteral("ColClasseNom"), 400}, {QStringLiteral("ColClassePresents"), 1200}});
    PromotionsEssai(Monde, TypeStyleNomPresence::Normal, TypeStyleNomPresence::Normal);
    Ouvrir<TFicheImpDiplomeDomaineDePresence>();
    Apercu();
    for (const QString& n : {QStringLiteral("6A"), QStringLiteral("6A TD1")}) {
        const TOpTexte* t = Operation(n);
        ASSERT_NE(t, nullptr) << n.toStdString();
        EXPECT_EQ(t->Style & (fsBold | fsItalic), 0) << n.toStdString();
    }
    // Equal left positions show that no room was kept for a square.
    EXPECT_EQ(Operation(QStringLiteral("6A"))->Origine.x(), Operation(QStringLiteral("6A TD1"))->Origine.x());
    EXPECT_TRUE(Remplis(KCouleurPartie).empty());
}

// Prints the same dialog twice, first in colour and then in black and white, and compares what
// stands in the sex column.
TEST_F(FicheImpDomaineDePresenceEssai, LeSexeEstUneImageSaufEnNoirEtBlanc)
{
    ColonnesImprimees(Monde.Catalogue, TypeEnumereListe::ListeImpressionEleve,
                      {{QStringLiteral("ColEleveNom"), 300}, {QStringLiteral("ColEleveSexe"), 100},
                       {QStringLiteral("ColElevePresents"), 1200}});
    for (const auto& [nom, sexe] : {std::pair{QStringLiteral("Alice"), QStringLiteral("F")},
                                    std::pair{QStringLiteral("Bruno"), QStringLiteral("M")}}) {
        // The number is taken from the size before the row is added, so the rows are 1 and 2.
        auto& l = Monde.Ajouter(uint32_t(Monde.Rangees.size() + 1), nom, Semaines({5}));
        l.Textes.insert(QStringLiteral("ColEleveNom"), nom);
        l.Textes.insert(QStringLiteral("ColEleveSexe"), sexe);
    }
    Ouvrir<TFicheImpEleveDomaineDePresence>();
    Apercu();
    // One picture a row, in the order Alice then Bruno; the comparisons below index both.
    ASSERT_EQ(Images.size(), 2u);
    EXPECT_FALSE(Textes.contains(QStringLiteral("F")));
    const QImage venus = DonnerImageDepuisCache(QStringLiteral("SexeVenus"));
    const QImage mars = DonnerImageDepuisCache(QStringLiteral("SexeMars"));
    ASSERT_FALSE(venus.isNull());
    // Were the two cached pictures the same, the comparisons of distance would prove nothing.
    ASSERT_NE(venus, mars);
    // The pictures drawn are those of the cache (as the page records them, resized).
    EXPECT_NE(Images[0].Image, Images[1].Image);
    // Resizing rules out an exact match, so the test asks which of the two drawn pictures is
    // nearer to the cached one. No threshold has to be chosen.
    EXPECT_LT(Ecart(Images[0].Image, venus), Ecart(Images[1].Image, venus)) << "\"F\" gives SexeVenus";
    EXPECT_LT(Ecart(Images[1].Image, mars), Ecart(Images[0].Image, mars));
    // The dialog and its report are kept; only the black and white option changes.
    Apercu(true);
    EXPECT_TRUE(Images.empty());
    EXPECT_TRUE(Textes.contains(QStringLiteral("F")));
    EXPECT_TRUE(Textes.contains(QStringLiteral("M")));
    EXPECT_TRUE(Remplis(KPresence).empty()) << "grey in black and white";
}

// The banner gives one year or two according to the dates the 52 weeks reach. From 5 September
// 2011 they run into 2012; from 2 January 2012 they end on 30 December, still in 2012.
TEST_F(FicheImpDomaineDePresenceEssai, UnCalendrierParPageAvecLesAnneesDansLaBanniere)
{
    const struct
    {
        TDateTime Premiere;
        QString Annees;
    } cas[] = {{EncodeDate(2011, 9, 5), QStringLiteral("  2011 - 2012")}, {EncodeDate(2012, 1, 2), QStringLiteral("  2012")}};
    // The rows are added once, outside the loop over the years, so both cases print the same three
    // resources.
    for (const QString& n : {QStringLiteral("6A"), QStringLiteral("5B"), QStringLiteral("4C")})
        Monde.Ajouter(uint32_t(Monde.Rangees.size() + 1), n, Semaines({1}));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Annees.toStdString());
        // Set before opening, and read again through Annee at each launch.
        Monde.AnneeEssai.PremiereDate = c.Premiere;
        Ouvrir<TFicheImpEnseignantDomaineDePresence>();
        test::CocherCase(*Fiche->RBCalendrier, true);
        ASSERT_TRUE(Fiche->Options().EstCalendrier);
        Apercu();
        EXPECT_EQ(Pages, 3) << "a page a resource";
        // The name and the years form one text, so the two leading spaces of the expected years
        // are part of the match.
        for (const QString& n : {QStringLiteral("6A"), QStringLiteral("5B"), QStringLiteral("4C")})
            EXPECT_TRUE(Textes.contains(n + c.Annees)) << Textes.join(u'|').toStdString();
    }
}

// Presence is the same in both runs and only the holiday changes, so the one missing fill can only
// come from it.
TEST_F(FicheImpDomaineDePresenceEssai, UnJourFerieOuvreEstDessineChome)
{
    // Present every Monday of the year; the Monday of the second week a holiday or not.
    auto& l = Monde.Ajouter(1, QStringLiteral("6A"), DomainePlein);
    (void)l;
    // Seven week sets, one a day of the week, with index 0 for Monday. The others stay empty,
    // which makes 52 present days in the year.
    TJoursDePresence jours{};
    for (uint32_t s = 1; s <= 52; ++s)
        jours[0].Ajouter(s);
    Monde.Jours[1] = jours;
    for (const bool ferie : {false, true}) {
        SCOPED_TRACE(ferie ? "holiday" : "working day");
        Monde.Feries.clear();
        // 12 September 2011 is the first Monday, the 5th, plus seven days.
        if (ferie)
            Monde.Feries.insert(int(EncodeDate(2011, 9, 12).Valeur()));
        Ouvrir<TFicheImpDiplomeDomaineDePresence>();
        // The calendar comes first because the layout buttons are enabled only while it is shown.
        // The promotions start on the annual layout, so the monthly one has to be ticked.
        test::CocherCase(*Fiche->RBCalendrier, true);
        test::CocherCase(*Fiche->RBMensuel, true);
        Apercu();
        EXPECT_EQ(Pages, 1);
        // The holiday is not filled with the present colour although the resource is present that
        // day: 52 - 1 = 51.
        EXPECT_EQ(Remplis(KJourPresent).size(), ferie ? 51u : 52u);
        // The reference picture is that of the year without a holiday.
        if (!ferie) {
            EXPECT_TRUE(test::ComparerAvecReference(PremierePage, test::DossierReferencesEssai(),
                                                    QStringLiteral("page-calendrier-presence")));
        }
    }
}

// Changes one setting in each print, goes back and forth between them, then closes and reopens.
// The first half tests the branches held by the dialog, the second half those written to Reglages.
TEST_F(FicheImpDomaineDePresenceEssai, ChaqueImpressionGardeSesReglages)
{
    Ouvrir<TFicheImpEleveDomaineDePresence>();
    ASSERT_FALSE(Fiche->Options().EstCalendrier);
    EXPECT_EQ(Fiche->Options().Couleurs.Presence, KPresence);
    Fiche->ChoixCouleur(Fiche->Panel1);
    EXPECT_EQ(Fiche->Options().Couleurs.Presence, KChoisie);
    // This click has the weeks settings put in their branch before the calendar's report is made;
    // the colour chosen above depends on that.
    test::CocherCase(*Fiche->RBCalendrier, true);
    ASSERT_TRUE(Fiche->Options().EstCalendrier);
    // The students' calendar: monthly with week numbers unless saved otherwise.
    EXPECT_EQ(Fiche->Options().CalendrierAImprimer, TypeCalendrierAImprimer::Mensuel);
    EXPECT_TRUE(Fiche->Options().AvecNumeroSemaine);
    test::CocherCase(*Fiche->RBAnnuel, true);
    // Leaving the calendar stores the annual layout; the weeks' colour is then read back from its
    // own branch.
    test::CocherCase(*Fiche->RBSemainePresence, true);
    EXPECT_EQ(Fiche->Options().Couleurs.Presence, KChoisie) << "the weeks print keeps its colour";
    test::CocherCase(*Fiche->RBCalendrier, true);
    EXPECT_EQ(Fiche->Options().CalendrierAImprimer, TypeCalendrierAImprimer::Annuel) << "the calendar keeps its layout";
    // Closing saves the settings, and the pending events are handled before Reglages is looked at.
    Fiche->close();
    QApplication::processEvents();
    // Saved: the print shown and each print's branch.
    EXPECT_TRUE(Reglages.Get(KCleEstCalendrierPresence, false));
    // The null default tells a branch that was not written from one that is empty.
    const TProprietes* semaines = Reglages.Get(KBrancheSemainesPresence, static_cast<TProprietes*>(nullptr));
    const TProprietes* calendrier = Reglages.Get(KBrancheCalendrierPresence, static_cast<TProprietes*>(nullptr));
    ASSERT_NE(semaines, nullptr);
    ASSERT_NE(calendrier, nullptr);
    EXPECT_EQ(TColor(semaines->Get(QStringLiteral("Couleur"), int32_t(0))), KChoisie);
    EXPECT_EQ(calendrier->Get(QStringLiteral("CalendrierAImprimer"), int32_t(-1)), int32_t(TypeCalendrierAImprimer::Annuel));
    // Opened again over the saved settings, as a print format gives them: the calendar shown,
    // annual, the weeks' colour back when switching.
    Ouvrir<TFicheImpEleveDomaineDePresence>();
    // No button has been ticked in this new dialog: the calendar comes from the saved choice that
    // CreerRapport applies at the first showing.
    EXPECT_TRUE(Fiche->Options().EstCalendrier);
    EXPECT_EQ(Fiche->Options().CalendrierAImprimer, TypeCalendrierAImprimer::Annuel);
    EXPECT_TRUE(Fiche->RBAnnuel->Checked());
    test::CocherCase(*Fiche->RBSemainePresence, true);
    // The weeks branch was not the one shown on opening, so this proves that both branches were
    // saved and loaded.
    EXPECT_EQ(Fiche->Options().Couleurs.Presence, KChoisie);
    Fiche->Button1Click();
    EXPECT_EQ(Fiche->Options().Couleurs.Presence, KPresence) << "the default colours back";
}

// Checks what sets the three genres apart: the presence column and the calendar defaults with
// which a dialog starts.
TEST(GenreDomaineDePresence, LesColonnesDeChaqueGenre)
{
    const struct
    {
        const TGenreDomaineDePresence& Genre;
        const char* Presents;
        TypeCalendrierAImprimer Calendrier;
        bool NumeroSemaine;
    } cas[] = {
        {GenreDomaineDePresenceDiplome(), "ColClassePresents", TypeCalendrierAImprimer::Annuel, false},
        {GenreDomaineDePresenceEleve(), "ColElevePresents", TypeCalendrierAImprimer::Mensuel, true},
        {GenreDomaineDePresenceEnseignant(), "ColProfPresents", TypeCalendrierAImprimer::Mensuel, true},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.Genre.ColonnePresents, QLatin1String(c.Presents));
        // The presence column must be among the obligatory ones, since the weeks band is drawn in
        // it.
        EXPECT_TRUE(c.Genre.Obligatoires.contains(c.Genre.ColonnePresents));
        EXPECT_EQ(c.Genre.CalendrierParDefaut, c.Calendrier);
        EXPECT_EQ(c.Genre.AvecNumeroSemaineParDefaut, c.NumeroSemaine);
    }
}

} // namespace orv
