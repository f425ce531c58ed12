// The prints of the students of promotions and of groups in the program, on copies of the
// reference base and of the school-size base managing students, the main window on show and the
// list's first promotion or group clicked (the students' frame shows its radios only then):
// "Imprimer" on the students beside the promotion list opens the first over the frame on show,
// its radios clicked as a user does; every promotion is printed
// one a page to PDF, read back with each promotion's heading and students; the entry and exit
// dates are offered over the whole year and refused while the frame shows a chosen date. Beside
// the group list of the school-size base, the second prints the groups' students under their
// headings.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "presentation/colonnes/InfosColonne.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/InfosColonneImp.h"
#include "controls/selection/SXSkinTransfert.h"
#include "screens/impression/listes/FicheImpDiplomeEleve.h"
#include "screens/impression/listes/FicheImpGroupeEleve.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/eleves/FicheAffEleves.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace orv;

namespace {

TFicheAffEleves* FicheAffElevesCourante()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<TFicheAffEleves*>(composition->AffichageCourant()) : nullptr;
}

// The resources of that genre (classes, groups) that have students, with the last names of their
// students.
std::map<QString, std::set<QString>> ElevesParClasse(TBaseXiOV& ABase, TypeGenreRessource AGenre = TypeGenreRessource::Classe)
{
    std::map<QString, std::set<QString>> r;
    for (uint32_t e : ABase.XiEleve()->NumerosArticles())
        for (uint32_t c : ABase.XiRelationRessourceEleve()->NumerosRessourcesDEleveNumero(e))
            if (ABase.XiRessource()->Existe(c)) {
                const TypeRessource classe = ABase.XiRessource()->Get(c);
                if (classe.Genre == AGenre && !classe.Nom.isEmpty())
                    r[classe.Nom].insert(ABase.XiEleve()->Get(e).Nom);
            }
    return r;
}

// The columns the dialog offers, on either side of its transfer control, by name.
QStringList ColonnesOffertes(TFicheImpDiplomeEleve& AFiche, IDefinitionImpressionOV* ACatalogue)
{
    const auto* definition = dynamic_cast<const TDefinitionImpressionOV*>(ACatalogue);
    TCatalogueColonnes* colonnes = definition ? definition->Colonnes() : nullptr;
    QStringList r;
    if (!colonnes)
        return r;
    const TSXSkinTransfert& t = *AFiche.QRVCLImprimante1->OzmSelection;
    for (const std::vector<uint32_t>& cote : {t.EnsembleOrigine.CopierVersTableau(), t.ListeDeDestination.CopierVersTableau()})
        for (uint32_t n : cote)
            r << TInfosColonneImp::Get(*colonnes, n).NomColonne;
    return r;
}

bool DatesOffertes(TFicheImpDiplomeEleve& AFiche, IDefinitionImpressionOV* ACatalogue)
{
    const QStringList offertes = ColonnesOffertes(AFiche, ACatalogue);
    EXPECT_TRUE(offertes.contains(QStringLiteral("ColEleveNom"))) << offertes.join(u',').toStdString();
    return offertes.contains(QStringLiteral("ColEleveDateEntree")) && offertes.contains(QStringLiteral("ColEleveDateSortie"));
}

// The main window on show at the size of the tests' screen, so that the displays it shows are on
// show and their controls are clicked where a user clicks them.
void MontrerFenetrePrincipale(test::TProgrammeSurBaseEssai& AProgramme)
{
    QWidget* fenetre = AProgramme.Application ? AProgramme.Application->EcranPrincipal() : nullptr;
    ASSERT_NE(fenetre, nullptr);
    fenetre->resize(1280, 1024);
    fenetre->show();
    QApplication::processEvents();
}

// The students' display beside the list (of class TListe) at that address, on show in the main
// window, the list's first row clicked: the display shows its title and radios only while a
// resource is chosen beside it, and "tous" only while a single one is.
template <class TListe>
TFicheAffEleves* MontrerElevesDe(test::TProgrammeSurBaseEssai& AProgramme, const QString& AAdresse)
{
    MontrerFenetrePrincipale(AProgramme);
    if (::testing::Test::HasFatalFailure())
        return nullptr;
    TListe* liste = test::AfficherListeProgrammeEssai<TListe>(AAdresse);
    if (!liste) {
        ADD_FAILURE() << AAdresse.toStdString() << ": no list shown";
        return nullptr;
    }
    test::CliquerLigne(*liste->Liste(), 1);
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_EQ(liste->Liste()->NombreLignesSelectionnees(), 1);
    TFicheAffEleves* eleves = FicheAffElevesCourante();
    EXPECT_TRUE(eleves && eleves->isVisible()) << "the students are the current display, on show";
    return eleves;
}

} // namespace

