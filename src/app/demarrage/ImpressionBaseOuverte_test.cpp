// The print catalogue on a base the program opened (a copy of the reference base, the guest
// connected), registered as the program registers it, with a test dialog for the teachers'
// timetable and its iCalendar export: the menu's print command opens it on that display and its
// changed setting is found again once the base is reopened; the print button follows the current
// display; a display without entry tells that its print is not in this version, the export menu
// opens the tab's export dialog and the program's automatic export dialog; the common options
// come from the user's settings file and the dialogs' trees from his print format in the base; a
// 6.x settings section moves its trees into the base, an older one reads nothing and the format is
// made again; a malformed format is journalled with its reason; and a tree saved under the
// teachers' key of the automatic iCalendar export reaches the export run by a save.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurTLV.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "printing/listes/SectionOptionsImpression.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/FicheImpressionEssai.h"
#include "runtime/testing/JournauxEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "users/fichierparametres/VersionFichierParametres.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <optional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The program's catalogue made at each start-up as main makes it, and the test dialog standing
// for the program's dialogs of the teachers' timetable and manual iCalendar export once the
// program has registered its own (ProgrammeDemarre, inside the run): the entries stay the
// program's, with their keys.
class TImpressionProgrammeEssai
{
public:
    explicit TImpressionProgrammeEssai(test::TProgrammeSurBaseEssai& AProgramme)
    {
        AProgramme.Environnement.CreerCatalogue = [this] {
            IPtr<TDefinitionImpressionClientOV> c = CreerPartage<TDefinitionImpressionClientOV>();
            Catalogue = c;
            return IPtr<IDefinitionImpressionOV>(c.get());
        };
    }
    ~TImpressionProgrammeEssai()
    {
        for (const char* classe : KClasses)
            TRegistreFichesImpression::Programme().Retirer(QString::fromLatin1(classe));
    }
    TImpressionProgrammeEssai(const TImpressionProgrammeEssai&) = delete;
    TImpressionProgrammeEssai& operator=(const TImpressionProgrammeEssai&) = delete;

    // The program's makers of those dialogs replaced by the test dialog's (the program removes
    // them again when it ends).
    void ProgrammeDemarre()
    {
        for (const char* classe : KClasses)
            TRegistreFichesImpression::Programme().Enregistrer(QString::fromLatin1(classe), [this](QWidget* AProprietaire) {
                return FairePossede<test::TFicheImpressionEssai>(AProprietaire, Comportement, &Journal).release();
            });
    }

    // The catalogue of the last start-up.
    IPtr<TDefinitionImpressionClientOV> Catalogue;
    test::TFicheImpressionEssai::TComportement Comportement;
    QStringList Journal;

private:
    static constexpr const char* KClasses[] = {"TFicheImpressionEmploi", "TFicheExportICAL"};
};

void Afficher(const QString& AAdresse)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    ASSERT_TRUE(moteur);
    (void)moteur->PermuterSurAdresse(AAdresse, false);
    QCoreApplication::sendPostedEvents();
}

int32_t ValeurEssai(TDefinitionImpressionOV& ACatalogue)
{
    const TProprietes* reglages = ACatalogue.GetProprietes(QStringLiteral("ImpEnseignantOZM"));
    return reglages ? reglages->Get(QStringLiteral("Essai.Valeur"), int32_t(0)) : -1;
}

QByteArray TLV(const TProprietes& AArbre)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    TSauvegardeurTLV::EcrireTLV(&AArbre, &tampon);
    return tampon.data();
}

} // namespace

