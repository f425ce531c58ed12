// The language page in the program, on a copy of the reference base with the guest connected:
// two language modules of the test's own beside a "Config.lng", French loaded at start-up and a
// customised word in the base; choosing English on the page loads the English module, renames
// the menus and the work groups and tabs, keeps the customised word and stores English in the
// user's settings; Italian, which no line of "Config.lng" names, falls on the default module and
// the interface is French again, as the stored language then says.

#include "app/demarrage/LangueProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "core/outils/EntitesSgml.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/LangueFichier.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "screens/preferences/FramePreferenceLangue.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "users/parametres/ChoixLangue.h"
#include "users/parametres/Messages.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

bool EcrireModuleLangueEssai(const QString& ADossier, const QString& AFichier, const QHash<QString, QString>& ATextes)
{
    QString chaines;
    for (auto it = ATextes.cbegin(); it != ATextes.cend(); ++it)
        chaines += QStringLiteral("<chaine cle=\"%1\">%2</chaine>")
                       .arg(EchapperCaracteresXML(it.key(), true), EchapperCaracteresXML(it.value(), false));
    QFile module(QDir(ADossier).filePath(AFichier));
    if (!module.open(QIODevice::WriteOnly))
        return false;
    module.write(TLangueFichier::Ecrire({{QStringLiteral("CHAINES"), chaines.toUtf8()}}));
    return true;
}

// English first: its locale finds its line before the default one.
bool EcrireModulesLangueEssai(const QString& ADossier)
{
    QFile config(QDir(ADossier).filePath(QStringLiteral("Config.lng")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write("en=essai_en.lng\nDefaut=essai_fr.lng\n");
    return EcrireModuleLangueEssai(ADossier, QStringLiteral("essai_fr.lng"),
                                   {{QStringLiteral("ChoixLangue_RS_LCIDInterface"), QStringLiteral("1036")},
                                    {QStringLiteral("EcrMenusImportASCIIAuto"),
                                     QStringLiteral("Import automatique des $R§enseignants")},
                                    {QStringLiteral("SupGroupeDeTravailPlanningsTitre"), QStringLiteral("Plannings")},
                                    {QStringLiteral("SupConstSalles1"), QStringLiteral("Salles")}})
           && EcrireModuleLangueEssai(ADossier, QStringLiteral("essai_en.lng"),
                                      {{QStringLiteral("ChoixLangue_RS_LCIDInterface"), QStringLiteral("2057")},
                                       {QStringLiteral("EcrMenusImportASCIIAuto"),
                                        QStringLiteral("Automatic import of $R§enseignants")},
                                       {QStringLiteral("SupGroupeDeTravailPlanningsTitre"), QStringLiteral("Timetables")},
                                       {QStringLiteral("SupConstSalles1"), QStringLiteral("Rooms")}});
}

// No language module, no dictionary, the program's resource strings kept; and the language
// names and the interface's locale, which this test reads, declared again in case a test run
// before dropped them.
void ReinitialiserLangueEssai()
{
    test::ReinitialiserLangueProgrammeEssai();
    TModulesProcessus::DeclarerResourceStrings({&ChoixLangue_RS_Francais, &ChoixLangue_RS_Italien,
                                                &ChoixLangue_RS_Anglais, &ChoixLangue_RS_LCIDInterface});
}

struct TEtatLangueEssai
{
    QString Menu;
    QString Groupe;
    QString Onglet;
    TypeChoixLangue Stockee = TypeChoixLangue::CL_LangueFrancais;
    TypeChoixLangue EnCours = TypeChoixLangue::CL_LangueFrancais;
};

TEtatLangueEssai EtatLangueEssai(test::TProgrammeSurBaseEssai& AProgramme)
{
    TEtatLangueEssai e;
    if (QAction* item = AProgramme.Application->FicheMenus()->Item(u"CmdImportASCIIAuto"))
        e.Menu = item->text();
    if (const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
        if (TSXGroupesDeTravail* groupes = moteur->GetGroupesDeTravail())
            if (TGroupeDeTravail* plannings = groupes->GroupeDeTravailDeID(QStringLiteral("PLANNINGS"))) {
                e.Groupe = plannings->Nom;
                if (TOnglet* salles = plannings->Onglets().OngletDeID(QStringLiteral("SALLES")))
                    e.Onglet = salles->Nom;
            }
    if (const TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
        e.Stockee = parametres->ChoixLangue();
    e.EnCours = TChoixLangue::TypeChoixLangueEnCours();
    return e;
}

} // namespace

TEST(LangueBaseOuverte, LAnglaisRenommeMenusEtOngletsEtGardeLeMotPersonnalise)
{
    ReinitialiserLangueEssai();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QTemporaryDir langue;
    ASSERT_TRUE(langue.isValid());
    ASSERT_TRUE(EcrireModulesLangueEssai(langue.path()));
    TChangementDeLangue::DefinirDossierProgramme(langue.path());
    programme.Environnement.ChargerLangue = [] {
        (void)TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>(QLocale(QLocale::French)));
    };
    bool page = false;
    TEtatLangueEssai avant, apres, italien;
    QStringList messagesAnglais;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ABase.ParametresModificationTraduc()->SetTraduction(QStringLiteral("$R§enseignants"), QStringLiteral("professeurs"));
        QCoreApplication::processEvents();
        avant = EtatLangueEssai(programme);
        QWidget ecran;
        ecran.resize(900, 600);
        auto* langues = dynamic_cast<TFramePreferenceLangue*>(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFramePreferenceLangue::NomClasse), &ecran));
        page = langues != nullptr;
        ASSERT_NE(langues, nullptr);
        langues->ComboBoxChoixLangues->ChangeIndex(int(TypeChoixLangue::CL_LangueAnglais));
        QCoreApplication::processEvents();
        apres = EtatLangueEssai(programme);
        messagesAnglais = programme.Messages;
        // No module names Italian: the default line gives the French module, which is not
        // Italian; the interface is then French again and says so by its stored language.
        programme.Messages.clear();
        langues->ComboBoxChoixLangues->ChangeIndex(int(TypeChoixLangue::CL_LangueItalien));
        QCoreApplication::processEvents();
        italien = EtatLangueEssai(programme);
    });
    ReinitialiserLangueEssai();
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(page);
    EXPECT_EQ(avant.Menu, QStringLiteral("Import automatique des [Professeurs]"));
    EXPECT_EQ(avant.Groupe, QStringLiteral("Plannings"));
    EXPECT_EQ(apres.Menu, QStringLiteral("Automatic import of [Professeurs]"));
    EXPECT_EQ(apres.Groupe, QStringLiteral("Timetables"));
    EXPECT_EQ(apres.Onglet, QStringLiteral("Rooms"));
    EXPECT_EQ(apres.EnCours, TypeChoixLangue::CL_LangueAnglais);
    EXPECT_EQ(apres.Stockee, TypeChoixLangue::CL_LangueAnglais);
    EXPECT_TRUE(messagesAnglais.isEmpty()) << messagesAnglais.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(italien.EnCours, TypeChoixLangue::CL_LangueFrancais);
    EXPECT_EQ(italien.Stockee, TypeChoixLangue::CL_LangueFrancais);
    EXPECT_EQ(italien.Menu, QStringLiteral("Import automatique des [Professeurs]"));
}
