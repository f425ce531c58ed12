// The archive and restore commands driven through their dialogs and questions: names of the zip,
// annex folders, the open base saved or not, a base held elsewhere, restoring under a new name
// (folders created, only the base's own names renamed) and archives that try to write outside
// their folder, and an archiving that fails leaving the earlier archive as it was.

#include "app/archives/ModuleZip.h"

#include "app/archives/AccesBasesArchives.h"
#include "app/archives/DialoguesArchives.h"
#include "app/archives/LecteurZip.h"
#include "controls/testing/MessagesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/cycle/CompresseurZipFichier.h"
#include "data/fichier/FichierReseau.h"
#include "data/monofichier/Module.h"
#include "data/testing/BaseFichierEssai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

using namespace orv;

namespace {

// The file dialogs, answering in turn (an empty answer cancels) and keeping what they were asked.
class TDialoguesArchivesEssai : public IDialoguesArchives
{
public:
    // One answer is taken from the front for each dialog opened. With none left the dialog counts
    // as cancelled, so an unexpected dialog ends the command instead of blocking the test.
    std::deque<QString> Reponses;
    // Copied over the ticks of the zip dialog, in the order of its labels: attached documents,
    // letter templates, sent letters.
    std::array<bool, 3> Cases{};
    // A request is kept even when its dialog is cancelled, so the size of the list tells how many
    // dialogs were opened.
    QList<TDemandeFichier> Demandes;
    QList<TCasesDialogue> CasesDemandees;

    bool ChoisirFichier(const TDemandeFichier& ADemande, QString& AChoisi) override
    {
        return Repondre(ADemande, AChoisi);
    }
    bool ChoisirFichierPourSauvegarde(const TDemandeFichier& ADemande, QString& AChoisi) override
    {
        return Repondre(ADemande, AChoisi);
    }
    bool ChoisirFichierPourSauvegardeAvec3Parametres(const TDemandeFichier& ADemande, TCasesDialogue& ACases,
                                                     QString& AChoisi) override
    {
        // Kept before the ticks are replaced, so a test sees the labels and states as the command
        // sent them.
        CasesDemandees.append(ACases);
        ACases.Etats = Cases;
        return Repondre(ADemande, AChoisi);
    }

private:
    bool Repondre(const TDemandeFichier& ADemande, QString& AChoisi)
    {
        Demandes.append(ADemande);
        if (Reponses.empty())
            return false;
        AChoisi = Reponses.front();
        Reponses.pop_front();
        // The empty text is taken off the queue as well, so a cancel uses up its own turn and the
        // next dialog gets the next answer.
        return !AChoisi.isEmpty();
    }
};

// A waiting box without a window. It writes its showing and hiding into the test's trace, where
// their order can be checked, and can act as if its cancel button had been clicked.
class TPatienceModuleZip : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    TPatienceModuleZip(QStringList& ATrace, int AInterrompreAuRegard)
        : FTrace(ATrace), FInterrompreAuRegard(AInterrompreAuRegard)
    {
    }
    // The cancel button is clicked at the given look (never when 0).
    bool Interruption() override { return FInterrompreAuRegard > 0 && ++Regards >= FInterrompreAuRegard; }
    void SetChangeTitre(const QString& ATexte) override { FTrace << ATexte; }
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t) override {}
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t) override {}
    void Progresser(uint32_t) override { ++Pas; }
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override { FTrace << QStringLiteral("<afficher>"); }
    void Masquer() override { FTrace << QStringLiteral("<masquer>"); }
    int Pas = 0;
    // Counts only while a threshold is set, since the test for 0 comes first. With a threshold of
    // 2 the first look answers false, the second and all later ones true.
    int Regards = 0;

private:
    // Refers to the fixture's list, so what the box wrote can still be read after the command has
    // released it.
    QStringList& FTrace;
    int FInterrompreAuRegard;
};

// Returns nothing because ASSERT_TRUE leaves the function with a plain return. The file is closed,
// and its data written out, when f goes out of scope.
void EcrireFichierModuleZip(const QString& AChemin, const QByteArray& ADonnees)
{
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ADonnees);
}

