// The print templates in the program, on a copy of the reference base: the opened base serves
// its external files, so a template written by a list print's operation gets its file in the
// base's own folder, the templates page renames one and deletes another, and the base opened
// again lists what the page left, with the files on disk in step and the last content written. Files beside the base or in
// the base's folder that no row names are never deleted, at opening nor by a deletion, even
// when a row of the base names a path outside its folder.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "app/mondes/personnalisation/MondeModelesImpressionProgramme.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "core/proprietes/Proprietes.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/documents/FormatImpression.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpression.h"
#include "screens/parametres/modelesimpression/FicheParametresModeleImpression.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace orv;

namespace {

// The program's world of the templates page, its names typed from a queue and its boxes
// answered yes and recorded.
class TMondeModelesImpressionSaisie final : public TMondeModelesImpressionProgramme
{
public:
    using TMondeModelesImpressionProgramme::TMondeModelesImpressionProgramme;
    using TMondeModelesImpressionProgramme::SaisirTexte;
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t, int32_t, int32_t, bool, TypeToucheDeValidation& ATouche,
                     QString& ATexte) override
    {
        return test::SaisirDepuisFile(Saisies, ATouche, ATexte);
    }
    bool Confirmer(const QString&) override { return true; }
    void Message(const QString& AMessage, const QString&) override { Alertes << AMessage; }
    std::deque<QString> Saisies;
    QStringList Alertes;
};

Possede<TProprietes> ReglagesModeleEssai(int32_t AOrientation)
{
    auto arbre = FairePossede<TProprietes>();
    arbre->Ajouter(QStringLiteral("ImpSalleListe.Orientation"), TypeValeurProp::DepuisInteger(AOrientation));
    arbre->Ajouter(QStringLiteral("ImpCoursListe.Titre"), TypeValeurProp::DepuisChaine(QStringLiteral("Cours")));
    return arbre;
}

Possede<TFicheParametresModeleImpression> PageModelesEssai(QWidget& AEcran, IMondeModelesImpression& AMonde)
{
    Possede<TFicheParametresModeleImpression> page(
        TImplFrameAffichage::Construire<TFicheParametresModeleImpression>(&AEcran, AMonde));
    page->resize(700, 400);
    return page;
}

int32_t LigneModelePage(const TFicheParametresModeleImpression& APage, uint32_t ANumero)
{
    const auto& modeles = APage.ListeDesModeles();
    for (size_t i = 0; i < modeles.size(); ++i)
        if (modeles[i].NumeroFormat == ANumero)
            return int32_t(i) + APage.ListeModelesImpression()->FixedRows();
    return -1;
}

QStringList NomsModelesPage(const TFicheParametresModeleImpression& APage)
{
    QStringList noms;
    for (const auto& m : APage.ListeDesModeles())
        noms << m.NomFichier;
    return noms;
}

bool EcrireFichierModeles(const QString& AChemin, const QByteArray& AOctets)
{
    if (!QDir().mkpath(QFileInfo(AChemin).absolutePath()))
        return false;
    QFile f(AChemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(AOctets) == AOctets.size();
}

QByteArray LireFichierModeles(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<absent>");
}

} // namespace

