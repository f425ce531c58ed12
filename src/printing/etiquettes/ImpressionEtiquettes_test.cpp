// The label print job over a small base and a recording printer: its settings read back with
// the job, the margins and gutters it imposes, the coherence checks (an overflow within the
// tolerance prints, beyond it or with paddings that fill the label it is refused with the
// coherence message), the walk in both filling orders (full and begun sheets, empty labels), a
// label's lines (an empty first address line skipped), a sheet without margin on a printer that
// cannot reach its edges kept on one page with its text inside, and sheets written to PDF read
// back with pdftotext in the filling order.

#include "printing/etiquettes/ImpressionEtiquettes.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/proprietes/Proprietes.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Lieu.h"
#include "domain/ressources/Ressource.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/communs/TableRessourcesImp.h"
#include "printing/etiquettes/ImprimableEtiquette.h"
#include "printing/etiquettes/SourcesEtiquettes.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTemporaryDir>

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;
using P = TypePositionInfoCours;
using O = TypeOrdreParcoursEtiquette;

// The words of each line of the text that holds one of the names.
std::vector<QStringList> LignesDeNoms(const QString& ATexte)
{
    std::vector<QStringList> lignes;
    for (const QString& l : ATexte.split(QLatin1Char('\n'))) {
        QStringList noms;
        for (const QString& mot : l.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (mot.startsWith(QStringLiteral("Nom")))
                noms << mot;
        if (!noms.isEmpty())
            lignes.push_back(noms);
    }
    return lignes;
}

struct ImpressionEtiquettesEssai : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // A4 at 600 dpi, 100 pixels (4.2 mm) the printer cannot reach on each side.
        Imprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        Nouveau();
    }

    // A new job: A4 portrait, 3 × 8 labels of 70 × 37 mm without margins or gutters.
    void Nouveau()
    {
        Travail = FairePossede<TImpressionEtiquettes>(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")},
                                                       Imprimante, F.Base);
        Travail->Alerte = [this](const QString& ATitre, const QString& ATexte) { Alertes << ATitre + u'|' + ATexte; };
        Travail->GetRapport().Options().Orientation = TPrinterOrientation::poPortrait;
        TOptionsImprimableEtiquette& o = Travail->OptionsEtiquette();
        o.RenduPlanche().SetEtiquettesParLigne(3);
        o.RenduPlanche().SetEtiquettesParColonne(8);
        o.RenduEtiquette().Largeur10eMM = 700;
        o.RenduEtiquette().Hauteur10eMM = 370;
        o.Police.TailleSouhaitee = 9;
        Travail->GetRapport().ConfigurerCible();
    }

    // The first students "Nom01", "Nom02"... with an address, made when first asked, as a table
    // of people.
    TTableRessourcesImp Eleves(int ANombre)
    {
        for (int i = int(FEleves.size()) + 1; i <= ANombre; ++i) {
            const uint32_t e = F.Eleve(QStringLiteral("Nom%1").arg(i, 2, 10, QLatin1Char('0')));
            TypeEleve eleve = F.Base->XiEleve()->Get(e);
            eleve.Adresse.Adresse1 = QStringLiteral("%1 rue Haute").arg(i);
            F.Base->XiEleve()->ModifierCS(e, eleve);
            FEleves.push_back(e);
        }
        TTableRessourcesImp t(16);
        for (int i = 0; i < ANombre; ++i)
            t.AjouterElement(FEleves[size_t(i)], G::EleveImp);
        return t;
    }
    std::vector<uint32_t> FEleves;

    // The PDF the job writes, as text.
    QString ImprimerEnPdf(const TTableRessourcesImp& APersonnes)
    {
        QTemporaryDir dossier;
        test::TDialoguesCibleEssai dialogues;
        TCibleRapportPDF pdf(Travail->GetRapport(), Imprimante, dialogues);
        pdf.OptionsPDF().Repertoire = dossier.path();
        pdf.OptionsPDF().ConfirmationRepertoire = false;
        Travail->GetRapport().SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
        const bool imprime = Travail->LancerImpression(&APersonnes, false);
        Travail->GetRapport().SetCibleRapport(Travail->GetListeCibles().GetCible(TypeCibleRapport::impCibleImprimante),
                                              TypeCibleRapport::impCibleImprimante);
        QStringList pdfs;
        for (QDirIterator it(dossier.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            pdfs << it.next();
        if (!imprime || pdfs.size() != 1)
            return QString();
        return test::TexteDuPdf(pdfs[0]);
    }

    test::TBaseEssaiVide F;
    test::TImprimanteEssai Imprimante;
    Possede<TImpressionEtiquettes> Travail;
    QStringList Alertes;
};

} // namespace