QByteArray LireFichierModuleZip(const QString& AChemin)
{
    QFile f(AChemin);
    // The marker tells a missing file from an empty one: a comparison with the expected content
    // then fails showing "<absent>".
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

QMap<QString, QByteArray> ContenuZip(const QString& AZip)
{
    QMap<QString, QByteArray> r;
    TLecteurZip l(AZip);
    // An unreadable archive gives an empty map, and an entry that cannot be extracted is left out,
    // so the caller's check on a name fails instead of this helper.
    if (!l.Ouvrir())
        return r;
    for (int32_t i = 0; i < l.NombreEntrees(); ++i) {
        QByteArray d;
        if (l.ExtraireEnMemoire(i, d))
            r[l.Entree(i).Nom] = d;
    }
    return r;
}

// Writes the entries in the order given, which matters to the search for the first base, and under
// the names given, which lets a test store names such as "../dehors.txt".
QString EcrireZipModule(const QString& AChemin, const QList<QPair<QString, QByteArray>>& AEntrees)
{
    TCompresseurZipFichier zip(AChemin);
    for (const auto& e : AEntrees)
        EXPECT_TRUE(zip.AjouterDonnees(e.first, e.second));
    // The zip is complete only after this call, so it must come before any command is run on the
    // file.
    EXPECT_TRUE(zip.Terminer());
    return AChemin;
}

// Replaces the dialogs, the open base, the waiting box and the message boxes by objects the test
// controls, and leaves the files real, inside a temporary folder. A test sets the answers first,
// then calls Lancer.
class ModuleZip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_data_monofichier();
        Contexte.Dialogues = &Dialogues;
        // No base is open unless a test puts another object here, so by default a chosen base goes
        // through the branch that asks for exclusive use.
        Contexte.Bases = &AucuneBase;
        Contexte.CreerPatience = [this](const QString& ATitre, TSXPatienceOptions AOptions) {
            Trace << ATitre;
            OptionsPatience = AOptions;
            // The threshold is read when the box is created, so a test may change
            // InterrompreAuRegard between two commands.
            auto p = CreerPartage<TPatienceModuleZip>(Trace, InterrompreAuRegard);
            return IPtr<IProgression>(p.get());
        };
        Messages.Reponse = [this](const test::TMessageEnregistre&) {
            if (Reponses.empty())
                return mrOk;
            const int32_t r = Reponses.front();
            Reponses.pop_front();
            return r;
        };
    }
    QString Chemin(const QString& ANom) const { return FDir.filePath(ANom); }
    // lycee.orv with a companion file, a backup left out and its three annex folders.
    void PreparerLycee()
    {
        EcrireFichierModuleZip(Chemin(QStringLiteral("lycee.orv")), "BASE");
        EcrireFichierModuleZip(Chemin(QStringLiteral("lycee.txt")), "compagnon");
        EcrireFichierModuleZip(Chemin(QStringLiteral("lycee.bak")), "ignoré");
        // The annex folder bears the base's name without its extension and lies beside the base.
        EcrireFichierModuleZip(Chemin(QStringLiteral("lycee/Documents joints/a.txt")), "doc");
        EcrireFichierModuleZip(Chemin(QStringLiteral("lycee/Lettres types/b.rtf")), "lettre");
        EcrireFichierModuleZip(Chemin(QStringLiteral("lycee/Courriers envoyés/c.txt")), "courrier");
    }
    // Contexte is passed as it stands at the call, so a test can change the limits or the open
    // base between two commands.
    bool Lancer(bool ACompression, QString& ANom) { return TModuleZip::LancerZip(ACompression, ANom, Contexte); }

    QTemporaryDir FDir;
    TDialoguesArchivesEssai Dialogues;
    // Made with a null base, hence no current name; its save callback answers false.
    TAccesBasesArchivesNet AucuneBase{nullptr, [] { return false; }};
    TContexteModuleZip Contexte;
    QStringList Trace;
    test::TEnregistreurMessages Messages;
    // Answers to the message boxes, in turn; the names given to the file dialogs are in
    // Dialogues.Reponses.
    std::deque<int32_t> Reponses;
    int InterrompreAuRegard = 0;
    TSXPatienceOptions OptionsPatience = 0;
};

} // namespace

