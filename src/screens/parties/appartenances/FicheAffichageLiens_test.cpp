// The links between parts offscreen over a small base: the order of the links table, a vanished
// part, the other promotions brought by a shared student, several additions with one refused, a
// mandatory link that stays, a promotion selected without student management, the link entry
// over every row, the settings left as they are or refused with their reason, a refused toggle
// told with its reason, the pencils over the link columns' titles and a click on them where they
// are seen, and the screen compared with its reference picture.

#include "screens/parties/appartenances/FicheAffichageLiens.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "data/acces/ServiceRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "platform/rtl/Possede.h"
#include "rules/noms/NomsRessources.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parties/appartenances/FicheParamLiens.h"
#include "screens/parties/appartenances/FicheSaisieLien.h"
#include "screens/parties/appartenances/MondeLiens.h"
#include "screens/parties/testing/PartiesEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/tables/RelationRessources.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

namespace orv {
namespace {

class TMondeLiensEssai : public test::THoteEcranEssai<IMondeLiens>
{
public:
    explicit TMondeLiensEssai(test::TBasePartiesEssai& ABase) : FBase(ABase) { BaseOuverte = ABase.Base; }

    std::vector<uint32_t> Relations;
    test::TParametresUtilisateurEssai Parametres;
    QStringList Alertes, Informations, Appels;
    // The resources the service refuses to link, and a refusal of every call with its reason.
    std::set<uint32_t> Refusees;
    QString Refus;
    bool SelonEleves = false, SelonAutres = false;
    std::function<void(TFicheSaisieLien&)> Saisie;
    std::function<void(TFicheParamLiens&)> Parametrage;

    std::vector<uint32_t> RelationsSelectionnees() override { return Relations; }
    bool DroitModificationDiplome() override { return true; }
    bool DroitModificationTD() override { return true; }
    const IParametresUtilisateurClient& ParametresClient() override { return Parametres; }
    void Alerte(const QString& ATitre, const QString& AMessage) override { Alertes << ATitre + QLatin1Char('|') + AMessage; }
    void Information(const QString&, const QString& AMessage) override { Informations << AMessage; }
    TStatut AjouterLien(uint32_t S, uint32_t C) override
    {
        Appels << QStringLiteral("+%1").arg(C);
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        Lier(S, C, false);
        return TStatut::Succes();
    }
    TStatut SupprimerLien(uint32_t S, uint32_t C) override
    {
        Appels << QStringLiteral("-%1").arg(C);
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        Detruire(S, C);
        return TStatut::Succes();
    }
    uint32_t AjouterLiens(uint32_t S, const std::vector<uint32_t>& ARessources) override
    {
        uint32_t faits = 0;
        for (const uint32_t r : ARessources) {
            Appels << QStringLiteral("+%1").arg(r);
            if (!Refusees.contains(r) && LienEntreRessources(*FBase.Base, S, r) == 0) {
                Lier(S, r, false);
                ++faits;
            }
        }
        return faits;
    }
    TStatut SupprimerLiens(uint32_t S, const std::vector<uint32_t>& ARessources) override
    {
        for (const uint32_t r : ARessources) {
            Appels << QStringLiteral("-%1").arg(r);
            Detruire(S, r);
        }
        return TStatut::Succes();
    }
    bool LiensSelonEleves(uint32_t) override { return SelonEleves; }
    bool LienSelonAutresClasses() override { return SelonAutres; }
    TStatut ModifierLiensSelonEleves(uint32_t, bool AValeur) override
    {
        Appels << QStringLiteral("promotion %1").arg(AValeur);
        if (!Refus.isEmpty())
            return TStatut::Echec(Refus);
        SelonEleves = AValeur;
        return TStatut::Succes();
    }
    TStatut ModifierLiensAutresClasses(bool AValeur) override
    {
        Appels << QStringLiteral("autres %1").arg(AValeur);
        SelonAutres = AValeur;
        return TStatut::Succes();
    }
    void MettreAJourLignesPromotions() override {}
    void ActualiserListePromotions() override {}
    void ExecuterSaisieLien(TFicheSaisieLien& AFiche) override
    {
        if (Saisie)
            Saisie(AFiche);
    }
    void ExecuterParamLiens(TFicheParamLiens& AFiche) override
    {
        if (Parametrage)
            Parametrage(AFiche);
    }

