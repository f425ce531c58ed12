// The attached-document dialog on real widgets over the small test base: a recording document
// service that keeps the base in step, a recording message box, files in a temporary folder.

#include "screens/documents/FicheSelectionDocumentJoint.h"

#include "business/documents/DocumentJointRegles.h"
#include "business/documents/ServicesDocuments.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/FluxSerialisable.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/PetitDisqueEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/documents/AffichageDocumentJoint.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace orv {
namespace {

// The document services over the test base: each call recorded, the base changed as the real
// services would, a document of Refuses never deleted, a refusal of every call with ToutRefuser.
class TServicesDocumentsEssai : public TObjetInterfacable,
                                public virtual IServiceDocumentJoint,
                                public virtual IServiceDocumentJointServeur
{
public:
    // One object implements both interfaces, so the fixture's two service accessors hand out the
    // same fake and a single Appels list keeps the order of calls across them.
    ORV_INTERFACES(TObjetInterfacable, IServiceDocumentJoint, IServiceDocumentJointServeur)
    explicit TServicesDocumentsEssai(TBaseXiOV& ABase) : FBase(ABase) {}

    // One entry per service call, its arguments as text. Tests compare the whole list, so an
    // unexpected extra call fails them. Filling the base through Ajouter records nothing, so the
    // list is still empty when a test starts.
    QStringList Appels;
    QSet<uint32_t> Refuses;
    // Where this flag is tested, the call has already been recorded or is still recorded
    // afterwards: a refused call shows in Appels too.
    bool ToutRefuser = false;
    // The bytes of each document by its number. The base holds just the path and size, so a
    // retrieval reads from here, and a document without an entry cannot be retrieved.
    QMap<uint32_t, QByteArray> Contenus;

    // Puts a document straight into the base and returns its number. The fixture uses it for its
    // starting documents and Creer for accepted ones, so both kinds of row look alike to the
    // dialog.
    uint32_t Ajouter(uint32_t AProfesseur, const QString& ANom, const QByteArray& AContenu)
    {
        TypeFichierExterne f;
        FBase.XiFichierExterne()->InitialiserArticle(f);
        f.Genre = TXiDocumentJoint::GenreFichierExterne;
        f.CheminRelatif = FBase.XiDocumentJoint()->MakePathRelatifFichier(AProfesseur, ANom);
        f.Taille = AContenu.size();
        TypeDocumentJoint d;
        FBase.XiDocumentJoint()->InitialiserArticle(d);
        d.NumeroRessource = AProfesseur;
        // The external file is created first because the document row stores its number.
        d.NumeroFichierExterne = FBase.XiFichierExterne()->CreerCS(f);
        d.PathOriginalSurClient = QStringLiteral("/origine/") + ANom;
        const uint32_t n = FBase.XiDocumentJoint()->CreerCS(d);
        Contenus[n] = AContenu;
        return n;
    }

    IPtr<IResultat> Creer(uint32_t AProfesseur, const QString& ANom, const QString& APath, TFluxSerialisable* AStream,
                          uint32_t AContenu, uint32_t& ACree) override
    {
        Appels << QStringLiteral("Creer %1 %2").arg(ANom).arg(AContenu);
        if (ToutRefuser)
            return Erreur();
        // ACree is written only on acceptance. A null stream gives an empty document rather than a
        // refusal.
        ACree = Ajouter(AProfesseur, ANom, AStream ? AStream->Donnees() : QByteArray());
        // Throughout this fake a null result means success and an error object means refusal.
        return nullptr;
    }
    IPtr<IResultat> Modifier(uint32_t ADocument, const QString&, TFluxSerialisable* AStream) override
    {
        Appels << QStringLiteral("Modifier %1").arg(ADocument);
        if (ToutRefuser)
            return Erreur();
        // A null stream stores empty bytes but keeps the entry, so the document can still be
        // retrieved, as an empty one.
        Contenus[ADocument] = AStream ? AStream->Donnees() : QByteArray();
        return nullptr;
    }
    // A document's name is carried by the relative path of its external file, not by the document
    // row. A rename therefore goes from document to file number, then rebuilds the path for the
    // same owner with the new name.
    IPtr<IResultat> ModifierNom(uint32_t ADocument, const QString& ANom) override
    {
        Appels << QStringLiteral("ModifierNom %1 %2").arg(ADocument).arg(ANom);
        if (ToutRefuser)
            return Erreur();
        const TypeDocumentJoint d = FBase.XiDocumentJoint()->Get(ADocument);
        TypeFichierExterne f = FBase.XiFichierExterne()->Get(d.NumeroFichierExterne);
        f.CheminRelatif = FBase.XiDocumentJoint()->MakePathRelatifFichier(d.NumeroRessource, ANom);
        (void)FBase.XiFichierExterne()->ModifierArticle(d.NumeroFichierExterne, f);
        return nullptr;
    }
    // Records the call and leaves the base as it is; so does the removal below.
    IPtr<IResultat> AjouterAuProgrammeContenu(uint32_t ADocument, uint32_t AContenu) override
    {
        Appels << QStringLiteral("Ajouter %1 %2").arg(ADocument).arg(AContenu);
        return nullptr;
    }
    IPtr<IResultat> EnleverAuProgrammeContenu(uint32_t ADocument, uint32_t AContenu) override
    {
        Appels << QStringLiteral("Enlever %1 %2").arg(ADocument).arg(AContenu);
        return nullptr;
    }
    // Deletes what it may and still returns an error if one document was refused. With documents
    // {Annexe, Cours1} and Refuses = {Cours1}, Annexe goes, Cours1 stays, and the caller gets an
    // error: it must look in the base to learn which remain.
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ADocuments, TypeOptionOperationTableau) override
    {
        QStringList numeros;
        bool refus = ToutRefuser;
        for (uint32_t d : ADocuments) {
            // Added before the refusal test, so the recorded call lists what the dialog asked for,
            // not what was deleted.
            numeros << QString::number(d);
            if (ToutRefuser || Refuses.contains(d)) {
                refus = true;
                continue;
            }
            // Read before the document is destroyed, since the row is the only link to its
            // external file.
            const uint32_t fichier = FBase.XiDocumentJoint()->Get(d).NumeroFichierExterne;
            FBase.XiDocumentJoint()->DetruireArticle(d);
            FBase.XiFichierExterne()->DetruireArticle(fichier);
        }
        Appels << QStringLiteral("Supprimer ") + numeros.join(u',');
        return refus ? Erreur() : nullptr;
    }
    // Failure is a plain false here, not an error object, and the stream is then left untouched.
    bool RecupererDocumentJointClient(uint32_t ADocument, TFluxSerialisable* AStream) override
    {
        Appels << QStringLiteral("Recuperer %1").arg(ADocument);
        if (ToutRefuser || !Contenus.contains(ADocument))
            return false;
        AStream->SetDonnees(Contenus[ADocument]);
        return true;
    }

private:
    static IPtr<IResultat> Erreur() { return IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("refusé"))); }
    TBaseXiOV& FBase;
};