// Follows the packing command through its names: what the dialogs are asked, what the zip holds,
// how the extension is completed, and what a refusal or a cancel leaves behind.
TEST_F(ModuleZip, ArchiveUneBaseAvecLesDossiersAnnexesCoches)
{
    PreparerLycee();
    Dialogues.Reponses = {Chemin(QStringLiteral("lycee.orv")), Chemin(QStringLiteral("archive"))};
    Dialogues.Cases = {true, false, true}; // attached documents and sent letters
    QString nom;
    ASSERT_TRUE(Lancer(true, nom));
    // The name is for a restored base, so a successful packing leaves it empty.
    EXPECT_TRUE(nom.isEmpty());
    ASSERT_EQ(Dialogues.Demandes.size(), 2);
    EXPECT_EQ(Dialogues.Demandes[0].Filtre, QStringLiteral("Bases Orvanel (*.orv)|*.orv"));
    // "lycee.orv" without its four last characters, then its extension in brackets, then ".zip".
    EXPECT_EQ(Dialogues.Demandes[1].NomPropose, Chemin(QStringLiteral("lycee(orv).zip")));
    EXPECT_EQ(Dialogues.Demandes[1].ExtensionParDefaut, QStringLiteral("zip"));
    EXPECT_EQ(Dialogues.CasesDemandees[0].Libelles[0], QStringLiteral("Documents joints"));

    // A name typed without extension gets ".zip".
    const QMap<QString, QByteArray> contenu = ContenuZip(Chemin(QStringLiteral("archive.zip")));
    EXPECT_EQ(contenu.value(QStringLiteral("lycee.orv")), QByteArray("BASE"));
    EXPECT_EQ(contenu.value(QStringLiteral("lycee.txt")), QByteArray("compagnon"));
    EXPECT_EQ(contenu.value(QStringLiteral("lycee/Documents joints/a.txt")), QByteArray("doc"));
    // Names in the zip start at the folder of the base, so an annex file keeps the "lycee/" that a
    // restore will rename.
    EXPECT_EQ(contenu.value(QStringLiteral("lycee/Courriers envoyés/c.txt")), QByteArray("courrier"));
    // Two different reasons for an absence: the backup is left out whatever is ticked, the letter
    // template because its box was not ticked.
    EXPECT_FALSE(contenu.contains(QStringLiteral("lycee.bak")));
    EXPECT_FALSE(contenu.contains(QStringLiteral("lycee/Lettres types/b.rtf")));
    // The whole trace is compared, which also shows that the box was made once, shown once and
    // hidden once.
    EXPECT_EQ(Trace, (QStringList{QStringLiteral("Compactage en cours..."), QStringLiteral("<afficher>"),
                                  QStringLiteral("<masquer>")}));

    // One that ends in ".ZIP" stays as typed; an existing one is replaced only on Yes.
    Dialogues.Reponses = {Chemin(QStringLiteral("lycee.orv")), Chemin(QStringLiteral("Archive2.ZIP"))};
    // No message answer is needed here: no file bears this name yet, so the overwrite question is
    // not asked.
    ASSERT_TRUE(Lancer(true, nom));
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("Archive2.ZIP"))));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("Archive2.ZIP.zip"))));
    // Plain text takes the place of the zip written above, so an archive left alone can be told
    // from one written again.
    EcrireFichierModuleZip(Chemin(QStringLiteral("archive.zip")), "ancienne");
    Dialogues.Reponses = {Chemin(QStringLiteral("lycee.orv")), Chemin(QStringLiteral("archive.zip"))};
    // The only question of this run is the one about overwriting, since no open base can ask to be
    // saved.
    Reponses = {mrNo};
    EXPECT_FALSE(Lancer(true, nom));
    EXPECT_EQ(LireFichierModuleZip(Chemin(QStringLiteral("archive.zip"))), QByteArray("ancienne"));
    EXPECT_TRUE(Messages.Messages.last().Message.contains(Chemin(QStringLiteral("archive.zip"))));
    Dialogues.Reponses = {Chemin(QStringLiteral("lycee.orv")), Chemin(QStringLiteral("archive.zip"))};
    Reponses = {mrYes};
    EXPECT_TRUE(Lancer(true, nom));
    EXPECT_TRUE(ContenuZip(Chemin(QStringLiteral("archive.zip"))).contains(QStringLiteral("lycee.orv")));

    // Cancelling either dialog ends without a message.
    const qsizetype messages = Messages.Messages.size();
    // The first run cancels the choice of the base, the second the choice of the zip; the number
    // of messages must not move in either.
    Dialogues.Reponses = {QString()};
    EXPECT_FALSE(Lancer(true, nom));
    Dialogues.Reponses = {Chemin(QStringLiteral("lycee.orv")), QString()};
    EXPECT_FALSE(Lancer(true, nom));
    EXPECT_EQ(Messages.Messages.size(), messages);
}