    // Through the real resource service, which keeps the links' identifiers.
    void Lier(uint32_t S, uint32_t C, bool AObligatoire)
    {
        uint32_t n = 0;
        DonnerServiceRessource(&FBase.Liste)->AjouterLien(S, C, AObligatoire, n);
    }

private:
    void Detruire(uint32_t S, uint32_t C) { DonnerServiceRessource(&FBase.Liste)->SupprimerLien(S, C, false); }

    test::TBasePartiesEssai& FBase;
};

class EcranLiens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QHash<QString, QString> t;
        for (const char* cle : {"EcrAffLiensAucuneSelection", "EcrAffLiensAucuneSelectionSansDiplome",
                                "EcrAffLiensCertainsLiensImpossibles", "EcrAffLiensLienImpossible",
                                "EcrAffLiensLiensImpossibles", "EcrSaisieLiensCoursCommunOuMemeRegroupement",
                                "EcrAffLiensCommentaire2", "EcrAffLiensCommentaire3"})
            t.insert(QString::fromLatin1(cle), QString::fromLatin1(cle));
        ASSERT_TRUE(Traductions.Charger(t));
        B.Base->ParametresConfiguration()->FGestionParEleves = true;
        // Names alone in the lists, so that the sort texts are the names.
        P6A = B.Promotion(QStringLiteral("6A"));
        P6B = B.Promotion(QStringLiteral("6B"));
        const uint32_t groupes = B.Partition(P6A, QStringLiteral("Groupes"));
        const uint32_t arts = B.Partition(P6A, QStringLiteral("Arts"));
        G1 = B.TD(groupes, QStringLiteral("G1"), QStringLiteral("G1"));
        G2 = B.TD(groupes, QStringLiteral("G2"), QStringLiteral("G2"));
        Dessin = B.TD(arts, QStringLiteral("DES"), QStringLiteral("Dessin"));
        Latin = B.Option(P6A, QStringLiteral("LAT"), QStringLiteral("Latin"));
        B1 = B.TD(B.Partition(P6B, QStringLiteral("Groupes")), QStringLiteral("B1"), QStringLiteral("B1"));
    }
    void TearDown() override { Possede<QWidget> fin(Fiche.data()); }

    // The promotions list's row of a resource: promotion → resource.
    uint32_t Ligne(uint32_t APromotion, uint32_t ARessource)
    {
        for (const uint32_t n : B.Base->XiRelationRessources()->NumerosArticlesDeRessource1Numero(APromotion))
            if (B.Base->XiRelationRessources()->Get(n).NumeroRessource2 == ARessource)
                return n;
        return B.Relier(APromotion, ARessource);
    }
    TFicheAffichageLiens& Ecran()
    {
        if (!Fiche) {
            Fiche = TImplFrameAffichage::Construire<TFicheAffichageLiens>(nullptr, Monde);
            Fiche->resize(600, 600);
        }
        return *Fiche;
    }
    // A student of 6A, of its parts G1 and B1, and of 6B.
    void InscrireAlice()
    {
        const uint32_t alice = B.Eleve(QStringLiteral("Alice"));
        for (const uint32_t r : {P6A, G1, B1, P6B})
            B.Inscrire(alice, r);
    }
    void Choisir(uint32_t APromotion, uint32_t ARessource)
    {
        Monde.Relations = {Ligne(APromotion, ARessource)};
        Ecran().Actualiser();
    }
    std::vector<uint32_t> Autres(bool AAutres)
    {
        std::vector<uint32_t> n;
        if (AAutres)
            for (const TypeLigneAutreClasse& l : Ecran().Tables().AutresClasses)
                n.push_back(l.NumeroRessource);
        else
            for (const TypeLigneLien& l : Ecran().Tables().Liens)
                n.push_back(l.NoRessource2);
        return n;
    }
    size_t Rang(bool AAutres, uint32_t ARessource)
    {
        const std::vector<uint32_t> n = Autres(AAutres);
        return size_t(std::find(n.begin(), n.end(), ARessource) - n.begin());
    }
    // The title's settings button clicked, the screen on show.
    void CliquerParametres()
    {
        Ecran().show();
        QApplication::processEvents();
        test::CliquerBouton(*Ecran().BtnParametres);
    }
    // The row of that resource in the parts' list double-clicked, as a user toggles its link.
    void DoubleCliquerLien(uint32_t ARessource)
    {
        Ecran().show();
        QApplication::processEvents();
        test::DoubleCliquerCellule(*Ecran().ListeLiens, 0, uint32_t(Rang(false, ARessource) + 1));
    }