TEST(ImpressionBaseOuverte, LaFicheDesEnseignantsOuverteParLeMenuGardeSonReglage)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    TImpressionProgrammeEssai impression(programme);
    impression.Comportement.FermerSeule = false;
    bool vue = false, enregistree = false, formatCree = false, modifieeALOuverture = true;
    QStringList messages;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        ASSERT_TRUE(impression.Catalogue);
        impression.ProgrammeDemarre();
        modifieeALOuverture = LaSessionDeTravailEstModifiee();
        // The guest had no print format in the base: reading his settings made it.
        formatCree = TFormatsImpression(ContexteFormatsImpressionDeBase(ABase)).NumeroFormatPersoUtilisateur() != 0;
        Afficher(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        programme.Messages.clear();
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            vue = dynamic_cast<test::TFicheImpressionEssai*>(&ABoite) != nullptr;
            ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        messages = programme.Messages;
        impression.Catalogue->OptionsImpressionCommunOV().LimiteAlerteImpression = 250;
        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_FALSE(modifieeALOuverture);
    EXPECT_TRUE(formatCree);
    EXPECT_TRUE(vue);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(impression.Journal, QStringList{QStringLiteral("ImpEnseignantOZM PROFESSEURS/GRILLEOZMNG - formats")});
    EXPECT_TRUE(enregistree);

    // Reopened: the common option from the settings file, the dialog's setting from the base.
    impression.Comportement.FermerSeule = true;
    int32_t relue = 0, limite = 0, apresSecondeOuverture = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        ASSERT_TRUE(impression.Catalogue);
        impression.ProgrammeDemarre();
        relue = ValeurEssai(*impression.Catalogue);
        limite = impression.Catalogue->OptionsImpressionCommunOV().LimiteAlerteImpression;
        Afficher(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        apresSecondeOuverture = ValeurEssai(*impression.Catalogue);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(relue, 1);
    EXPECT_EQ(limite, 250);
    EXPECT_EQ(apresSecondeOuverture, 2);
}

TEST(ImpressionBaseOuverte, LeBoutonSuitLAffichageEtUnAffichageSansEntreeLeDit)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    TImpressionProgrammeEssai impression(programme);
    bool visible = false, avecEntree = false, sansEntree = true;
    QStringList messages, messagesExports;
    QString automatique;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TEcranPrincipalRiredivod* ecran = programme.Application->EcranPrincipal();
        ASSERT_NE(ecran, nullptr);
        impression.ProgrammeDemarre();
        Afficher(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        ecran->MettreAJourBoutonRapides();
        visible = ecran->PrintBtn()->isVisibleTo(ecran);
        avecEntree = ecran->PrintBtn()->isEnabled();
        // The search for free rooms has no print.
        Afficher(QStringLiteral("PLANNINGS.SALLES.RESERVATIONSALLE"));
        ecran->MettreAJourBoutonRapides();
        sansEntree = ecran->PrintBtn()->isEnabled();
        programme.Messages.clear();
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        messages = programme.Messages;
        Afficher(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
        // The iCalendar exports of the tab are entries too: the manual one has the test dialog
        // here, the automatic one the program's own, closed at once.
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdExportICALClick);
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            automatique = ABoite.objectName();
            ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdExportAutomatiqueICALClick);
        messagesExports = programme.Messages.mid(messages.size());
    });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(visible);
    EXPECT_TRUE(avecEntree);
    EXPECT_FALSE(sansEntree);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Imprimer"))) << messages[0].toStdString();
    EXPECT_EQ(impression.Journal, QStringList{QStringLiteral("ImpEnseignantIcal PROFESSEURS/EXPORTICAL - formats")});
    EXPECT_TRUE(messagesExports.isEmpty()) << messagesExports.join(u'|').toStdString();
    EXPECT_EQ(automatique, QStringLiteral("FicheExportAutomatiqueICAL"));
}