struct DocumentsJointsEssai : ::testing::Test
{
    DocumentsJointsEssai()
    {
        // Known texts with their placeholders, so that tests can compare whole messages with the
        // number filled in.
        Traductions.Charger({{QStringLiteral("EcrSelectionDocumentJointInfosTaille"),
                              QStringLiteral("Taille maximale : %s Mo")},
                             {QStringLiteral("EcrSelectionDocumentJointSuppressionPlusieurs"),
                              QStringLiteral("Supprimer ces %d documents ?")}});
        Services = CreerPartage<TServicesDocumentsEssai>(*B.Base);
        // Cours1 is created before Annexe although it sorts after it by name, so a list in
        // creation order would fail the tests. Their line numbers are thus 1 for Annexe and 2 for
        // Cours1.
        Cours1 = Services->Ajouter(B.Durand, QStringLiteral("cours1.pdf"), QByteArray(3000, 'a'));
        Annexe = Services->Ajouter(B.Durand, QStringLiteral("Annexe.odt"), QByteArray(10, 'b'));
        // Another teacher's document: it must not appear in a list made for Durand.
        Services->Ajouter(B.Martin, QStringLiteral("autre.txt"), QByteArray(1, 'c'));
    }
    // The functions capture the fixture and read its fields when called, so a test may change
    // FichierChoisi or NomSaisi after the dialog is built. A dialog must not outlive the fixture.
    TContexteDocumentsJoints Contexte()
    {
        TContexteDocumentsJoints c;
        c.Base = B.Base;
        c.Service = [this] { return IPtr<IServiceDocumentJoint>(Services.get()); };
        c.ServiceServeur = [this] { return IPtr<IServiceDocumentJointServeur>(Services.get()); };
        // Launches nothing: the path is noted and success reported.
        c.Ouvrir = [this](const QUrl& AUrl) {
            Ouverts << AUrl.toLocalFile();
            return true;
        };
        // An empty FichierChoisi plays the user cancelling. The save dialog below shares the same
        // field.
        c.ChoisirFichierAOuvrir = [this](QString& AChemin) {
            AChemin = FichierChoisi;
            return !FichierChoisi.isEmpty();
        };
        c.ChoisirFichierAEnregistrer = [this](QString& AChemin) {
            AChemin = FichierChoisi;
            return !FichierChoisi.isEmpty();
        };
        // False chooses the file itself rather than its folder, which is why tests find the file's
        // path in Ouverts.
        c.DemanderSuiteRecuperation = [](bool& AOuvrirDossier) { AOuvrirDossier = false; };
        c.SaisirNom = [this](uint32_t, QString& ANom) {
            // Null, the initial state, means the input was cancelled. A string of blanks is not
            // null and goes through as a validated name, which lets a test check how the dialog
            // treats it.
            if (NomSaisi.isNull())
                return false;
            ANom = NomSaisi;
            return true;
        };
        return c;
    }
    // Opening for writing truncates, so a name can be reused with another size. The file is closed
    // when f goes out of scope, before the dialog reads it. Its 'x' bytes differ from the
    // documents' contents, so a kept file can be told from a replaced one.
    QString Fichier(const QString& ANom, qsizetype ATaille)
    {
        const QString chemin = Dossier.filePath(ANom);
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(ATaille, 'x'));
        return chemin;
    }
    // The row selected by a click on it, the dialog on show.
    void Selectionner(TFicheSelectionDocumentJoint& AFiche, uint32_t ALigne)
    {
        AFiche.show();
        test::CliquerLignes(*AFiche.ListeSelection, {ALigne});
    }
    QStringList Noms(TFicheSelectionDocumentJoint& AFiche)
    {
        QStringList r;
        for (uint32_t l = 1; l <= AFiche.Table().NombreLignes(); ++l)
            r << AFiche.Table().StrNomDocumentJointDeLigne(l);
        return r;
    }
    // Both fields are set before the list is built, since it is rebuilt from them. The single 0 in
    // the table asks for the documents of AProfesseur itself.
    Possede<TFicheSelectionDocumentJoint> Fiche(uint32_t AProfesseur)
    {
        auto f = FairePossede<TFicheSelectionDocumentJoint>(Contexte());
        f->FNumeroProfesseurPourCreation = AProfesseur;
        f->FTabNumeroProgrammeContenu = {0};
        f->ActualiserListeDocumentJoint();
        return f;
    }

    // Declared before Services, which keeps a reference to its base: members are destroyed in
    // reverse order, so the base outlives the fixture's hold on the service.
    test::TBaseEssaiRelations B;
    test::TTraductionsEssai Traductions;
    test::TEnregistreurMessages Boites;
    IPtr<TServicesDocumentsEssai> Services;
    QTemporaryDir Temporaire;
    // Must stay after Temporaire, whose path its initialiser reads.
    QDir Dossier{Temporaire.path()};
    QString FichierChoisi;
    QString NomSaisi;
    QStringList Ouverts;
    uint32_t Cours1 = 0, Annexe = 0;
};