    test::TTraductionsEssai Traductions;
    test::TBasePartiesEssai B;
    TMondeLiensEssai Monde{B};
    QPointer<TFicheAffichageLiens> Fiche;
    uint32_t P6A = 0, P6B = 0, G1 = 0, G2 = 0, Dessin = 0, Latin = 0, B1 = 0;
};

// The rows of both tables, by what is selected and who shares students.
TEST_F(EcranLiens, TablesSelonLaSelection)
{
    // Alice is in 6A, G1 and, in the other promotion, B1 and 6B.
    InscrireAlice();
    struct TCas
    {
        const char* Nom;
        std::function<void()> Choix;
        std::vector<uint32_t> Liens, AutresClasses;
    };
    const std::vector<TCas> cas = {
        // Options first (no partition name), then the TDs by partition name.
        {"promotion", [&] { Choisir(P6A, P6A); }, {Latin, Dessin, G1, G2}, {B1, P6B}},
        {"partie", [&] { Choisir(P6A, G1); }, {Latin, Dessin, G2}, {B1, P6B}},
        {"partie sans eleve", [&] { Choisir(P6A, G2); }, {Latin, Dessin, G1}, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Choix();
        EXPECT_EQ(Autres(false), c.Liens);
        std::vector<uint32_t> autres = Autres(true);
        std::sort(autres.begin(), autres.end());
        std::vector<uint32_t> attendu = c.AutresClasses;
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(autres, attendu);
    }
    // G1 shares Alice with the promotion, not G2.
    Choisir(P6A, P6A);
    EXPECT_TRUE(Ecran().Tables().Liens[Rang(false, G1)].ElevesEnCommun);
    EXPECT_FALSE(Ecran().Tables().Liens[Rang(false, G2)].ElevesEnCommun);

    // A part that left the base: both tables empty.
    TBaseXiOV& base = *B.Base;
    const TNomsRessources noms(base, Monde.Parametres);
    EXPECT_TRUE(ConstruireTablesLiens(base, noms, 999999, true).Liens.empty());
    EXPECT_TRUE(ConstruireTablesLiens(base, noms, 999999, true).AutresClasses.empty());
}

TEST_F(EcranLiens, SansSelectionUniqueOuSansGestionParEleves)
{
    Monde.Relations = {Ligne(P6A, G1), Ligne(P6A, G2)};
    Ecran().Actualiser();
    EXPECT_FALSE(Ecran().LabelMessageAucuneSelection->isHidden());
    EXPECT_EQ(Ecran().LabelMessageAucuneSelection->text(), QStringLiteral("EcrAffLiensAucuneSelection"));
    EXPECT_EQ(Ecran().Selection(), 0u);

    B.Base->ParametresConfiguration()->FGestionParEleves = false;
    Choisir(P6A, P6A);
    EXPECT_EQ(Ecran().Selection(), 0u);
    EXPECT_FALSE(Ecran().LabelMessageAucuneSelection->isHidden());
    EXPECT_EQ(Ecran().LabelMessageAucuneSelection->text(), QStringLiteral("EcrAffLiensAucuneSelectionSansDiplome"));
    EXPECT_TRUE(Ecran().ListePartiesAutresClasses->isHidden());

    // A part still shows its promotion's parts, without the other promotions.
    Choisir(P6A, G1);
    EXPECT_EQ(Ecran().Selection(), G1);
    EXPECT_TRUE(Ecran().Tables().AutresClasses.empty());
}

TEST_F(EcranLiens, ClicBasculeUnLienSaufObligatoire)
{
    Choisir(P6A, G1);
    // No link: made; again: removed.
    DoubleCliquerLien(G2);
    EXPECT_NE(LienEntreRessources(*B.Base, G1, G2), 0u);
    DoubleCliquerLien(G2);
    EXPECT_EQ(LienEntreRessources(*B.Base, G1, G2), 0u);

    // A mandatory link: nothing called, the row fixed, its hint.
    Monde.Lier(Dessin, G1, true);
    Ecran().Actualiser();
    Monde.Appels.clear();
    DoubleCliquerLien(Dessin);
    EXPECT_TRUE(Monde.Appels.isEmpty());
    EXPECT_NE(LienEntreRessources(*B.Base, G1, Dessin), 0u);
    EXPECT_TRUE(Ecran().LigneFixe(false, Rang(false, Dessin)));
    EXPECT_EQ(Ecran().HintLien(false, Rang(false, Dessin)), QStringLiteral("EcrAffLiensCommentaire2"));
    EXPECT_FALSE(Ecran().LigneFixe(false, Rang(false, G2)));

    // A promotion and its own part cannot be linked: the row is fixed.
    Choisir(P6A, P6A);
    EXPECT_TRUE(Ecran().LigneFixe(false, Rang(false, G2)));
}

TEST_F(EcranLiens, RefusDUnBasculementDitSaRaison)
{
    Choisir(P6A, G1);
    Monde.Refus = QStringLiteral("Droit insuffisant");
    DoubleCliquerLien(G2);
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("EcrAffLiensLienImpossible|Droit insuffisant")});
    EXPECT_EQ(LienEntreRessources(*B.Base, G1, G2), 0u);
}

