// The print templates and the label customisation in the program, on a copy of the reference
// base with the guest connected: both pages are registered for real; a custom word typed on the
// customisation page through the program's world is stored, and once the page is closed the main
// menu's caption that names the word shows it, from a language module loaded afresh. The
// print-format operations over the program's print-format service and external-files service
// write a template and read it back,
// make a template from one print's settings, list a template's prints and write the guest's
// personal format into the users' folder.

#include "app/demarrage/LangueProgrammeEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/personnalisation/MondeModelesImpressionProgramme.h"
#include "app/mondes/personnalisation/MondeModificationTraductionProgramme.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "core/outils/EntitesSgml.h"
#include "core/proprietes/Proprietes.h"
#include "core/serialisation/FluxSerialisable.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/menus/EcrMenus.h"
#include "domain/documents/FormatImpression.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "printing/listes/FormatsImpression.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/LangueFichier.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "screens/parametres/modelesimpression/FicheParametresModeleImpression.h"
#include "screens/parametres/traduction/FicheParametreModificationTraduction.h"
#include "screens/parametres/traduction/LibellesPersonnalisables.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresModificationTraduction.h"

#include <QAction>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace orv;

namespace {

// A language module beside a "Config.lng" naming it the default, so that the program's label
// step loads it again by the language in use.
bool EcrireModuleEssaiPersonnalisation(const QString& ADossier)
{
    const QHash<QString, QString> textes{
        {QStringLiteral("EcrMenusImportASCIIAuto"), QStringLiteral("Import automatique des $R§enseignants")},
        {QStringLiteral("EcrMenusFicheEnseignant"), QStringLiteral("Fiche $R§enseignant")}};
    QString chaines;
    for (auto it = textes.cbegin(); it != textes.cend(); ++it)
        chaines += QStringLiteral("<chaine cle=\"%1\">%2</chaine>")
                       .arg(EchapperCaracteresXML(it.key(), true), EchapperCaracteresXML(it.value(), false));
    QFile module(QDir(ADossier).filePath(QStringLiteral("essai.lng")));
    QFile config(QDir(ADossier).filePath(QStringLiteral("Config.lng")));
    if (!module.open(QIODevice::WriteOnly) || !config.open(QIODevice::WriteOnly))
        return false;
    module.write(TLangueFichier::Ecrire({{QStringLiteral("CHAINES"), chaines.toUtf8()}}));
    config.write("Defaut=essai.lng\n");
    return true;
}

// The program's world of the customisation page, its words typed from a queue.
class TMondeTraductionSaisie final : public TMondeModificationTraductionProgramme
{
public:
    using TMondeModificationTraductionProgramme::TMondeModificationTraductionProgramme;
    using TMondeModificationTraductionProgramme::SaisirTexte;
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t, int32_t, int32_t, bool, TypeToucheDeValidation& ATouche,
                     QString& ATexte) override
    {
        return test::SaisirDepuisFile(Saisies, ATouche, ATexte);
    }
    void Message(const QString& AMessage, const QString&) override { Alertes << AMessage; }
    std::deque<QString> Saisies;
    QStringList Alertes;
};

Possede<TProprietes> ReglagesEssaiModele()
{
    auto arbre = FairePossede<TProprietes>();
    arbre->Ajouter(QStringLiteral("ImpSalleListe.Orientation"), TypeValeurProp::DepuisInteger(2));
    arbre->Ajouter(QStringLiteral("ImpCoursListe.Titre"), TypeValeurProp::DepuisChaine(QStringLiteral("Cours de l'année")));
    return arbre;
}

} // namespace