TEST_F(DocumentsJointsEssai, ListeParNomAvecTailleEnKo)
{
    auto fiche = Fiche(B.Durand);
    EXPECT_EQ(Noms(*fiche), (QStringList{"Annexe.odt", "cours1.pdf"})) << "by name, case ignored";
    EXPECT_EQ(fiche->Table().StrTailleDocumentJointDeLigne(2), QStringLiteral("2"));
    EXPECT_EQ(fiche->ListeSelection->FixedRows(), 2) << "titles and the creation row";
    EXPECT_FALSE(fiche->BtnMAJ->isEnabled());

    fiche->FNumeroProfesseurPourCreation = 0;
    // The 0 falls back on FNumeroProfesseurPourCreation, now 0 as well, so no resource is left to
    // list.
    fiche->FTabNumeroProgrammeContenu = {0};
    EXPECT_FALSE(fiche->ActualiserListeDocumentJoint()) << "nobody's documents";
    EXPECT_EQ(fiche->ListeSelection->FixedRows(), 1) << "no creation row";
}

TEST_F(DocumentsJointsEssai, TailleMaximaleAuOctetPres)
{
    auto fiche = Fiche(B.Durand);
    const struct
    {
        const char* Nom;
        qsizetype Taille;
        bool Accepte;
    } cas[] = {{"exactly the limit", 10000000, true}, {"one byte more", 10000001, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The recorder accumulates, so it is emptied for each case to keep the count of messages
        // exact.
        Boites.Messages.clear();
        FichierChoisi = Fichier(QStringLiteral("gros.bin"), c.Taille);
        QString nom, chemin;
        EXPECT_EQ(fiche->ChoisirUnFichierAJoindre(nom, chemin), c.Accepte);
        if (c.Accepte) {
            EXPECT_EQ(nom, QStringLiteral("gros.bin"));
            EXPECT_TRUE(Boites.Messages.isEmpty());
        } else {
            ASSERT_EQ(Boites.Messages.size(), 1);
            // The limit is told in decimal units, 10,000,000 / 1,000,000 = 10, unlike the size
            // column, where 3000 bytes show as 2.
            EXPECT_EQ(Boites.Messages[0].Message, QStringLiteral("Taille maximale : 10 Mo"));
            EXPECT_EQ(Boites.Messages[0].Type, TOzMMsgDlgType::MDTInformation);
        }
    }
}

TEST_F(DocumentsJointsEssai, CreationEtNomDeBlancs)
{
    auto fiche = Fiche(B.Durand);
    FichierChoisi = Fichier(QStringLiteral("plan.txt"), 20);
    NomSaisi = QStringLiteral("   ");
    fiche->EditerCreation();
    EXPECT_TRUE(Services->Appels.isEmpty()) << "a name of blanks does nothing";

    NomSaisi = QStringLiteral("Plan de cours  ");
    fiche->EditerCreation();
    // The trailing blanks are trimmed and the chosen file's extension, .txt, is added to the typed
    // name. The final 0 is the programme content.
    EXPECT_EQ(Services->Appels, QStringList{"Creer Plan de cours.txt 0"});
    // The capital P sorts after the small c only because case is ignored.
    EXPECT_EQ(Noms(*fiche), (QStringList{"Annexe.odt", "cours1.pdf", "Plan de cours.txt"}));
}

TEST_F(DocumentsJointsEssai, RenommerGardeLExtension)
{
    auto fiche = Fiche(B.Durand);
    // The input is handled without its extension: "cours1" stands for the present "cours1.pdf",
    // hence no change.
    NomSaisi = QStringLiteral("cours1");
    fiche->EditerNom(2);
    EXPECT_TRUE(Services->Appels.isEmpty()) << "an unchanged name calls nothing";
    NomSaisi = QStringLiteral("chapitre 1");
    fiche->EditerNom(2);
    EXPECT_EQ(Services->Appels, QStringList{QStringLiteral("ModifierNom %1 chapitre 1.pdf").arg(Cours1)});
    EXPECT_EQ(Noms(*fiche), (QStringList{"Annexe.odt", "chapitre 1.pdf"}));
}

TEST_F(DocumentsJointsEssai, SuppressionDeToutesLesLignesChoisies)
{
    // Two rows selected in code (the list's options give a click no multiple selection), then the
    // deletion chosen by a right click on one of them.
    auto fiche = Fiche(B.Durand);
    fiche->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche.get()));
    TSXSkinListe& liste = *fiche->ListeSelection;
    // In code: the list allows no multiple selection to a click.
    liste.DeselectionnerLignes();
    for (const uint32_t l : {1u, 2u})
        liste.AjouterSelection(l);
    // Called by hand after selecting in code, so that the buttons checked next reflect the two
    // lines.
    fiche->SelectionChangee();
    EXPECT_FALSE(fiche->BtnMAJ->isEnabled());
    EXPECT_FALSE(fiche->BtnRecuperer->isEnabled());
    TOzMStringList& grille = *liste.Liste();
    QMenu* menu = nullptr;
    test::OuvrirMenuContextuel(*grille.viewport(), grille.CellRect(2, grille.FixedRows()).center(), menu);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(fiche->ActionMAJ, nullptr);
    EXPECT_FALSE(fiche->ActionMAJ->isEnabled()) << "menu items follow their buttons";
    EXPECT_FALSE(fiche->ActionRecuperer->isEnabled());
    EXPECT_TRUE(fiche->ActionSupprimer->isEnabled());

    Services->Refuses = {Cours1};
    test::CliquerItemDuMenu(*menu, *fiche->ActionSupprimer);
    ASSERT_GE(Boites.Messages.size(), 1);
    EXPECT_EQ(Boites.Messages[0].Message, QStringLiteral("Supprimer ces 2 documents ?")) << "one question naming how many";
    // One call for the whole selection, in list order: Annexe comes first though it was created
    // second.
    EXPECT_EQ(Services->Appels, QStringList{QStringLiteral("Supprimer %1,%2").arg(Annexe).arg(Cours1)});
    ASSERT_EQ(Boites.Messages.size(), 2);
    EXPECT_TRUE(Boites.Messages[1].Message.contains(QStringLiteral("cours1.pdf"))) << "the refused one named";
    EXPECT_EQ(Noms(*fiche), QStringList{"cours1.pdf"}) << "the list read again from the base";
}