// The refusal comes from the exclusive-use test in ArchiverBase, after both dialogs were answered
// and the waiting box was shown.
TEST_F(ModuleZip, UneBaseTenueAilleursNEstPasArchivee)
{
    PreparerLycee();
    // Another opener holds the base (as the program holds an open base).
    TFichierReseau tenu(Chemin(QStringLiteral("lycee.orv")), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr,
                        false, false, false);
    Dialogues.Reponses = {Chemin(QStringLiteral("lycee.orv")), Chemin(QStringLiteral("archive.zip"))};
    QString nom;
    EXPECT_FALSE(Lancer(true, nom));
    // No file of that name existed before, so its absence shows that a refused packing leaves
    // nothing on the disk.
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("archive.zip"))));
    ASSERT_FALSE(Messages.Messages.isEmpty());
    EXPECT_EQ(Messages.Messages.last().Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_EQ(Messages.Messages.last().Titre, QStringLiteral("Archivage impossible"));
    // The command left by an early return, and the box was hidden all the same.
    EXPECT_EQ(Trace.last(), QStringLiteral("<masquer>"));
}

// Packs the same open base twice, answering No then Yes to the offer to save it; the counter shows
// whether the save was called.
TEST_F(ModuleZip, LaBaseOuverteEtModifieeEstArchiveeDansSonDernierEtatEnregistre)
{
    test::TBaseFichierEssai b;
    b.Initialiser();
    const QString nomBase = Chemin(QStringLiteral("ouverte.orv"));
    ASSERT_FALSE(b.CreerDansFichier(nomBase));
    (void)b.CreerMatiere(QStringLiteral("Maths"), 3);
    int enregistrements = 0;
    // The subject created above is in memory only; the test base keeps no work session, so the
    // change is told here.
    struct TBaseModifiee : TAccesBasesArchivesNet
    {
        using TAccesBasesArchivesNet::TAccesBasesArchivesNet;
        // Forces the offer to save, which the command makes only for an open base that says it was
        // changed.
        bool BaseCouranteModifiee() override { return true; }
    } ouverte(b.Net.get(), [&] {
        // Stands in for the save: it counts the call and writes nothing to the base.
        ++enregistrements;
        return true;
    });
    Contexte.Bases = &ouverte;
    // Checks the ground of the test: the command takes its open-base branch only when this name
    // and the chosen one are the same file.
    ASSERT_EQ(ouverte.NomBaseCourante(), nomBase);

    Dialogues.Reponses = {nomBase, Chemin(QStringLiteral("ouverte.zip"))};
    // A single answer is enough, for the offer to save; the zip does not exist yet, so no
    // overwrite question follows.
    Reponses = {mrNo};
    QString nom;
    ASSERT_TRUE(Lancer(true, nom));
    EXPECT_EQ(enregistrements, 0);
    ASSERT_FALSE(Messages.Messages.isEmpty());
    EXPECT_EQ(Messages.Messages.first().Message,
              QStringLiteral("La base a été modifiée. Désirez-vous l'enregistrer avant de l'archiver ?"));
    // The base file as it lies on disk, read through the open base's own file.
    EXPECT_EQ(ContenuZip(Chemin(QStringLiteral("ouverte.zip"))).value(QStringLiteral("ouverte.orv")),
              LireFichierModuleZip(nomBase));

    // Another zip name, so that the one Yes goes to the offer to save and no overwrite question is
    // asked.
    Dialogues.Reponses = {nomBase, Chemin(QStringLiteral("ouverte2.zip"))};
    Reponses = {mrYes};
    ASSERT_TRUE(Lancer(true, nom));
    EXPECT_EQ(enregistrements, 1);
}