TEST_F(ImpressionEtiquettesEssai, LesReglagesRelusImposentLeTravailEtLesMargesDeLaPlanche)
{
    Travail->OptionsEtiquette().RenduPlanche().Marges.SetGauche(0.5L);
    Travail->OptionsEtiquette().RenduPlanche().Gouttieres.SetVertical(0.2L);
    Travail->GetRapport().Options().AvecDate = true;
    TProprietes reglages;
    Travail->EcrireOptions(reglages);
    EXPECT_TRUE(reglages.ProprieteExiste(QStringLiteral("CibleEtiquetteImprimante")));

    TImpressionEtiquettes autre(TIdentiteRapportOV{}, Imprimante, F.Base);
    autre.LireOptions(reglages);
    const TOptionsRapport& o = autre.GetRapport().Options();
    EXPECT_EQ(o.NomDuJob, QStringLiteral("Etiquettes"));
    EXPECT_FALSE(o.AvecDate);
    EXPECT_FALSE(o.AvecPied);
    EXPECT_EQ(autre.OptionsEtiquette().RenduPlanche().EtiquettesParLigne(), 3);
    EXPECT_EQ(o.MargesPage.Gauche(), 0.5L) << "the page margins are the sheet's";
    // The gap between two labels of a row is the sheet's vertical gutter.
    EXPECT_EQ(autre.OptionsEtiquette().GouttieresBlocs.Horizontal(), 0.2L);
    EXPECT_EQ(autre.OptionsEtiquette().GouttieresBlocs.Vertical(), 0.0L);
    EXPECT_EQ(autre.GetRapport().TaillePapier(), QSize(2100, 2970));
}

