/*
 * Checks saved formats through real files in a temporary folder: what a save puts in the file,
 * what a load gives back, and what happens when a file is missing, malformed, of the other kind or
 * cannot be written. Small views with two text fields stand in for the program's tables, and no
 * row is exported or imported. Where a round trip is tested, new views do the reading, so that a
 * value can only return through the file. Messages go to a list instead of a box, which lets a
 * test check that none was shown.
 */
#include "exchange/formats/ImportExportSauvegardeFormat.h"

#include "controls/socle/MessageOzm.h"
#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Export.h"
#include "exchange/moteur/Import.h"
#include "exchange/simulation/ViewImportSimulation.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewExportBase.h"
#include "exchange/vues/ViewExportCible.h"
#include "exchange/vues/ViewImportBase.h"
#include "exchange/vues/ViewImportExportTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace orv {
namespace {

using test::TChampExportTexteEssai;
using test::TChampImportTexteEssai;

// Exports nothing, since ProchainTupleExport answers false at once. It serves for the two fields
// it declares, CODE and NOM, which are those listed by the view below.
class TExportFormatsEssai : public TExport
{
public:
    ORV_META_CLASSE(TExportFormatsEssai, TExport)
    void InitialiserExport(TCibleExport&) override {}
    bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return false; }

protected:
    void DeclarerChamps() override
    {
        AjouterChamp(Creer<TChampExportTexteEssai>(QStringLiteral("CODE"), QStringLiteral("Code")));
        AjouterChamp(Creer<TChampExportTexteEssai>(QStringLiteral("NOM"), QStringLiteral("Nom")));
    }
};

class TViewExportBaseFormatsEssai : public TViewExportBase
{
protected:
    void DeclarerTables() override
    {
        // Both tables share these fields and the same export class, so they differ by their names
        // alone. The first name, such as "Matieres", is also the name of the table's section in
        // the file.
        const TListeViewImportExportChamps champs{{QStringLiteral("CODE"), QStringLiteral("Code"), 0},
                                                  {QStringLiteral("NOM"), QStringLiteral("Nom"), 0}};
        AjouterTable(QStringLiteral("Matieres"), QStringLiteral("Matières"), QStringLiteral("EXP_MATIERE"), champs,
                     &TExportFormatsEssai::MetaClasse());
        AjouterTable(QStringLiteral("Cours"), QStringLiteral("Cours"), QStringLiteral("EXP_COURS"), champs,
                     &TExportFormatsEssai::MetaClasse());
    }
};

class TViewExportCibleFormatsEssai : public TViewExportCible
{
public:
    // No target is built: the tests use this class for its settings only.
    Possede<TCibleExport> InitCibleExport(TStream*, const TViewImportExportTable&, bool) override { return nullptr; }
};

class TImportFormatsEssai : public TImport
{
public:
    ORV_META_CLASSE(TImportFormatsEssai, TImport)
    void InitialiserImport(TCorrespondanceImport&) override {}
    // Left empty, as the tests run no import; the class serves to give the correspondence fields
    // to point at.
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}

protected:
    void DeclarerChamps() override
    {
        AjouterChamp(Creer<TChampImportTexteEssai>(QStringLiteral("NOM"), true));
        AjouterChamp(Creer<TChampImportTexteEssai>(QStringLiteral("VILLE"), false));
    }
};

class TViewImportBaseFormatsEssai : public TViewImportBase
{
protected:
    void DeclarerTables() override
    {
        const TListeViewImportExportChamps champs{{QStringLiteral("NOM"), QStringLiteral("Nom"), 0},
                                                  {QStringLiteral("VILLE"), QStringLiteral("Ville"), 0}};
        AjouterTable(QStringLiteral("Salles"), QStringLiteral("Salles"), QStringLiteral("IMP_SALLE"), champs,
                     &TImportFormatsEssai::MetaClasse());
        AjouterTable(QStringLiteral("Matieres"), QStringLiteral("Matières"), QStringLiteral("IMP_MATIERE"), champs,
                     &TImportFormatsEssai::MetaClasse());
    }
};