// An archive that fails leaves the earlier archive of that name as it was, and an archive that
// could not take every file of the base is not written: neither is told as done.
TEST_F(ModuleZip, UnArchivageManqueNeDetruitNiNeRemplaceLArchivePrecedente)
{
    PreparerLycee();
    const QString zip = Chemin(QStringLiteral("archive.zip"));
    // This text is no valid zip, so any rewriting of the file would show in the comparison.
    EcrireFichierModuleZip(zip, "ancienne");
    {
        // The base is held by another opener: nothing can be archived.
        TFichierReseau tenu(Chemin(QStringLiteral("lycee.orv")), TypeModeOuvertureFichier::GOF_LectureEcriture,
                            nullptr, false, false, false);
        Dialogues.Reponses = {Chemin(QStringLiteral("lycee.orv")), zip};
        // Yes to the overwrite question; without it the command would stop there and the held base
        // would never be tried.
        Reponses = {mrYes};
        QString nom;
        EXPECT_FALSE(Lancer(true, nom));
    }
    // Checked once the block has ended and the base is released.
    EXPECT_EQ(LireFichierModuleZip(zip), QByteArray("ancienne"));

    // The open base's file is no longer on the disk: the archive would hold no base.
    test::TBaseFichierEssai b;
    b.Initialiser();
    const QString nomBase = Chemin(QStringLiteral("ouverte.orv"));
    ASSERT_FALSE(b.CreerDansFichier(nomBase));
    // Makes this base the open one, so the second half goes through ZipperBaseCourante and not
    // through the exclusive-use test.
    TAccesBasesArchivesNet ouverte(b.Net.get(), [] { return true; });
    Contexte.Bases = &ouverte;
    ASSERT_TRUE(QFile::remove(nomBase));
    // Emptied so that the checks below cannot be met by the alert of the first half.
    Messages.Messages.clear();
    Dialogues.Reponses = {nomBase, zip};
    Reponses = {mrYes};
    QString nom;
    EXPECT_FALSE(Lancer(true, nom));
    EXPECT_EQ(LireFichierModuleZip(zip), QByteArray("ancienne"));
    ASSERT_FALSE(Messages.Messages.isEmpty());
    EXPECT_EQ(Messages.Messages.last().Titre, QStringLiteral("Archivage impossible"));
    // The alert must name the base that could not be read, not only the zip that was not written.
    EXPECT_TRUE(Messages.Messages.last().Message.contains(nomBase)) << Messages.Messages.last().Message.toStdString();
}