// 2 labels across without gutter nor margin on 210 mm: an overflow of 0.5 % prints (the last
// column shortened, one sheet), 2 % is refused; paddings raised to a printer margin that fills
// the label are refused too.
TEST_F(ImpressionEtiquettesEssai, LaCoherenceDeLaPlancheDecideDeLImpression)
{
    struct TCas
    {
        const char* Nom;
        int32_t Largeur10eMM;
        int32_t Hauteur10eMM;
        // The printer's unreachable margin, in pixels at 600 dpi.
        int32_t NonImprimable;
        bool Imprime;
        bool DansMargeErreur;
    };
    const TCas cas[] = {
        {"tient", 1000, 370, 100, true, false},
        {"dépasse de 0,5 %", 1055, 370, 100, true, true},
        {"dépasse de 2 %", 1071, 370, 100, false, false},
        // 6 mm unreachable on each side: the paddings of a 12 mm label leave nothing inside.
        {"paddings de la largeur", 120, 370, 142, false, false},
        {"paddings de la hauteur", 1000, 120, 142, false, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Imprimante.AvecImprimante(600, QSize(4961, 7016),
                                  TRect{c.NonImprimable, c.NonImprimable, 4961 - c.NonImprimable, 7016 - c.NonImprimable});
        Nouveau();
        Imprimante.Travaux.clear();
        Alertes.clear();
        TOptionsImprimableEtiquette& o = Travail->OptionsEtiquette();
        o.RenduPlanche().SetEtiquettesParLigne(2);
        o.RenduEtiquette().Largeur10eMM = c.Largeur10eMM;
        o.RenduEtiquette().Hauteur10eMM = c.Hauteur10eMM;
        EXPECT_EQ(Travail->EstPlancheEtiquetteEnAdequationDansMargeErreur(TSensEtiquettes::Horizontal), c.DansMargeErreur);
        const TTableRessourcesImp personnes = Eleves(4);
        EXPECT_EQ(Travail->LancerImpression(&personnes, false), c.Imprime);
        if (c.Imprime) {
            EXPECT_TRUE(Alertes.isEmpty());
            ASSERT_EQ(Imprimante.Travaux.size(), 1u);
            EXPECT_EQ(Imprimante.Travaux[0].Feuilles.size(), 1u) << "the shortened column stays on its sheet";
            EXPECT_EQ(Travail->Imprimable().TaillesXEnAdequationDansMargeErreur, c.DansMargeErreur);
        } else {
            EXPECT_EQ(Alertes, QStringList{QStringLiteral("Impression impossible !|") + TImpressionEtiquettes::MsgTaillesIncoherentes()});
            EXPECT_TRUE(Imprimante.Travaux.empty());
        }
    }
    TTableRessourcesImp vide(16);
    EXPECT_FALSE(Travail->LancerImpression(&vide, false)) << "nobody to print";
    EXPECT_FALSE(Travail->LancerImpression(nullptr, false));
}

// 2 × 8 labels filled top to bottom: the positions walked and the person each prints (0 for an
// empty label).
TEST(ParcoursEtiquettes, PositionsEtPersonnesDeHautEnBas)
{
    test::TImprimanteEssai imprimante;
    TOptionsImprimableEtiquette o(FairePossede<TRenduEtiquette>(TMarges()));
    o.RenduPlanche().SetEtiquettesParLigne(2);
    o.RenduPlanche().SetEtiquettesParColonne(8);
    struct TCas
    {
        const char* Nom;
        O Ordre;
        int32_t Personnes;
        int32_t Positions;
        // Person printed at positions 1, 2, 3, 4, 5, 6, 15, 16, 17.
        std::vector<int32_t> Imprimees;
    };
    const TCas cas[] = {
        {"16 de haut en bas", O::opHautEnBas, 16, 16, {1, 9, 2, 10, 3, 11, 8, 16, 17}},
        {"17 de haut en bas", O::opHautEnBas, 17, 17, {1, 9, 2, 10, 3, 11, 8, 16, 17}},
        {"10 de haut en bas", O::opHautEnBas, 10, 15, {1, 9, 2, 10, 3, 11, 8, 16, 17}},
        {"10 de gauche à droite", O::opGaucheADroite, 10, 10, {1, 2, 3, 4, 5, 6, 15, 16, 17}},
        {"personne", O::opHautEnBas, 0, 0, {1, 9, 2, 10, 3, 11, 8, 16, 17}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        o.OrdreParcours = c.Ordre;
        TTableRessourcesImp t(16);
        for (int32_t i = 1; i <= c.Personnes; ++i)
            t.AjouterElement(uint32_t(i), G::EleveImp);
        TRessourceEtiquettes source(nullptr);
        source.SetRessources(&t);
        source.InitialiserParcours();
        EXPECT_EQ(source.RemplirSourcesEtiquettes(o), c.Positions);
        std::vector<int32_t> marchees;
        for (; !source.EstEpuise(); source.Avancer())
            marchees.push_back(source.NumeroCourant());
        ASSERT_EQ(int32_t(marchees.size()), c.Positions);
        for (size_t i = 0; i < marchees.size(); ++i)
            EXPECT_EQ(marchees[i], int32_t(i) + 1);
        EXPECT_EQ(source.NumeroCourant(), 0) << "an exhausted walk is back at 0";
        const int32_t positions[] = {1, 2, 3, 4, 5, 6, 15, 16, 17};
        for (size_t i = 0; i < std::size(positions); ++i)
            EXPECT_EQ(PersonneEtiquette(positions[i], o), c.Imprimees[i]) << positions[i];
    }
    const TPlaceEtiquette place = PlaceEtiquette(17, o);
    EXPECT_EQ(place.Planche, 1);
    EXPECT_EQ(place.Colonne, 1);
    EXPECT_EQ(place.Ligne, 1);
}

// A label's lines: the name, the address lines present (the first one present starting the
// address), the postal code and the town after it; other kinds and unknown people give none.
TEST_F(ImpressionEtiquettesEssai, LesLignesDUneEtiquette)
{
    TBaseXiOV& b = *F.Base;
    TypeLieu lieu;
    lieu.Libelle = QStringLiteral("Paris");
    const uint32_t paris = b.XiLieu()->CreerCS(lieu);
    const uint32_t lea = F.Eleve(QStringLiteral("Bernard"));
    TypeEleve e = b.XiEleve()->Get(lea);
    e.Prenom = QStringLiteral("Léa");
    e.Adresse.Adresse2 = QStringLiteral("  Bâtiment B ");
    e.Adresse.Adresse3 = QStringLiteral("3 rue Haute");
    e.Adresse.CodePostal = QStringLiteral("75005");
    e.Adresse.Ville = paris;
    b.XiEleve()->ModifierCS(lea, e);
    const uint32_t durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t salle = F.Ressource(TypeGenreRessource::Salle, QStringLiteral("101"));
    TypeResponsable r;
    b.XiResponsable()->InitialiserArticle(r);
    r.Nom = QStringLiteral("Bernard");
    r.Prenoms = QStringLiteral("Marc");
    r.Adresse.Adresse1 = QStringLiteral("3 rue Haute");
    const uint32_t marc = b.XiResponsable()->CreerCS(r);

    TTableRessourcesImp t(16);
    t.AjouterElement(lea, G::EleveImp);
    t.AjouterElement(durand, G::ProfesseurImp);
    t.AjouterElement(marc, G::ParentImp);
    t.AjouterElement(salle, G::SalleImp);
    TRessourceEtiquettes source(&b);
    source.SetRessources(&t);
    TOptionsImprimableEtiquette o(FairePossede<TRenduEtiquette>(TMarges()));
    o.RenduEtiquette().AvecStyleBold = true;
    const TFontStyles gras = fsBold;
    struct TCas
    {
        const char* Nom;
        int32_t Personne;
        TypeInfosCours Lignes;
    };
    const TCas cas[] = {
        {"étudiante sans première ligne", 1,
         {{QStringLiteral("Bernard Léa"), gras, P::impPosDebutLigne},
          {QStringLiteral("Bâtiment B"), gras, P::impPosDebutLigne},
          {QStringLiteral("3 rue Haute"), gras, P::impPosPremierDuGenre},
          {QStringLiteral("75005"), gras, P::impPosDebutLigne},
          {QStringLiteral("Paris"), gras, P::impPosSuivantDuGenre}}},
        {"enseignant sans adresse", 2, {{QStringLiteral("Durand"), gras, P::impPosDebutLigne}}},
        {"parent", 3,
         {{QStringLiteral("Bernard Marc"), gras, P::impPosDebutLigne}, {QStringLiteral("3 rue Haute"), gras, P::impPosDebutLigne}}},
        {"salle", 4, {}},
        {"hors de la table", 5, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(source.GenererContenu(c.Personne, o), c.Lignes);
    }
}

// No sheet margin on a printer that cannot reach 4.2 mm of each edge: the edge labels lose that
// much, so the 2 × 8 labels of 105 × 37 mm (296 mm down the page) stay on one sheet, every
// text within the printable area.
TEST_F(ImpressionEtiquettesEssai, SansMargeLesEtiquettesDesBordsRestentImprimables)
{
    TOptionsImprimableEtiquette& o = Travail->OptionsEtiquette();
    o.RenduPlanche().SetEtiquettesParLigne(2);
    o.RenduEtiquette().Largeur10eMM = 1050;
    const TTableRessourcesImp personnes = Eleves(16);
    ASSERT_TRUE(Travail->LancerImpression(&personnes, false)) << Alertes.join(u'\n').toStdString();
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    const test::TImprimanteEssai::TTravail& travail = Imprimante.Travaux[0];
    ASSERT_EQ(travail.Feuilles.size(), 1u);
    const test::TImprimanteEssai::TFeuille& feuille = travail.Feuilles[0];
    ASSERT_TRUE(feuille.AvecTextes);
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(travail.TaillePage)).contains(feuille.EtendueTextes))
        << feuille.EtendueTextes.left() << ' ' << feuille.EtendueTextes.top() << ' ' << feuille.EtendueTextes.right() << ' '
        << feuille.EtendueTextes.bottom();

    // At 600 dpi a label is 2480 × 874 pixels; the printer cannot reach about 100 of each edge
    // (as the engine converts it), the paddings are a seventh of 37 mm (125 pixels).
    TRapport& rapport = Travail->GetRapport();
    rapport.GenererPages();
    const TMarges& nonImprimable = Travail->GetListeCibles().GetCible(TypeCibleRapport::impCibleImprimante)->Options().MargesNonImprimable;
    const int32_t ni = nonImprimable.GaucheEnPixels();
    EXPECT_NEAR(ni, 100, 3);
    EXPECT_EQ(nonImprimable.HautEnPixels(), ni);
    const TImprimableEtiquette& imprimable = Travail->Imprimable();
    struct TCas
    {
        int32_t Colonne, Ligne;
        QSize Bloc;
    };
    const TCas cas[] = {{1, 1, {2480 - ni, 874 - ni}}, {2, 4, {2480 - ni, 874}}, {1, 8, {2480 - ni, 874 - ni}}};
    for (const TCas& c : cas) {
        QSize t(2480, 874);
        imprimable.RetirerMargesNonImprimables(t, c.Colonne, c.Ligne);
        EXPECT_EQ(t, c.Bloc) << c.Colonne << ',' << c.Ligne;
    }
    // Along an edge the text starts where the padding ends on the paper, elsewhere after the padding.
    const int32_t p = Travail->OptionsEtiquette().RenduEtiquette().Padding.GaucheEnPixels();
    EXPECT_NEAR(p, 125, 2);
    const TRect texte = imprimable.RectTexte(TRect{0, 0, 2480 - ni, 874 - ni}, 1, 1);
    EXPECT_EQ(texte.Left, p - ni);
    EXPECT_EQ(texte.Top, p - ni);
    EXPECT_EQ(texte.Right, 2480 - ni - p);
    EXPECT_EQ(texte.Bottom, 874 - ni - p);
    rapport.LibererPages();
}

TEST_F(ImpressionEtiquettesEssai, VingtQuatreAdressesDansLOrdreDeRemplissage)
{
    const TTableRessourcesImp personnes = Eleves(24);
    struct TCas
    {
        const char* Nom;
        O Ordre;
        QStringList PremiereLigne;
    };
    const TCas cas[] = {
        {"de gauche à droite", O::opGaucheADroite, {QStringLiteral("Nom01"), QStringLiteral("Nom02"), QStringLiteral("Nom03")}},
        {"de haut en bas", O::opHautEnBas, {QStringLiteral("Nom01"), QStringLiteral("Nom09"), QStringLiteral("Nom17")}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Travail->OptionsEtiquette().OrdreParcours = c.Ordre;
        const QString texte = ImprimerEnPdf(personnes);
        EXPECT_EQ(texte.count(QLatin1Char('\f')), 1) << "one sheet";
        const std::vector<QStringList> lignes = LignesDeNoms(texte);
        ASSERT_FALSE(lignes.empty()) << texte.toStdString();
        EXPECT_EQ(lignes.front(), c.PremiereLigne) << texte.toStdString();
        for (int i = 1; i <= 24; ++i) {
            EXPECT_TRUE(texte.contains(QStringLiteral("Nom%1").arg(i, 2, 10, QLatin1Char('0')))) << i;
            EXPECT_TRUE(texte.contains(QStringLiteral("%1 rue Haute").arg(i))) << i;
        }
    }
}

// Top to bottom, 10 people on a 2 × 8 sheet: column 1 holds 1 to 8, column 2 holds 9 and 10,
// the rest of column 2 empty; 49 people left to right take two full sheets and one begun.
TEST_F(ImpressionEtiquettesEssai, PlanchesEntameesEtEtiquettesVides)
{
    TOptionsImprimableEtiquette& o = Travail->OptionsEtiquette();
    o.RenduPlanche().SetEtiquettesParLigne(2);
    o.RenduEtiquette().Largeur10eMM = 1000;
    o.OrdreParcours = O::opHautEnBas;
    const QString dix = ImprimerEnPdf(Eleves(10));
    EXPECT_EQ(dix.count(QLatin1Char('\f')), 1);
    const std::vector<QStringList> lignes = LignesDeNoms(dix);
    ASSERT_EQ(lignes.size(), 8u) << dix.toStdString();
    EXPECT_EQ(lignes[0], (QStringList{QStringLiteral("Nom01"), QStringLiteral("Nom09")}));
    EXPECT_EQ(lignes[1], (QStringList{QStringLiteral("Nom02"), QStringLiteral("Nom10")}));
    for (size_t i = 2; i < 8; ++i)
        EXPECT_EQ(lignes[i], QStringList{QStringLiteral("Nom%1").arg(i + 1, 2, 10, QLatin1Char('0'))});

    o.RenduPlanche().SetEtiquettesParLigne(3);
    o.RenduEtiquette().Largeur10eMM = 700;
    o.OrdreParcours = O::opGaucheADroite;
    EXPECT_EQ(ImprimerEnPdf(Eleves(49)).count(QLatin1Char('\f')), 3) << "49 labels: two full sheets and one begun";
    EXPECT_EQ(Travail->GetRapport().NumeroDernierePage(), 0) << "the pages go with the output";
}

} // namespace orv

namespace orv {

// Without a printer the sheet is checked against A4 in the report's orientation.
TEST(ImpressionEtiquettesSansImprimante, LaPlancheSeMesureSurUnA4)
{
    test::TImprimanteEssai imprimante;
    TImpressionEtiquettes travail(TIdentiteRapportOV{}, imprimante, nullptr);
    travail.GetRapport().Options().Orientation = TPrinterOrientation::poPortrait;
    EXPECT_EQ(travail.Papier(), QSize(2100, 2970));
    travail.GetRapport().Options().Orientation = TPrinterOrientation::poLandscape;
    EXPECT_EQ(travail.Papier(), QSize(2970, 2100));
    EXPECT_EQ(travail.Geometrie().LongueurSansMarges(TSensEtiquettes::Horizontal), 2970);
}

} // namespace orv