TEST_F(DocumentsJointsEssai, RefusDuServiceRelitLaBase)
{
    auto fiche = Fiche(B.Durand);
    // Set once the list is built, so only the rename meets the refusal.
    Services->ToutRefuser = true;
    NomSaisi = QStringLiteral("nouveau");
    fiche->EditerNom(1);
    ASSERT_EQ(Boites.Messages.size(), 1);
    EXPECT_EQ(Boites.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_EQ(Noms(*fiche), (QStringList{"Annexe.odt", "cours1.pdf"}));
}

TEST_F(DocumentsJointsEssai, RecuperationDansUnFichierExistant)
{
    auto fiche = Fiche(B.Durand);
    FichierChoisi = Fichier(QStringLiteral("existant.pdf"), 5);
    Selectionner(*fiche, 2);
    Boites.Reponse = [](const test::TMessageEnregistre&) { return mrNo; };
    fiche->Recuperer();
    ASSERT_EQ(Boites.Messages.size(), 1);
    EXPECT_EQ(Boites.Messages[0].Type, TOzMMsgDlgType::MDTConfirmation);
    QFile f(FichierChoisi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(5, 'x')) << "No leaves the file byte for byte";
    // The same QFile is opened again after the second retrieval, and opening one that is still
    // open fails.
    f.close();
    EXPECT_TRUE(Ouverts.isEmpty());

    Boites.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    // The selection made before the first attempt still holds, so the line is not clicked again.
    fiche->Recuperer();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(3000, 'a'));
    EXPECT_EQ(Ouverts, QStringList{QFileInfo(FichierChoisi).absoluteFilePath()});
}