// The archive mixes letter cases on purpose: the base is "LYCEE.ORV" while its companions begin
// with "lycee" or "Lycee", and all of them must still be renamed. "lyceen" only begins with the
// same letters and must keep its name.
TEST_F(ModuleZip, RestaureSousUnNouveauNom)
{
    const QString archive = EcrireZipModule(Chemin(QStringLiteral("LYCEE(ORV).zip")),
                                            {{QStringLiteral("LYCEE.ORV"), "BASE"},
                                             {QStringLiteral("lycee.txt"), "compagnon"},
                                             {QStringLiteral("Lycee_ancien.orv"), "sauvegarde"},
                                             {QStringLiteral("LYCEE/Documents joints/LYCEE notes.txt"), "doc"},
                                             {QStringLiteral("lyceen/autre.txt"), "autre"}});
    const QString cible = Chemin(QStringLiteral("nouveau/dossier/Ecole.orv")); // its folders do not exist
    Dialogues.Reponses = {archive, cible};
    QString nom;
    ASSERT_TRUE(Lancer(false, nom));
    EXPECT_EQ(nom, cible);
    ASSERT_EQ(Dialogues.Demandes.size(), 2);
    // ".zip" is taken off, then "_recuperee" and the extension found in the archive, capitals
    // included, are added.
    EXPECT_EQ(Dialogues.Demandes[1].NomPropose, Chemin(QStringLiteral("LYCEE(ORV)_recuperee.ORV")));
    EXPECT_EQ(Dialogues.Demandes[1].ExtensionParDefaut, QStringLiteral("ORV"));
    EXPECT_EQ(Dialogues.Demandes[1].Filtre, QStringLiteral("Bases Orvanel (*.ORV)|*.ORV"));

    const QString d = Chemin(QStringLiteral("nouveau/dossier/"));
    // The base takes the chosen name whole, so ".ORV" in the archive becomes ".orv" on the disk.
    EXPECT_EQ(LireFichierModuleZip(cible), QByteArray("BASE"));
    EXPECT_EQ(LireFichierModuleZip(d + QStringLiteral("Ecole.txt")), QByteArray("compagnon"));
    EXPECT_EQ(LireFichierModuleZip(d + QStringLiteral("Ecole_ancien.orv")), QByteArray("sauvegarde"));
    // The top folder is the base's own and becomes "Ecole"; the file inside also begins with
    // "LYCEE" but belongs to the user and keeps its name.
    EXPECT_EQ(LireFichierModuleZip(d + QStringLiteral("Ecole/Documents joints/LYCEE notes.txt")), QByteArray("doc"));
    EXPECT_EQ(LireFichierModuleZip(d + QStringLiteral("lyceen/autre.txt")), QByteArray("autre"));
    EXPECT_EQ(Trace.first(), QStringLiteral("Décompactage de la base en cours..."));
    EXPECT_EQ(Trace.last(), QStringLiteral("<masquer>"));

    // A short base name renames its own names only.
    const QString courte = EcrireZipModule(Chemin(QStringLiteral("a.zip")), {{QStringLiteral("A.orv"), "base A"},
                                                                             {QStringLiteral("A/Annexe/Autre.txt"), "x"},
                                                                             {QStringLiteral("Archives.txt"), "y"}});
    // With a base called "A", a plain replacement of the beginning would also change "Annexe",
    // "Autre.txt" and "Archives.txt"; only "A.orv" and the folder "A" may change.
    Dialogues.Reponses = {courte, Chemin(QStringLiteral("court/Ecole.orv"))};
    ASSERT_TRUE(Lancer(false, nom));
    EXPECT_EQ(LireFichierModuleZip(Chemin(QStringLiteral("court/Ecole.orv"))), QByteArray("base A"));
    EXPECT_EQ(LireFichierModuleZip(Chemin(QStringLiteral("court/Ecole/Annexe/Autre.txt"))), QByteArray("x"));
    EXPECT_EQ(LireFichierModuleZip(Chemin(QStringLiteral("court/Archives.txt"))), QByteArray("y"));
}