TEST(PersonnalisationBaseOuverte, UnMotPersonnaliseSurLaPageApparaitDansLeMenu)
{
    // A program run before this one leaves the dictionary after its finalisation.
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QTemporaryDir langue;
    ASSERT_TRUE(langue.isValid());
    ASSERT_TRUE(EcrireModuleEssaiPersonnalisation(langue.path()));
    TChangementDeLangue::DefinirDossierProgramme(langue.path());
    programme.Environnement.ChargerLangue = [] {
        (void)TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>(QLocale(QLocale::French)));
    };
    bool modelesEnregistres = false, traductionEnregistree = false;
    QStringList alertes;
    QString menuAvant, menuApres, stocke;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(900, 600);
        {
            Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
                QString::fromLatin1(TFicheParametresModeleImpression::NomClasse), &ecran));
            modelesEnregistres = dynamic_cast<TFicheParametresModeleImpression*>(cadre.get()) != nullptr;
        }
        {
            Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
                QString::fromLatin1(TFicheParametreModificationTraduction::NomClasse), &ecran));
            traductionEnregistree = dynamic_cast<TFicheParametreModificationTraduction*>(cadre.get()) != nullptr;
        }
        QAction* item = programme.Application->FicheMenus()->Item(u"CmdImportASCIIAuto");
        ASSERT_NE(item, nullptr);
        menuAvant = item->text();
        {
            const TLibellesPersonnalisables libelles;
            TMondeTraductionSaisie monde(ABase, libelles);
            monde.Saisies = {QStringLiteral("professeurs")};
            Possede<TFicheParametreModificationTraduction> page(
                TImplFrameAffichage::Construire<TFicheParametreModificationTraduction>(&ecran, monde));
            TOzMStringList* liste = page->ListeTraduction()->Liste();
            const int32_t colonne = liste->NumeroColonneParNom(QStringLiteral("NewPluriel"));
            TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
            bool continuer = false;
            liste->Colonne(colonne)->AppliquerProcedureEdition(colonne, page->ListeTraduction()->FixedRows() + 1, touche,
                                                                continuer);
            alertes = monde.Alertes;
        }
        stocke = ABase.ParametresModificationTraduc()->GetTraduction(QStringLiteral("$R§enseignants"));
        menuApres = item->text();
    });
    test::ReinitialiserLangueProgrammeEssai();
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(modelesEnregistres);
    EXPECT_TRUE(traductionEnregistree);
    EXPECT_TRUE(alertes.isEmpty()) << alertes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stocke, QStringLiteral("professeurs"));
    EXPECT_EQ(menuAvant, QStringLiteral("Import automatique des enseignants"));
    EXPECT_NE(menuAvant, menuApres);
    EXPECT_EQ(menuApres, QStringLiteral("Import automatique des [Professeurs]"));
}

TEST(PersonnalisationBaseOuverte, ModelesEtFormatPersonnelParLeServiceDuProgramme)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QByteArray ecrit, relu;
    QStringList impressions, impressionsNeuf;
    QString nomPerso, fichierPerso;
    bool persoEcrit = false, persoLisible = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TMondeModelesImpressionProgramme modeles(ABase);
        TFormatsImpression& formats = modeles.Formats();
        const Possede<TProprietes> arbre = ReglagesEssaiModele();
        ASSERT_TRUE(formats.EcrireProprietesModele(QStringLiteral("Conseil"), *arbre));
        const uint32_t conseil = ABase.XiFormatImpression()->GetNumeroModeleDeNom(QStringLiteral("Conseil"));
        ASSERT_NE(conseil, 0u);
        ecrit = TFormatsImpression::DocumentFormat(*arbre);
        relu = TFormatsImpression::DocumentFormat(*formats.LireProprietesFormatImpression(conseil));
        formats.ListerImpressionsDuFormat(conseil, impressions);
        TProprietes salles;
        salles.Ajouter(QStringLiteral("Orientation"), TypeValeurProp::DepuisInteger(1));
        ASSERT_TRUE(formats.EcrireSousProprietesModele(QStringLiteral("Neuf"), QStringLiteral("ImpSalleListe"), salles));
        formats.ListerImpressionsDuFormat(ABase.XiFormatImpression()->GetNumeroModeleDeNom(QStringLiteral("Neuf")),
                                          impressionsNeuf);
        nomPerso = formats.NomFormatPersoUtilisateur();
        persoEcrit = formats.EcrireProprietesFormatPerso(*arbre).EstSucces();
        persoLisible = formats.FormatPersoLisible();
        if (const uint32_t perso = formats.NumeroFormatPersoUtilisateur())
            fichierPerso = ABase.XiFichierExterne()->Get(ABase.XiFormatImpression()->Get(perso).NumeroFichierExterne)
                               .CheminRelatif;
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(relu, ecrit);
    EXPECT_EQ(impressions, QStringList({QStringLiteral("ImpCoursListe"), QStringLiteral("ImpSalleListe")}));
    EXPECT_EQ(impressionsNeuf, QStringList{QStringLiteral("ImpSalleListe")});
    EXPECT_TRUE(nomPerso.startsWith(QStringLiteral("UTILISATEURS\\"))) << nomPerso.toStdString();
    EXPECT_TRUE(persoEcrit) << nomPerso.toStdString();
    EXPECT_TRUE(persoLisible);
    EXPECT_EQ(fichierPerso, nomPerso);
}