TEST_F(EcranLiens, PlusieursAjoutsDontUnRefuse)
{
    Choisir(P6A, G1);
    struct TCas
    {
        const char* Nom;
        std::vector<uint32_t> Ressources;
        std::set<uint32_t> Refusees;
        const char* Titre;
    };
    for (const TCas& c : {TCas{"un refuse sur trois", {G2, Dessin, Latin}, {Dessin}, "EcrAffLiensCertainsLiensImpossibles"},
                          TCas{"tous refuses", {G2, Latin}, {G2, Latin}, "EcrAffLiensLiensImpossibles"},
                          TCas{"le seul refuse", {G2}, {G2}, "EcrAffLiensLienImpossible"},
                          TCas{"aucun refuse", {Dessin}, {}, nullptr}}) {
        SCOPED_TRACE(c.Nom);
        Monde.Alertes.clear();
        Monde.Refusees = c.Refusees;
        // Each case starts without links.
        for (const uint32_t r : {G2, Dessin, Latin})
            if (LienEntreRessources(*B.Base, G1, r) != 0) {
                ASSERT_TRUE(Monde.SupprimerLiens(G1, {r}));
            }
        Ecran().AjouterLiensAvecMessages(G1, c.Ressources);
        if (c.Titre)
            EXPECT_EQ(Monde.Alertes, QStringList{QString::fromLatin1(c.Titre)
                                                 + QStringLiteral("|EcrSaisieLiensCoursCommunOuMemeRegroupement")});
        else
            EXPECT_TRUE(Monde.Alertes.isEmpty()) << Monde.Alertes.join(QLatin1Char('/')).toStdString();
    }
}

TEST_F(EcranLiens, SaisieSansSelectionAgitSurToutesLesLignes)
{
    Choisir(P6A, G1);
    bool selectionPossible = true;
    // The dialog shown as the program shows it, answered by the user's clicks.
    Monde.Saisie = [&](TFicheSaisieLien& F) {
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget&) {
            selectionPossible = F.RBMettreSelection->isEnabled() || F.RBEnleverSelection->isEnabled();
            EXPECT_TRUE(F.RBMettreTous->Checked());
            test::CliquerBouton(*F.BtnValider);
        });
        F.Executer();
    };
    Ecran().show();
    QApplication::processEvents();
    test::CliquerBouton(*Ecran().BtnCrayonClasse);
    EXPECT_FALSE(selectionPossible);
    for (const uint32_t r : {Latin, Dessin, G2})
        EXPECT_NE(LienEntreRessources(*B.Base, G1, r), 0u) << r;

    // Every row taken away again.
    Monde.Saisie = [&](TFicheSaisieLien& F) {
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget&) {
            test::CocherCase(*F.RBEnleverTous, true);
            test::CliquerBouton(*F.BtnValider);
        });
        F.Executer();
    };
    test::CliquerBouton(*Ecran().BtnCrayonClasse);
    for (const uint32_t r : {Latin, Dessin, G2})
        EXPECT_EQ(LienEntreRessources(*B.Base, G1, r), 0u) << r;
}