TEST_F(ModuleZip, LaPremiereBaseDeLArchiveDecide)
{
    const QString archive = EcrireZipModule(Chemin(QStringLiteral("deux.zip")),
                                            {{QStringLiteral("notes.txt"), "n"},
                                             {QStringLiteral("ancien.smp"), "SMP"},
                                             {QStringLiteral("lycee.orv"), "ORV"}});
    const TStatutOu<QString> extension = TModuleZip::ChercherExtensionBaseArchivee(archive);
    ASSERT_TRUE(extension) << extension.Message().toStdString();
    // The ".smp" entry comes before the ".orv" one; notes.txt, though first of all, is no base.
    EXPECT_EQ(extension.Valeur(), QStringLiteral(".smp"));
    Dialogues.Reponses = {archive, Chemin(QStringLiteral("r/Ecole.smp"))};
    QString nom;
    ASSERT_TRUE(Lancer(false, nom));
    EXPECT_EQ(LireFichierModuleZip(Chemin(QStringLiteral("r/Ecole.smp"))), QByteArray("SMP"));
    // The second base does not bear the name of the first, so it is restored beside it under its
    // own name.
    EXPECT_EQ(LireFichierModuleZip(Chemin(QStringLiteral("r/lycee.orv"))), QByteArray("ORV"));

    // An archive without a base: nothing asked further, no message.
    const QString sansBase = EcrireZipModule(Chemin(QStringLiteral("sans.zip")), {{QStringLiteral("notes.txt"), "n"}});
    // Emptied so that the size checked below counts the dialogs of this command alone.
    Dialogues.Demandes.clear();
    Dialogues.Reponses = {sansBase};
    EXPECT_FALSE(Lancer(false, nom));
    EXPECT_TRUE(nom.isEmpty());
    // Only the archive was asked for. A second dialog would also have ended in false for want of
    // an answer, so the count is what proves that it was not opened.
    EXPECT_EQ(Dialogues.Demandes.size(), 1);
    EXPECT_TRUE(Messages.Messages.isEmpty());
}

// Also covers the other refusals of a restore: a target in use, an entry that would land on a base
// in use, and a damaged archive.
TEST_F(ModuleZip, RefuseLesArchivesQuiEcriventHorsDeLeurDossier)
{
    const QString dehors = Chemin(QStringLiteral("dehors.txt"));
    // Four ways out of the target folder: a direct step up, a step up hidden behind a folder
    // ("lycee/../.." comes to ".."), an absolute path, and a path with a drive letter.
    const QString entrees[] = {QStringLiteral("../dehors.txt"), QStringLiteral("lycee/../../dehors.txt"),
                               dehors, QStringLiteral("C:\\dehors.txt")};
    int n = 0;
    for (const QString& e : entrees) {
        const QString archive = EcrireZipModule(Chemin(QStringLiteral("piege%1.zip").arg(n)),
                                                {{QStringLiteral("lycee.orv"), "BASE"}, {e, "piège"}});
        // The number goes up only here, after the archive's name was made, so archive and target
        // folder share it and each round starts with a fresh folder.
        const QString cible = Chemin(QStringLiteral("piege%1/sous/Ecole.orv").arg(n++));
        Dialogues.Reponses = {archive, cible};
        QString nom;
        EXPECT_FALSE(Lancer(false, nom)) << e.toStdString();
        EXPECT_TRUE(nom.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(dehors)) << e.toStdString();
        // The valid base comes first in the archive; its absence shows that the names are checked
        // before the first entry is written.
        EXPECT_FALSE(QFileInfo::exists(cible)) << e.toStdString(); // nothing at all was written
        ASSERT_FALSE(Messages.Messages.isEmpty());
        EXPECT_TRUE(Messages.Messages.last().Message.contains(QStringLiteral("sort du dossier")));
    }
    // A base in use is not replaced.
    const QString archive = EcrireZipModule(Chemin(QStringLiteral("sain.zip")), {{QStringLiteral("lycee.orv"), "NOUVEAU"}});
    EcrireFichierModuleZip(Chemin(QStringLiteral("ouverte.orv")), "OUVERTE");
    {
        TFichierReseau tenu(Chemin(QStringLiteral("ouverte.orv")), TypeModeOuvertureFichier::GOF_LectureEcriture,
                            nullptr, false, false, false);
        // The chosen target is itself the held file, so RestaurerArchive refuses before the
        // archive is unpacked.
        Dialogues.Reponses = {archive, Chemin(QStringLiteral("ouverte.orv"))};
        QString nom;
        EXPECT_FALSE(Lancer(false, nom));
    }
    EXPECT_EQ(LireFichierModuleZip(Chemin(QStringLiteral("ouverte.orv"))), QByteArray("OUVERTE"));
    EXPECT_EQ(Messages.Messages.last().Titre, QStringLiteral("Récupération impossible"));
    // Nor one that another entry of the archive would replace.
    const QString deux = EcrireZipModule(Chemin(QStringLiteral("deux.zip")),
                                         {{QStringLiteral("lycee.orv"), "NOUVEAU"}, {QStringLiteral("ouverte.orv"), "AUTRE"}});
    {
        TFichierReseau tenu(Chemin(QStringLiteral("ouverte.orv")), TypeModeOuvertureFichier::GOF_LectureEcriture,
                            nullptr, false, false, false);
        Messages.Messages.clear();
        // The chosen target is free this time. The held file is reached by the second entry, which
        // keeps its name "ouverte.orv" and would land in the same folder.
        Dialogues.Reponses = {deux, Chemin(QStringLiteral("nouvelle.orv"))};
        QString nom;
        EXPECT_FALSE(Lancer(false, nom));
    }
    EXPECT_EQ(LireFichierModuleZip(Chemin(QStringLiteral("ouverte.orv"))), QByteArray("OUVERTE"));
    // The free target must not appear either: one entry that cannot be replaced stops the whole
    // restore.
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("nouvelle.orv"))));
    ASSERT_FALSE(Messages.Messages.isEmpty());
    EXPECT_EQ(Messages.Messages.last().Titre, QStringLiteral("Récupération impossible"));
    EXPECT_TRUE(Messages.Messages.last().Message.contains(Chemin(QStringLiteral("ouverte.orv"))))
        << Messages.Messages.last().Message.toStdString();

    // A damaged archive is reported, not restored.
    EcrireFichierModuleZip(Chemin(QStringLiteral("abimee.zip")), "PK\x05\x06 pas vraiment");
    // One answer only: the archive fails to open before the dialog for the target is reached.
    Dialogues.Reponses = {Chemin(QStringLiteral("abimee.zip"))};
    QString nom;
    EXPECT_FALSE(Lancer(false, nom));
    EXPECT_TRUE(Messages.Messages.last().Message.contains(QStringLiteral("illisible")));
}