struct TMessageFormatEssai
{
    QString Message;
    QString Titre;
    TOzMMsgDlgType Type;
    TOzMMsgDlgButtons Boutons;
};

class FormatsImportExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        // Answers mrOk in place of the box, so nothing waits for a click. The lambda holds this
        // fixture's address, which is why TearDown takes it out: a later message would otherwise
        // reach a fixture that no longer exists.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                                  TOzMMsgDlgButtons ABoutons, QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            FMessages.push_back({AMessage, ATitre, AType, ABoutons});
            return mrOk;
        };
    }
    void TearDown() override
    {
        HookOzmMessage() = {};
        if (!FProtege.isEmpty())
            Proteger(FProtege, false);
    }

    QString Chemin(const QString& ANom) const { return FDossier.filePath(ANom); }
    static QByteArray Contenu(const QString& AChemin)
    {
        QFile f(AChemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString Fichier(const QString& ANom, const QByteArray& AContenu) const
    {
        QFile f(Chemin(ANom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
        return f.fileName();
    }
    // A folder no new file can go into: immutable for root, whom modes do not stop; without
    // write permission otherwise.
    bool Proteger(const QString& ADossier, bool AProteger)
    {
        FProtege = AProteger ? ADossier : QString();
        // When protecting, read and search rights stay, so the file inside can still be read and
        // compared while the folder is closed to new names.
        if (::geteuid() != 0)
            return QFile::setPermissions(ADossier, AProteger ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                             : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
        const int fd = ::open(QFile::encodeName(ADossier).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int drapeaux = 0;
        // The flags are read first and one bit is changed, so the folder's other flags are kept.
        bool reussi = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
        if (reussi) {
            drapeaux = AProteger ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
            // A file system without this flag, or a process lacking the capability, makes the call
            // fail: the answer is then false, and the test that asked for the protection stops on
            // it.
            reussi = ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
        }
        ::close(fd);
        return reussi;
    }

    // A new export base view on the table of that name.
    static Possede<TViewExportBaseFormatsEssai> BaseExport(const char* ATable)
    {
        // The table is made active before the view is returned, because the section read or
        // written is that of the active table. A new view carries no setting from an earlier step.
        Possede<TViewExportBaseFormatsEssai> base = Creer<TViewExportBaseFormatsEssai>();
        base->SetTableActive(base->GetPositionParNomRefTable(QString::fromUtf8(ATable)));
        return base;
    }

    QTemporaryDir FDossier;
    std::vector<TMessageFormatEssai> FMessages;
    QString FProtege;
};

TEST_F(FormatsImportExport, AFormatSavedForOneTableKeepsTheSectionsOfTheOthers)
{
    const QString premier = Chemin(QStringLiteral("cours.xml"));
    {
        Possede<TViewExportBaseFormatsEssai> cours = BaseExport("Cours");
        cours->ViewTable()->SetNomFichier(QStringLiteral("/exports/cours.txt"));
        // Clears the choice of fields before picking one, so that one field out of two is saved
        // and a return to the default of two would be noticed.
        cours->ViewTable()->SetChoixTous(false);
        cours->ViewTable()->SetExportChampParNom(QStringLiteral("NOM"));
        TViewExportCibleFormatsEssai cible;
        TImportExportSauvegardeFormat format;
        ASSERT_TRUE(format.EcrireLesParametresDExport(premier, cours.get(), &cible));
    }
    // Loaded for "Matieres", which it has no section for, and saved again.
    const QString second = Chemin(QStringLiteral("matieres.xml"));
    {
        Possede<TViewExportBaseFormatsEssai> matieres = BaseExport("Matieres");
        TViewExportCibleFormatsEssai cible;
        TImportExportSauvegardeFormat format;
        // The same format object loads and then saves: the "Cours" section travels in its tree,
        // while the active table here is "Matieres".
        format.LireLesParametresDExport(premier, matieres.get(), false, &cible);
        EXPECT_TRUE(matieres->FormatTableVide()) << "no section: the default choice";
        EXPECT_EQ(matieres->ViewTable()->GetNombreChampsAExporter(), 2);
        matieres->ViewTable()->SetNomFichier(QStringLiteral("/exports/matieres.txt"));
        ASSERT_TRUE(format.EcrireLesParametresDExport(second, matieres.get(), &cible));
    }
    EXPECT_TRUE(FMessages.empty());
    // Third set of objects, reading the second file alone: what it finds for "Cours" was carried
    // there by the save made for "Matieres".
    Possede<TViewExportBaseFormatsEssai> cours = BaseExport("Cours");
    TViewExportCibleFormatsEssai cible;
    TImportExportSauvegardeFormat format;
    format.LireLesParametresDExport(second, cours.get(), false, &cible);
    EXPECT_EQ(cours->GetNomFichierTableCourante(), QStringLiteral("/exports/cours.txt"));
    ASSERT_EQ(cours->ViewTable()->GetNombreChampsAExporter(), 1);
    EXPECT_EQ(cours->ViewTable()->GetNomChampParPositionExport(0), QStringLiteral("NOM"));
    // The dot leads into a section: this is the key DernierFichier of "Matieres".
    EXPECT_EQ(format.Proprietes().Get(QStringLiteral("Matieres.DernierFichier"), QString()),
              QStringLiteral("/exports/matieres.txt"));
}

TEST_F(FormatsImportExport, TheFileIsTheMarkTheStandaloneDeclarationThenTheRoot)
{
    Possede<TViewExportBaseFormatsEssai> matieres = BaseExport("Matieres");
    TViewExportCibleFormatsEssai cible;
    cible.SetSeparateur(QLatin1Char(';'));
    TImportExportSauvegardeFormat format;
    const QString chemin = Chemin(QStringLiteral("format.xml"));
    ASSERT_TRUE(format.EcrireLesParametresDExport(chemin, matieres.get(), &cible));
    const QByteArray octets = Contenu(chemin);
    // EF BB BF is the UTF-8 byte order mark. The last escape ends before "<", which is not a
    // hexadecimal digit.
    EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<EXPORT>\n"))
        << octets.left(120).toStdString();
    // True is written as -1, and the indentation grows by one space per level.
    EXPECT_TRUE(octets.contains(" <Proprietes nom=\"GENERAL\">\n  <Boolean nom=\"AVECENTETE\" val=\"-1\"/>"))
        << octets.toStdString();
    // The separator is kept as a character code: 59 is ";".
    EXPECT_TRUE(octets.contains("<Integer nom=\"SEPARATEUR\" val=\"59\"/>")) << octets.toStdString();
    EXPECT_TRUE(octets.contains("<Proprietes nom=\"Matieres\">")) << octets.toStdString();
    EXPECT_TRUE(octets.endsWith("</EXPORT>\n"));
    // A file the program creates is its user's alone.
    EXPECT_FALSE(QFile::permissions(chemin) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
}

TEST_F(FormatsImportExport, AnImportFileGivenToAnExportFormatLeavesTheDefaults)
{
    const QString import = Chemin(QStringLiteral("import.xml"));
    {
        Possede<TViewImportBaseFormatsEssai> base = Creer<TViewImportBaseFormatsEssai>();
        base->SetTableActive(0);
        TViewImportSimulation apercu(TypeSourceImport::tsiTexteAvecSeparateur);
        // Differs from the tab expected below, so a separator taken from the wrong kind of file
        // would show.
        apercu.ViewSourceTxt()->SetSeparateur(QLatin1Char(';'));
        TImportExportSauvegardeFormat format;
        ASSERT_TRUE(format.EcrireLesParametresDImport(import, base.get(), nullptr, &apercu));
    }
    Possede<TViewExportBaseFormatsEssai> matieres = BaseExport("Matieres");
    TViewExportCibleFormatsEssai cible;
    // None of these four values is a default: if the load left the view alone, the checks after it
    // would find them unchanged.
    cible.SetTypeCible(TypeCibleExport::tceXML);
    cible.SetAvecEntete(false);
    cible.SetSeparateur(QLatin1Char('|'));
    cible.SetEncodage(TypeEncodageExport::teeUtf8);
    TImportExportSauvegardeFormat format;
    format.LireLesParametresDExport(import, matieres.get(), false, &cible);
    EXPECT_TRUE(FMessages.empty()) << "another kind of file is ignored without a word";
    EXPECT_EQ(cible.TypeCible(), TypeCibleExport::tceTexteAvecSeparateur);
    EXPECT_TRUE(cible.AvecEntete());
    EXPECT_EQ(cible.Separateur(), QLatin1Char('\t'));
    EXPECT_EQ(cible.Encodage(), TypeEncodageExport::teeUnicode);
    EXPECT_TRUE(matieres->FormatTableVide());
    EXPECT_EQ(matieres->ViewTable()->GetNombreChampsAExporter(), 2);
    // Nothing of the file: the target's empty section only.
    EXPECT_EQ(format.Proprietes().NbProprietes(), 1);
    // The load makes this section itself when the target view asks for GENERAL, even after the
    // file was ignored; it holds no key.
    EXPECT_EQ(format.Proprietes().Get(QStringLiteral("GENERAL"), static_cast<TProprietes*>(nullptr))->NbProprietes(), 0);
}

TEST_F(FormatsImportExport, AFileThatCannotBeReadIsShownUnlessSilent)
{
    const QString absent = Chemin(QStringLiteral("absent.xml"));
    Possede<TViewExportBaseFormatsEssai> matieres = BaseExport("Matieres");
    TViewExportCibleFormatsEssai cible;
    TImportExportSauvegardeFormat format;
    // Silence covers the message only; the views are still read from the empty tree.
    format.LireLesParametresDExport(absent, matieres.get(), true, &cible);
    EXPECT_TRUE(FMessages.empty());
    EXPECT_EQ(cible.Separateur(), QLatin1Char('\t')) << "the defaults, silent or not";

    format.LireLesParametresDExport(absent, matieres.get(), false, &cible);
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_EQ(FMessages[0].Message, QStringLiteral("Le fichier \"%1\" est introuvable").arg(absent));
    EXPECT_EQ(FMessages[0].Titre, QString());
    EXPECT_EQ(FMessages[0].Type, TOzMMsgDlgType::MDTInformation);
    EXPECT_EQ(FMessages[0].Boutons, TOzMMsgDlgButtons(MDBOK));

    // Malformed, or holding what no tree knows: shown, and nothing of it is kept.
    const struct
    {
        const char* Nom;
        QByteArray Contenu;
        // Start of the expected message. The first case fails in the XML parser, as Proprietes is
        // not closed. The second is well formed and fails in the tree: "Nombre" is unknown there,
        // and "Matieres", valid and placed before it, must be dropped with it.
        const char* Debut;
    } cas[] = {
        {"casse.xml", "<EXPORT>\n<Proprietes nom=\"GENERAL\">\n</EXPORT>", "Le fichier XML n'a pas pu être chargé : "},
        {"inconnu.xml",
         "<EXPORT><Proprietes nom=\"Matieres\"><String nom=\"DernierFichier\">/a.txt</String></Proprietes>"
         "<Nombre nom=\"x\" val=\"1\"/></EXPORT>",
         "Le format du fichier \""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Without this the count of one message below would fail on the second turn.
        FMessages.clear();
        format.LireLesParametresDExport(Fichier(QString::fromUtf8(c.Nom), c.Contenu), matieres.get(), false, &cible);
        ASSERT_EQ(FMessages.size(), 1u);
        EXPECT_TRUE(FMessages[0].Message.startsWith(QString::fromUtf8(c.Debut))) << FMessages[0].Message.toStdString();
        EXPECT_FALSE(format.Proprietes().ProprieteExiste(QStringLiteral("Matieres")));
        EXPECT_EQ(matieres->GetNomFichierTableCourante(), QString());
    }
}

TEST_F(FormatsImportExport, AWriteIntoAFolderThatTakesNoFileKeepsTheOldFile)
{
    const QString dossier = Chemin(QStringLiteral("protege"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString chemin = dossier + QStringLiteral("/format.xml");
    Possede<TViewExportBaseFormatsEssai> matieres = BaseExport("Matieres");
    TViewExportCibleFormatsEssai cible;
    TImportExportSauvegardeFormat format;
    // First save while the folder is open, so that there is an old file to lose.
    ASSERT_TRUE(format.EcrireLesParametresDExport(chemin, matieres.get(), &cible));
    const QByteArray avant = Contenu(chemin);

    ASSERT_TRUE(Proteger(dossier, true)) << "this system gives no way to protect a folder";
    // Both changes make the second document different from the first, so equal bytes afterwards
    // mean that nothing was written over it.
    cible.SetSeparateur(QLatin1Char(';'));
    matieres->ViewTable()->SetNomFichier(QStringLiteral("/exports/nouveau.txt"));
    EXPECT_FALSE(format.EcrireLesParametresDExport(chemin, matieres.get(), &cible));
    // Closing the folder does not by itself stop writing into a file already there. The old bytes
    // stay because the save needs a new name in the folder and fails on that before touching the
    // old file.
    EXPECT_EQ(Contenu(chemin), avant);
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_TRUE(FMessages[0].Message.startsWith(
        QStringLiteral("Le format n'a pas pu être enregistré dans le fichier \"%1\" : ").arg(chemin)))
        << FMessages[0].Message.toStdString();
    EXPECT_EQ(FMessages[0].Type, TOzMMsgDlgType::MDTInformation);
    // Hidden files are listed too, since a temporary file could have a name starting with a dot.
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("format.xml")})
        << "no temporary file left behind";
}

TEST_F(FormatsImportExport, AKeyOfTheWrongTypeRaisesTheTreesTypeError)
{
    const QString chemin =
        Fichier(QStringLiteral("type.xml"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<EXPORT><Proprietes nom=\"GENERAL\">"
                "<String nom=\"SEPARATEUR\">;</String></Proprietes></EXPORT>");
    Possede<TViewExportBaseFormatsEssai> matieres = BaseExport("Matieres");
    TViewExportCibleFormatsEssai cible;
    TImportExportSauvegardeFormat format;
    // ASilencieux is true and the error still comes out: it quiets messages, not the exceptions
    // raised while the views read.
    EXPECT_THROW(format.LireLesParametresDExport(chemin, matieres.get(), true, &cible), EExceptionProprieteTypeMismatch);

    // A section of another kind raises the same error, and gives way to the target's when saved.
    const QString section = Fichier(QStringLiteral("section.xml"),
                                    "<EXPORT><String nom=\"GENERAL\">x</String><Proprietes nom=\"Cours\"/></EXPORT>");
    // The tree is not emptied by this error: it still holds the text "GENERAL" and the section
    // "Cours", which the save below starts from.
    EXPECT_THROW(format.LireLesParametresDExport(section, matieres.get(), true, &cible), EExceptionProprieteTypeMismatch);
    const QString ecrit = Chemin(QStringLiteral("ecrit.xml"));
    ASSERT_TRUE(format.EcrireLesParametresDExport(ecrit, matieres.get(), &cible));
    // A new object, so that what follows is read from the file and not from the tree that wrote
    // it.
    TImportExportSauvegardeFormat relu;
    relu.LireLesParametresDExport(ecrit, matieres.get(), false, &cible);
    // The four settings the target writes; the old text x is gone.
    EXPECT_EQ(relu.Proprietes().Get(QStringLiteral("GENERAL"), static_cast<TProprietes*>(nullptr))->NbProprietes(), 4);
    EXPECT_TRUE(relu.Proprietes().ProprieteExiste(QStringLiteral("Cours")));
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(FormatsImportExport, AnImportFormatBringsBackThePreviewAndTheCorrespondence)
{
    const QString chemin = Chemin(QStringLiteral("import.xml"));
    {
        Possede<TViewImportBaseFormatsEssai> base = Creer<TViewImportBaseFormatsEssai>();
        base->SetTableActive(base->GetPositionParNomRefTable(QStringLiteral("Matieres")));
        base->ViewTable()->SetNomFichier(QStringLiteral("/imports/matieres.csv"));
        TCorrespondanceImport correspondance(true);
        correspondance.Associer(QStringLiteral("1"), base->GetTable()->ChercherChampParNomRef(QStringLiteral("NOM")));
        // A source column with no field. It must come back as a column of its own: three are
        // counted after the load, not two.
        correspondance.Associer(QStringLiteral("2"), nullptr);
        correspondance.Associer(QStringLiteral("3"), base->GetTable()->ChercherChampParNomRef(QStringLiteral("VILLE")));
        TViewImportSimulation apercu(TypeSourceImport::tsiTexteAvecSeparateur);
        // The separator and the -1 below are not the defaults: the end of the test shows those to
        // be a tab and 10 lines.
        apercu.ViewSourceTxt()->SetSeparateur(QLatin1Char(';'));
        apercu.ViewSourceTxt()->SetNePasImporterXPremieresLignes(2);
        apercu.ViewSource()->SetNombreLignesASimuler(-1);
        TImportExportSauvegardeFormat format;
        ASSERT_TRUE(format.EcrireLesParametresDImport(chemin, base.get(), &correspondance, &apercu));
    }
    EXPECT_TRUE(Contenu(chemin).contains("standalone=\"yes\"?>\n<IMPORT>\n"));

    Possede<TViewImportBaseFormatsEssai> base = Creer<TViewImportBaseFormatsEssai>();
    // Chosen before the load, because the section looked for is the one named after the active
    // table.
    base->SetTableActive(base->GetPositionParNomRefTable(QStringLiteral("Matieres")));
    TCorrespondanceImport correspondance(true);
    TViewImportSimulation apercu(TypeSourceImport::tsiTexteAvecSeparateur);
    TImportExportSauvegardeFormat format;
    format.LireLesParametresDImport(chemin, base.get(), false, &correspondance, &apercu);
    EXPECT_TRUE(FMessages.empty());
    EXPECT_EQ(apercu.ViewSourceTxt()->Separateur(), QLatin1Char(';'));
    EXPECT_EQ(apercu.ViewSourceTxt()->NePasImporterXPremieresLignes(), 2);
    EXPECT_EQ(apercu.ViewSource()->NombreLignesASimuler(), -1);
    EXPECT_EQ(base->GetNomFichierTableCourante(), QStringLiteral("/imports/matieres.csv"));
    ASSERT_EQ(correspondance.NbChampsSources(), 3);
    // Compared with the fields of the new base: the association is found again there, since the
    // objects of the first block are gone.
    EXPECT_EQ(correspondance.GetAssocie(QStringLiteral("1")), base->GetTable()->ChercherChampParNomRef(QStringLiteral("NOM")));
    EXPECT_EQ(correspondance.GetAssocie(QStringLiteral("2")), nullptr);
    EXPECT_EQ(correspondance.GetAssocie(QStringLiteral("3")),
              base->GetTable()->ChercherChampParNomRef(QStringLiteral("VILLE")));

    // Read with another table active: that table has no section, the correspondence is emptied.
    base->SetTableActive(base->GetPositionParNomRefTable(QStringLiteral("Salles")));
    // Works on the tree from the load above; the file is not read again.
    format.LireLaCorrespondance(base.get(), &correspondance);
    EXPECT_EQ(correspondance.NbChampsSources(), 0);

    // An export file given to an import format: the preview's defaults.
    const QString exportation = Chemin(QStringLiteral("export.xml"));
    Possede<TViewExportBaseFormatsEssai> matieres = BaseExport("Matieres");
    TViewExportCibleFormatsEssai cible;
    ASSERT_TRUE(TImportExportSauvegardeFormat().EcrireLesParametresDExport(exportation, matieres.get(), &cible));
    TImportExportSauvegardeFormat autre;
    // The preview still has ";" and -1 from the first load, so finding a tab and 10 proves that an
    // ignored file resets it.
    autre.LireLesParametresDImport(exportation, base.get(), false, &correspondance, &apercu);
    EXPECT_EQ(apercu.ViewSourceTxt()->Separateur(), QLatin1Char('\t'));
    EXPECT_EQ(apercu.ViewSource()->NombreLignesASimuler(), 10);
}

} // namespace
} // namespace orv