// The pictures after the titles show for what the screen shows and open the settings like the
// title's button.
TEST_F(EcranLiens, ImagesDesTitresOuvrentLesParametres)
{
    struct TCas
    {
        const char* Nom;
        std::vector<uint32_t> Relations;
        bool Image2, Image3;
    };
    const std::vector<TCas> cas = {{"partie", {Ligne(P6A, G1)}, true, true},
                                   {"promotion", {Ligne(P6A, P6A)}, false, true},
                                   {"deux lignes", {Ligne(P6A, G1), Ligne(P6A, G2)}, false, false}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Relations = c.Relations;
        Ecran().Actualiser();
        EXPECT_EQ(!Ecran().Image2->isHidden(), c.Image2);
        EXPECT_EQ(!Ecran().Image3->isHidden(), c.Image3);
    }
    Choisir(P6A, G1);
    int ouvertures = 0;
    Monde.Parametrage = [&](TFicheParamLiens&) { ++ouvertures; };
    Ecran().show();
    QApplication::processEvents();
    for (TSXFlatBoutonImage* image : {Ecran().Image2, Ecran().Image3})
        test::CliquerBouton(*image);
    EXPECT_EQ(ouvertures, 2);
    // Placed after their titles' texts, not over them.
    EXPECT_GT(Ecran().Image3->x(), Ecran().TitreListeAutresClasses->x());
}

TEST_F(EcranLiens, ParametresEnVigueurSansServiceRefusDits)
{
    Choisir(P6A, G1);
    Monde.Parametrage = [&](TFicheParamLiens& F) {
        EXPECT_TRUE(F.RBNePasPrendreEnCompteEleves->Checked());
        F.ChoisirPromotion(false);
        F.ChoisirAutresClasses(false);
        EXPECT_TRUE(Monde.Appels.isEmpty());
        F.ChoisirPromotion(true);
        EXPECT_TRUE(F.RBPrendreEnCompteEleves->Checked());
    };
    CliquerParametres();
    EXPECT_EQ(Monde.Appels, QStringList{QStringLiteral("promotion 1")});

    // A refusal is told with its reason; the buttons show the stored value again.
    Monde.Refus = QStringLiteral("Étudiants en commun");
    Monde.Parametrage = [&](TFicheParamLiens& F) {
        F.ChoisirPromotion(false);
        EXPECT_TRUE(F.RBPrendreEnCompteEleves->Checked());
    };
    CliquerParametres();
    ASSERT_EQ(Monde.Alertes.size(), 1);
    EXPECT_TRUE(Monde.Alertes[0].endsWith(QStringLiteral("|Étudiants en commun")));
}

// The settings dialog shows each choice's picture (the students, the hand) in its button; a
// click on the picture chooses as a click on the button.
TEST_F(EcranLiens, LesParametresMontrentLesImagesDesChoix)
{
    Choisir(P6A, G1);
    bool vu = false;
    Monde.Parametrage = [&](TFicheParamLiens& F) {
        vu = true;
        F.show();
        for (QLabel* image : {F.Image1, F.Image2, F.Image3, F.Image4}) {
            ASSERT_NE(image, nullptr);
            EXPECT_GE(image->pixmap().width(), 16) << "a real picture, not the placeholder";
        }
        EXPECT_EQ(F.Image1->parentWidget(), F.RBPrendreEnCompteEleves);
        EXPECT_EQ(F.Image4->parentWidget(), F.RBNePasPrendreEnCompteEleves2);
        EXPECT_TRUE(F.Image1->testAttribute(Qt::WA_TransparentForMouseEvents)) << "its click goes to its button";
    };
    CliquerParametres();
    EXPECT_TRUE(vu);
}

// Each list's pencil sits over the second title row of its link column, the link picture being
// drawn in the first.
TEST_F(EcranLiens, LesCrayonsSurLaSecondeLigneDeTitreDeLaColonneDesLiens)
{
    InscrireAlice();
    Ecran().show();
    Choisir(P6A, G1);
    QApplication::processEvents();
    for (const auto& [crayon, liste] : {std::pair{Ecran().BtnCrayonClasse, Ecran().ListeLiens},
                                        std::pair{Ecran().BtnCrayonAutre, Ecran().ListePartiesAutresClasses}}) {
        SCOPED_TRACE(liste->objectName().toStdString());
        ASSERT_FALSE(crayon->isHidden());
        TOzMStringList* grille = liste->Liste();
        const QRect cellule = grille->CellRect(1, 1);
        ASSERT_FALSE(cellule.isEmpty());
        const QRect rect(grille->viewport()->mapFrom(crayon->parentWidget(), crayon->geometry().topLeft()), crayon->size());
        EXPECT_TRUE(cellule.contains(rect.center())) << "pencil centre in the second title row of the link column";
        EXPECT_EQ(rect.top(), cellule.top() + 2);
        EXPECT_LE(std::abs(rect.center().x() - cellule.center().x()), 1) << "centred across the column";
    }
}