TEST(ModelesImpressionBaseOuverte, UnModeleEnregistreRenommeEtSupprimeRelusApresReouverture)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // The base's own folder is named like the base file, beside it.
    const QString racine = programme.Dossier.filePath(QStringLiteral("lycee"));
    // Files that are no rows' files: beside the base, in another folder, and in the base's
    // folder (of the print templates' kind, and at its root).
    const QStringList etrangers{programme.Dossier.filePath(QStringLiteral("notes.txt")),
                                programme.Dossier.filePath(QStringLiteral("autre/garde.mimp")),
                                racine + QStringLiteral("/FormatImp/orphelin.mimp"),
                                racine + QStringLiteral("/a moi.txt")};
    for (const QString& f : etrangers)
        ASSERT_TRUE(EcrireFichierModeles(f, "garde")) << f.toStdString();

    bool serviceRecense = false;
    QStringList avant, apresRenommage, apresSuppression, alertes;
    QString fichierConseil, fichierBureau, fichierRenomme;
    QByteArray ecrit;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        serviceRecense = ABase.ListeProxies()->ProxyRecense(IServiceFichierExterne::IID);
        TMondeModelesImpressionSaisie monde(ABase);
        TFormatsImpression& formats = monde.Formats();
        // Written twice: the second content replaces the first in the same file.
        ASSERT_TRUE(formats.EcrireProprietesModele(QStringLiteral("Conseil"), *ReglagesModeleEssai(3)));
        ASSERT_TRUE(formats.EcrireProprietesModele(QStringLiteral("Conseil"), *ReglagesModeleEssai(2)));
        ASSERT_TRUE(formats.EcrireProprietesModele(QStringLiteral("Bureau"), *ReglagesModeleEssai(1)));
        ecrit = TFormatsImpression::DocumentFormat(*ReglagesModeleEssai(2));
        TXiFormatImpression& table = *ABase.XiFormatImpression();
        const uint32_t conseil = table.GetNumeroModeleDeNom(QStringLiteral("Conseil"));
        const uint32_t bureau = table.GetNumeroModeleDeNom(QStringLiteral("Bureau"));
        ASSERT_NE(conseil, 0u);
        ASSERT_NE(bureau, 0u);
        fichierConseil = ABase.XiFichierExterne()->CheminComplet(table.Get(conseil).NumeroFichierExterne);
        fichierBureau = ABase.XiFichierExterne()->CheminComplet(table.Get(bureau).NumeroFichierExterne);

        QWidget ecran;
        ecran.resize(900, 600);
        const auto page = PageModelesEssai(ecran, monde);
        ASSERT_TRUE(page->Modifiable());
        avant = NomsModelesPage(*page);
        monde.Saisies = {QStringLiteral("Conseil de classe")};
        page->RenommerModele(0, LigneModelePage(*page, conseil));
        apresRenommage = NomsModelesPage(*page);
        fichierRenomme = ABase.XiFichierExterne()->CheminComplet(table.Get(conseil).NumeroFichierExterne);
        ASSERT_EQ(page->ListeModelesImpressionSurAccederInfoFantome(LigneModelePage(*page, bureau)), QStringLiteral("Bureau"));
        page->ListeModelesImpressionSurSuppression();
        apresSuppression = NomsModelesPage(*page);
        alertes = monde.Alertes;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(serviceRecense);
    EXPECT_TRUE(alertes.isEmpty()) << alertes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(avant.contains(QStringLiteral("Conseil")) && avant.contains(QStringLiteral("Bureau")));
    EXPECT_TRUE(apresRenommage.contains(QStringLiteral("Conseil de classe")));
    EXPECT_FALSE(apresRenommage.contains(QStringLiteral("Conseil")));
    EXPECT_FALSE(apresSuppression.contains(QStringLiteral("Bureau")));
    EXPECT_EQ(apresSuppression.size(), avant.size() - 1);
    // The files lie in the base's folder, under the templates' kind, and follow the page.
    EXPECT_EQ(fichierConseil, racine + QStringLiteral("/FormatImp/Conseil.mimp"));
    EXPECT_EQ(fichierBureau, racine + QStringLiteral("/FormatImp/Bureau.mimp"));
    EXPECT_EQ(fichierRenomme, racine + QStringLiteral("/FormatImp/Conseil de classe.mimp"));
    EXPECT_FALSE(QFileInfo::exists(fichierConseil));
    EXPECT_FALSE(QFileInfo::exists(fichierBureau));
    EXPECT_EQ(LireFichierModeles(fichierRenomme), ecrit);
    // Nothing is left to put back at the next opening: the changes are in the base file.
    EXPECT_TRUE(QDir(racine + QStringLiteral("/_SysTransaction")).entryList(QDir::Files).isEmpty());

    // The base opened again (its unlisted files looked for once more) lists what the page left.
    QStringList relus;
    bool renommeLisible = false;
    QByteArray relu;
    const int32_t code2 = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TMondeModelesImpressionSaisie monde(ABase);
        QWidget ecran;
        const auto page = PageModelesEssai(ecran, monde);
        relus = NomsModelesPage(*page);
        const uint32_t renomme = ABase.XiFormatImpression()->GetNumeroModeleDeNom(QStringLiteral("Conseil de classe"));
        const int32_t ligne = LigneModelePage(*page, renomme);
        renommeLisible = renomme != 0 && page->ModeleDeLigne(ligne) && page->ModeleDeLigne(ligne)->FichierLisible;
        relu = TFormatsImpression::DocumentFormat(*monde.Formats().LireProprietesFormatImpression(renomme));
    });
    EXPECT_EQ(code2, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(relus, apresSuppression);
    EXPECT_TRUE(renommeLisible);
    EXPECT_EQ(relu, ecrit);
    for (const QString& f : etrangers)
        EXPECT_EQ(LireFichierModeles(f), QByteArrayLiteral("garde")) << f.toStdString();
    EXPECT_TRUE(QFileInfo::exists(programme.Base));
}