// Runs the same archive twice, cancelled and then over a limit: neither leaves anything on the
// disk, but only the second is told to the user.
TEST_F(ModuleZip, UneRecuperationAnnuleeOuRefuseeNeLaisseRienEtLAnnulationNeDitRien)
{
    const QString archive = EcrireZipModule(Chemin(QStringLiteral("lycee.zip")),
                                            {{QStringLiteral("lycee.orv"), "BASE"},
                                             {QStringLiteral("lycee/Documents joints/a.txt"), "doc"}});
    const QString cible = Chemin(QStringLiteral("r/Ecole.orv"));
    // The waiting box's cancel button clicked after the base was written.
    InterrompreAuRegard = 2;
    Dialogues.Reponses = {archive, cible};
    QString nom;
    EXPECT_FALSE(Lancer(false, nom));
    EXPECT_TRUE(nom.isEmpty());
    // The interrupt button must have been asked for when the box was created, or the user could
    // not cancel.
    EXPECT_NE(OptionsPatience & SXPOAvecInterruption, 0);
    // The folder "r" did not exist before the restore, so it must be gone too, not only the files
    // in it.
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("r"))));
    EXPECT_TRUE(Messages.Messages.isEmpty());
    EXPECT_EQ(Trace.last(), QStringLiteral("<masquer>"));

    // Refused by a limit: said, with the limit, and nothing written either.
    InterrompreAuRegard = 0;
    // The archive holds two entries, one more than this limit allows.
    Contexte.Limites.MaxEntrees = 1;
    Dialogues.Reponses = {archive, cible};
    EXPECT_FALSE(Lancer(false, nom));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("r"))));
    // Exactly one message in all, since the cancelled run above showed none.
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages.last().Titre, QStringLiteral("Récupération impossible"));
    EXPECT_TRUE(Messages.Messages.last().Message.contains(QStringLiteral("limite de 1 fichiers")));
}