TEST(ImpressionBaseOuverte, ReglagesDesAnciensFichiersEtFormatIllisible)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    TImpressionProgrammeEssai impression(programme);
    int32_t deplace = 0, garde = 0;
    bool fichierSansArbres = false, refait = false;
    QStringList traces;
    QString raison;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ASSERT_TRUE(impression.Catalogue);
        TSectionOptionsImpression section(impression.Catalogue, ContexteFormatsImpressionDeBase(ABase));
        TFormatsImpression formats(ContexteFormatsImpressionDeBase(ABase));

        // A 6.x section: its tree goes into the base and leaves the file.
        TProprietes arbre;
        arbre.Affecter(QStringLiteral("PropsImpression.ImpEnseignantOZM.Essai.Valeur"), TypeValeurProp::DepuisInteger(6));
        TMemoryStream ancien(TLV(arbre));
        section.Reinitialiser();
        ASSERT_TRUE(section.LireAncien(&ancien, TypeVersionParametres{6, 0, 5, 0}));
        deplace = formats.LireProprietesFormatPerso()->Get(QStringLiteral("ImpEnseignantOZM.Essai.Valeur"), int32_t(0));
        TMemoryStream ecrit;
        TBinaryFormatter f(TEncodage::UTF8(), true, &ecrit, false);
        section.Ecrire(&f);
        fichierSansArbres = !ecrit.Donnees().contains("ImpEnseignantOZM");

        // A 3.x section reads nothing: the base's trees stay, and a format gone is made again.
        TMemoryStream vieux(QByteArray("3.x"));
        section.Reinitialiser();
        ASSERT_TRUE(section.LireAncien(&vieux, TypeVersionParametres{3, 0, 0, 0}));
        garde = ValeurEssai(*impression.Catalogue);
        ASSERT_TRUE(formats.SupprimerFormatImpression(formats.NumeroFormatPersoUtilisateur()));
        section.Reinitialiser();
        ASSERT_TRUE(section.LireAncien(&vieux, TypeVersionParametres{3, 0, 0, 0}));
        refait = formats.NumeroFormatPersoUtilisateur() != 0;

        // A format that is no "FormatImpression" document: journalled with the reason.
        TFluxSerialisable autre;
        autre.SetDonnees(QByteArray("<?xml version=\"1.0\"?><Autre/>"));
        ASSERT_TRUE(formats.ModifierFluxFormatImpression(formats.NumeroFormatPersoUtilisateur(), autre));
        raison = formats.EtatFormat(formats.NumeroFormatPersoUtilisateur()).Message();
        const IPtr<IJournauxEvenements> journauxProgramme = DonnerExtension<IJournauxEvenements>();
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        {
            test::TJournauxInstallesEssai journaux;
            section.Reinitialiser();
            TMemoryStream courant;
            TBinaryFormatter lecture(TEncodage::UTF8(), true, &courant, false);
            ASSERT_TRUE(section.Lire(&lecture, VersionEcritureParametres));
            traces = journaux->Traces;
        }
        if (journauxProgramme)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                               IPtr<IInterface>(journauxProgramme.get()));
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(deplace, 6);
    EXPECT_TRUE(fichierSansArbres);
    EXPECT_EQ(garde, 6);
    EXPECT_TRUE(refait);
    ASSERT_FALSE(raison.isEmpty());
    ASSERT_EQ(traces.size(), 1);
    EXPECT_TRUE(traces[0].contains(raison)) << traces[0].toStdString();
    // The user was told.
    EXPECT_TRUE(programme.Messages.filter(raison).size() == 1) << programme.Messages.join(u'|').toStdString();
}

TEST(ImpressionBaseOuverte, LesReglagesDeLExportAutomatiqueAtteignentLExport)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    TImpressionProgrammeEssai impression(programme);
    const QString dossier = programme.Dossier.filePath(QStringLiteral("calendriers"));
    // The teachers' export at each save; the reference base's teacher has no course.
    const auto exporter = [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        QDir(dossier).removeRecursively();
        TParametresExportAutoICAL& p = ABase.ParametresTaches()->FExportAutoICAL[0];
        p.Actif = true;
        p.Frequence = TypeFrequenceImportExport::FE_Enregistrement;
        p.Repertoire = dossier;
        p.NomFichierAvecCleUnique = true;
        EXPECT_TRUE(CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante());
        return QDir(dossier).entryList({QStringLiteral("*.ics")}, QDir::Files);
    };
    QStringList sansReglage, avecReglage, apresReouverture;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        ASSERT_TRUE(impression.Catalogue);
        sansReglage = exporter(ANet, ABase);
        impression.Catalogue->GetProprietes(QStringLiteral("ImpEnseignantAutoIcal"))
            ->Affecter(QStringLiteral("IgnorerCalendrierVide"), TypeValeurProp::DepuisBoolean(true));
        ASSERT_TRUE(impression.Catalogue->SauverProprietes());
        avecReglage = exporter(ANet, ABase);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    (void)programme.Executer(programme.Base,
                             [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) { apresReouverture = exporter(ANet, ABase); });
    ASSERT_TRUE(programme.BaseOuverte);
    // The empty calendar is written by default, left out once the saved settings ask so.
    EXPECT_FALSE(sansReglage.isEmpty());
    EXPECT_TRUE(avecReglage.isEmpty()) << avecReglage.join(u' ').toStdString();
    EXPECT_TRUE(apresReouverture.isEmpty()) << apresReouverture.join(u' ').toStdString();
}