TEST(ModelesImpressionBaseOuverte, UnModeleDontLaLigneSortDuDossierNeSupprimeRien)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString dehors = programme.Dossier.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(EcrireFichierModeles(dehors, "a moi"));
    QStringList alertes;
    bool modeleReste = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // A template whose file row, as a base from elsewhere might hold it, names a file beside
        // the base's folder, and one that names the base file itself.
        const struct
        {
            const char* Nom;
            const char* Chemin;
        } hostiles[] = {{"Hors du dossier", "..\\..\\notes.txt"}, {"La base", "..\\..\\lycee.orv"}};
        for (const auto& h : hostiles) {
            TypeFichierExterne fichier{0, TXiFormatImpression::GenreFichierExterne, QString::fromUtf8(h.Chemin), 5,
                                       CheckSumFichierExterne("a moi")};
            TypeFormatImpression format;
            ABase.XiFormatImpression()->InitialiserArticle(format);
            format.NomDuFormat = QString::fromUtf8(h.Nom);
            format.NumeroFichierExterne = ABase.XiFichierExterne()->CreerCS(fichier);
            (void)ABase.XiFormatImpression()->CreerCS(format);
        }
        TMondeModelesImpressionSaisie monde(ABase);
        QWidget ecran;
        const auto page = PageModelesEssai(ecran, monde);
        for (const auto& h : hostiles) {
            const uint32_t numero = ABase.XiFormatImpression()->GetNumeroModeleDeNom(QString::fromUtf8(h.Nom));
            ASSERT_NE(numero, 0u) << h.Nom;
            const int32_t ligne = LigneModelePage(*page, numero);
            ASSERT_NE(page->ModeleDeLigne(ligne), nullptr) << h.Nom;
            EXPECT_FALSE(page->ModeleDeLigne(ligne)->FichierLisible) << h.Nom << ": shown red, its path refused";
            (void)page->ListeModelesImpressionSurAccederInfoFantome(ligne);
            page->ListeModelesImpressionSurSuppression();
        }
        modeleReste = ABase.XiFormatImpression()->GetNumeroModeleDeNom(QStringLiteral("Hors du dossier")) != 0 &&
                      ABase.XiFormatImpression()->GetNumeroModeleDeNom(QStringLiteral("La base")) != 0;
        alertes = monde.Alertes;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    // The deletion is refused and told; the row stays with its template.
    EXPECT_EQ(alertes.size(), 2) << alertes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(modeleReste);
    EXPECT_EQ(LireFichierModeles(dehors), QByteArrayLiteral("a moi"));
    EXPECT_GT(QFileInfo(programme.Base).size(), 0);
}