// The program on its own French texts: the menu caption that names the teachers carries the tag
// in the module, shows the bare word once started, takes the base's word when one is stored and
// gives the default back when the word is cleared.
TEST(PersonnalisationBaseOuverte, LesTextesFrancaisDuProgrammePrennentLeMotDeLaBase)
{
    const QString dossier = qEnvironmentVariable("ORV_DOSSIER_MODULE_FRANCAIS");
    if (dossier.isEmpty())
        GTEST_SKIP() << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    TChangementDeLangue::DefinirDossierProgramme(dossier);
    programme.Environnement.ChargerLangue = [] {
        (void)TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>(QLocale(QLocale::French)));
    };
    QString demarrage, personnalise, efface, consultation;
    // Texts beyond the menus: a title that is the word alone, a sentence naming it, before and
    // after the word is customised and once it is cleared.
    QStringList autres;
    const auto lireAutres = [&] {
        autres << Txt_(u"SupConstEnseignants") << Txt_(u"EcrAffPlanningAucuneSelectionProf");
    };
    TStatut stockage = TStatut::Succes(), effacement = TStatut::Succes();
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QAction* item = programme.Application->FicheMenus()->Item(u"CmdImportASCIIAuto");
        ASSERT_NE(item, nullptr);
        demarrage = item->text();
        lireAutres();
        const TLibellesPersonnalisables libelles;
        TMondeModificationTraductionProgramme monde(ABase, libelles);
        stockage = monde.ModifierOuAjouterTraductions(QStringLiteral("$R§enseignants"), QStringLiteral("professeurs"));
        personnalise = item->text();
        lireAutres();
        // The texts kept at start-up still hold the tags: the next word starts from them.
        consultation = Txt_(u"EcrMenusFicheEnseignant");
        effacement = monde.ModifierOuAjouterTraductions(QStringLiteral("$R§enseignants"), QString());
        efface = item->text();
        lireAutres();
    });
    test::ReinitialiserLangueProgrammeEssai();
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    const QString phrase = QStringLiteral("Sélectionnez un ou plusieurs %1 dans la liste pour afficher leur planning.");
    EXPECT_EQ(autres, (QStringList{QStringLiteral("Enseignants"), phrase.arg(QStringLiteral("enseignants")),
                                   // The tag's capital makes the word mixed-case: the bracketed word
                                   // takes a capital, as in the menus.
                                   QStringLiteral("Professeurs"), phrase.arg(QStringLiteral("[Professeurs]")),
                                   QStringLiteral("Enseignants"), phrase.arg(QStringLiteral("enseignants"))}));
    EXPECT_EQ(demarrage, QStringLiteral("Import automatique des enseignants"));
    EXPECT_TRUE(stockage.EstSucces()) << stockage.Message().toStdString();
    EXPECT_EQ(personnalise, QStringLiteral("Import automatique des [Professeurs]"));
    EXPECT_EQ(consultation, QStringLiteral("Fiche enseignant"));
    EXPECT_TRUE(effacement.EstSucces()) << effacement.Message().toStdString();
    EXPECT_EQ(efface, QStringLiteral("Import automatique des enseignants"));
}