// A document retrieved onto a disk that refuses its end (a real small tmpfs): the earlier file
// stays byte for byte, no temporary beside it, and the alert says "Disque plein".
TEST_F(DocumentsJointsEssai, RecuperationSurUnDisquePleinGardeLeFichier)
{
    test::TPetitDisqueEssai disque(Dossier.filePath(QStringLiteral("disque")), 256 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    auto fiche = Fiche(B.Durand);
    FichierChoisi = disque.Chemin(QStringLiteral("existant.pdf"));
    {
        // The block closes the file, so its bytes are on the disk before the remaining space is
        // filled.
        QFile f(FichierChoisi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    disque.Remplir(QStringLiteral("remplissage"));
    Selectionner(*fiche, 2);
    // Yes to the replacement, so the retrieval goes on to the write, which is what must fail here.
    Boites.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    fiche->Recuperer();
    // The first message is the replacement question, the second the alert about the failed write.
    ASSERT_EQ(Boites.Messages.size(), 2);
    EXPECT_EQ(Boites.Messages[1].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_TRUE(Boites.Messages[1].Message.contains(QStringLiteral("Disque plein : le fichier ") + FichierChoisi))
        << Boites.Messages[1].Message.toStdString();
    QFile f(FichierChoisi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ancien"));
    // Only the earlier file and the filler remain: a temporary file left by the failed write would
    // show up as a third entry.
    EXPECT_EQ(disque.Entrees(), (QStringList{"existant.pdf", "remplissage"}));
    EXPECT_TRUE(Ouverts.isEmpty());
}

TEST_F(DocumentsJointsEssai, SallesToujoursCocheesSansColonneDeCoche)
{
    const uint32_t salle = B.Salle101;
    Services->Ajouter(salle, QStringLiteral("plan.png"), QByteArray(4, 'p'));
    TContexteDocumentsJoints c = Contexte();
    c.AffichageSalles = true;
    TFicheSelectionDocumentJoint fiche(c);
    fiche.FNumeroProfesseurPourCreation = salle;
    fiche.FTabNumeroProgrammeContenu = {0};
    ASSERT_TRUE(fiche.ActualiserListeDocumentJoint());
    EXPECT_TRUE(fiche.Table().EstCocheDocumentJointDeLigne(1));
    // Looked up by name, -1 meaning that the list has no such column.
    EXPECT_EQ(fiche.ListeSelection->NumeroColonneParNom(QStringLiteral("CochePJ")), -1);
    fiche.BasculerCoche(1);
    EXPECT_TRUE(Services->Appels.isEmpty()) << "no programme content: the tick changes nothing";
}

} // namespace
} // namespace orv