TEST(ImpressionDiplomeEleveBaseOuverte, LesElevesDeChaquePromotionUneParPageEnPdf)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        std::map<QString, std::set<QString>> attendus;
        test::TBilanImpressionListe bilan;
        bool dates[2] = {false, true};
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            ABase.ParametresConfiguration()->FGestionParEleves = true;
            ASSERT_FALSE(test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Classe).isEmpty());
            attendus = ElevesParClasse(ABase);
            ASSERT_FALSE(attendus.empty()) << "the base has students in classes";
            TFicheAffEleves* eleves = MontrerElevesDe<TFicheListeClasse>(programme, QStringLiteral("PLANNINGS.CLASSES.LISTEELEVES"));
            ASSERT_NE(eleves, nullptr) << "the promotions' students are the current display";
            // At a chosen date the entry and exit dates mean nothing.
            test::CliquerCase(*eleves->BtnALaDate());
            ASSERT_TRUE(eleves->BtnALaDate()->Checked());
            EXPECT_TRUE(test::ManipulerListe<TFicheImpDiplomeEleve>(programme, [&](TFicheImpDiplomeEleve& AFiche) {
                dates[0] = DatesOffertes(AFiche, programme.Application->Catalogue().get());
            }));
            // Over the year every student the classes had.
            test::CliquerCase(*eleves->BtnTous());
            ASSERT_TRUE(eleves->BtnTous()->Checked());
            EXPECT_TRUE(test::ManipulerListe<TFicheImpDiplomeEleve>(programme, [&](TFicheImpDiplomeEleve& AFiche) {
                dates[1] = DatesOffertes(AFiche, programme.Application->Catalogue().get());
                EXPECT_TRUE(AFiche.UneListeParDiplome());
                EXPECT_TRUE(AFiche.UneListeParPage());
            }));
            bilan = test::ImprimerListeEnPdf<TFicheImpDiplomeEleve>(programme, dossier.path());
        });
        ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
        EXPECT_FALSE(dates[0]) << "entry and exit dates refused at a chosen date";
        EXPECT_TRUE(dates[1]) << "entry and exit dates offered over the year";
        EXPECT_TRUE(bilan.Vue);
        EXPECT_EQ(bilan.Titre, QStringLiteral("Impression des élèves des promotions"));
        EXPECT_GT(bilan.Tout, 0u);
        EXPECT_TRUE(bilan.Fermee) << programme.Messages.join(u'|').toStdString();
        ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
        const QString chemin = QDir(dossier.path()).filePath(bilan.Fichiers.first());
        const QString texte = test::TexteDuPdf(chemin);
        EXPECT_TRUE(texte.contains(QStringLiteral("Liste des élèves"))) << texte.left(2000).toStdString();
        for (const auto& [classe, noms] : attendus) {
            const QRegularExpression entete(QRegularExpression::escape(classe) + QStringLiteral("\\s+\\(\\d+\\)"));
            EXPECT_TRUE(texte.contains(entete)) << classe.toStdString() << "\n" << texte.left(2000).toStdString();
            for (const QString& nom : noms)
                EXPECT_TRUE(texte.contains(nom)) << classe.toStdString() << ": " << nom.toStdString();
        }
        // One promotion a page at least.
        EXPECT_GE(test::NombrePagesPdf(chemin), int32_t(attendus.size()));
    }
}

TEST(ImpressionDiplomeEleveBaseOuverte, LesElevesDeChaqueGroupeEnPdf)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ecole));
    test::InstallerCatalogueImpressionListe(programme);
    QStringList groupes;
    test::TBilanImpressionListe bilan;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        ABase.ParametresConfiguration()->FGestionParEleves = true;
        groupes = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Groupe);
        ASSERT_FALSE(groupes.isEmpty());
        TFicheAffEleves* eleves = MontrerElevesDe<TFicheListeGroupe>(programme, QStringLiteral("PLANNINGS.GROUPES.LISTEELEVES"));
        ASSERT_NE(eleves, nullptr) << "the groups' students are the current display";
        test::CliquerCase(*eleves->BtnTous());
        ASSERT_TRUE(eleves->BtnTous()->Checked());
        bilan = test::ImprimerListeEnPdf<TFicheImpGroupeEleve>(programme, dossier.path());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Vue);
    EXPECT_GT(bilan.Tout, 0u);
    EXPECT_TRUE(bilan.Fermee) << programme.Messages.join(u'|').toStdString();
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
    // Some group has students, printed under its heading with their count.
    qsizetype entetes = 0;
    for (const QString& groupe : groupes)
        if (texte.contains(QRegularExpression(QRegularExpression::escape(groupe) + QStringLiteral("\\s+\\([1-9]\\d*\\)"))))
            ++entetes;
    EXPECT_GT(entetes, 0) << texte.left(2000).toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des élèves")));
}