// Where the grabbed screen shows APicture whole (its magenta pixels standing for transparent,
// every other pixel as in the picture): the centres of the places found, top to bottom.
std::vector<QPoint> PlacesDeLImage(const QImage& AEcran, const QImage& APicture)
{
    const QImage ecran = AEcran.convertToFormat(QImage::Format_RGB32);
    const QImage image = APicture.convertToFormat(QImage::Format_ARGB32);
    std::vector<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) == 255 && (p & 0xFFFFFFu) != 0xFF00FFu)
                points.push_back({x, y});
    std::vector<QPoint> places;
    if (points.empty())
        return places;
    for (int y = 0; y + image.height() <= ecran.height(); ++y)
        for (int x = 0; x + image.width() <= ecran.width(); ++x) {
            bool pareil = true;
            for (const QPoint& p : points) {
                const QRgb a = ecran.pixel(x + p.x(), y + p.y());
                const QRgb b = image.pixel(p);
                if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8) {
                    pareil = false;
                    break;
                }
            }
            if (pareil)
                places.push_back(QPoint(x + image.width() / 2, y + image.height() / 2));
        }
    return places;
}

// The pencils are the screen's only way to the link entry: each shows its whole picture where
// the screen is grabbed, and a mouse click there opens the link entry of its list (a pencil drawn
// as a bar two pixels wide could not be found, nor aimed at).
TEST_F(EcranLiens, UnClicSurLeCrayonVuOuvreLaSaisieDesLiens)
{
    InscrireAlice();
    Ecran().show();
    Choisir(P6A, G1);
    QApplication::processEvents();
    const QImage crayon = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("crayon"));
    ASSERT_GE(crayon.width(), 16) << "the pencil's picture, not the placeholder";
    const std::vector<QPoint> places = PlacesDeLImage(Ecran().grab().toImage(), crayon);
    ASSERT_EQ(places.size(), 2u) << "one pencil over each list's link column";
    std::vector<int> listes;
    Monde.Saisie = [&](TFicheSaisieLien& F) { listes.push_back(F.Tag()); };
    for (const QPoint& place : places) {
        QWidget* cible = Ecran().childAt(place);
        ASSERT_NE(cible, nullptr);
        QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(&Ecran(), place));
    }
    std::sort(listes.begin(), listes.end());
    EXPECT_EQ(listes, (std::vector<int>{0, 1})) << "the parts' list, then the other promotions'";
}

TEST_F(EcranLiens, ImageDeReference)
{
    (void)PrendreGraphiquesAbsents();
    const QFont avant = QApplication::font();
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(8);
    QApplication::setFont(police);
    // Alice shares 6A, G1 and, in 6B, B1: G1 has a link to Dessin and students in common with B1.
    InscrireAlice();
    Monde.Lier(G1, Dessin, false);
    Ecran().show();
    Choisir(P6A, G1);
    QApplication::processEvents();
    const QImage image = Ecran().grab().toImage();
    QApplication::setFont(avant);
    EXPECT_TRUE(PrendreGraphiquesAbsents().isEmpty()) << "a picture the screen draws is missing";
    // Each control's area on its own, and each cell of both lists: a pencil or a link picture
    // missing is most of its area.
    std::vector<QRect> zones = test::ZonesDesControles(Ecran());
    for (TSXSkinListe* liste : {Ecran().ListeLiens, Ecran().ListePartiesAutresClasses}) {
        TOzMStringList& grille = *liste->Liste();
        for (int32_t r = 0; r < grille.RowCount(); ++r)
            for (int32_t c = 0; c < grille.ColCount(); ++c)
                if (const QRect cellule = grille.CellRect(c, r); !cellule.isEmpty())
                    zones.push_back(QRect(grille.viewport()->mapTo(&Ecran(), cellule.topLeft()), cellule.size()));
    }
    EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(), QStringLiteral("liens_partie"), zones));
}

} // namespace
} // namespace orv
