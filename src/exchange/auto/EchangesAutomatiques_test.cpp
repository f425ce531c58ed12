// The scheduled text exports and imports over a small base of three placed courses, the course
// kind registered (also under the subjects' name, to have a second slot), a recording journal
// and a fixed clock: which slot runs at which event, what it writes or imports, how its file is
// renamed, and that a failing slot never stops the next ones.

#include "exchange/auto/ContexteEchangesAutomatiques.h"
#include "exchange/auto/ExportsTexteAutomatiques.h"
#include "exchange/auto/ImportsTexteAutomatiques.h"
#include "exchange/auto/Module.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/genres/cours/ExportCours.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/genres/salles/ImportSalle.h"
#include "exchange/genres/salles/Module.h"
#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/testing/JournauxEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <stdexcept>

using namespace orv;

namespace {

using F = TypeFrequenceImportExport;

// Keeps each entry as "source|priority|subject : detail".
class TJournauxComplets : public test::TJournauxEssai
{
public:
    void TracerEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                         const QString& ADetail, uint32_t) override
    {
        Traces.append(ACategorie + u'|' + APriorite + u'|' + AInfos + QStringLiteral(" : ") + ADetail);
    }
};

const QString KOk = QStringLiteral("Informations|Export automatique : Cours : Opération réussie");
const QString KInactif = QStringLiteral("Export|Anomalie|Export automatique : Échec de l'opération : Export auto inactif");
const QString KPasDu = QStringLiteral("Export|Anomalie|Export automatique : Échec de l'opération :");

class EchangesAutomatiques : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dossier.isValid());
        InitialiserModule_exchange_auto();
        InitialiserModule_exchange_genres_cours();
        InitialiserModule_exchange_genres_salles();
        // The registry of kinds is the process's: only the course and room kinds, whatever ran
        // before.
        OublierTypesOV();
        EnregistrerTypesCours();
        EnregistrerTypesSalles();
        const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 3);
        const uint32_t durand = B.Vide.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        const uint32_t salle = B.Vide.Salle(QStringLiteral("101"));
        for (uint32_t place : {0u, 2u, 4u}) {
            const uint32_t c = B.Vide.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 2, semaines);
            B.Vide.RelationCours(c, durand, semaines);
            B.Vide.RelationCours(c, salle, semaines);
        }
        Contexte.Types.Base = B.Base;
        Contexte.Taches = &Taches;
        Contexte.Journaux = Journaux.get();
        Contexte.Maintenant = [] { return QDateTime(QDate(2026, 2, 3), QTime(14, 5)); };
        Contexte.PreparerImport = [this](TImport& AImport) {
            if (auto* salles = dynamic_cast<TImportSalle*>(&AImport))
                salles->SetRecherche(&B.Extraction, B.Parametres);
        };
        Contexte.RafraichirAffichage = [this] { ++Rafraichissements; };
        // The user confirmed the test's folders on this machine.
        Contexte.LieuConfirme = [this](const QString& ADossier, const QString&) {
            return ConfirmerTout && QDir::cleanPath(ADossier).startsWith(QDir::cleanPath(Dossier.path()));
        };
    }
    void TearDown() override { OublierTypesOV(); }

    TParametresExportAutoASCII Export(F AFrequence, bool AActif = true) const
    {
        TParametresExportAutoASCII p;
        p.Actif = AActif;
        p.Frequence = AFrequence;
        p.Repertoire = Dossier.path() + u'/';
        p.NomFichier = QStringLiteral("EXPAUTO_CRS");
        p.Extension = QStringLiteral(".txt");
        return p;
    }
    QStringList ExportsEcrits() const
    {
        return QDir(Dossier.path()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    }
    // The text of a file, after its byte-order mark.
    QString Lire(const QString& AChemin) const
    {
        QFile f(AChemin);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray octets = f.readAll();
        QStringDecoder decodeur(QStringConverter::encodingForData(octets).value_or(QStringConverter::Utf8));
        return QString(decodeur.decode(octets));
    }
    QString Ecrire(const QString& AChemin, const QByteArray& ATexte) const
    {
        QFile f(AChemin);
        if (f.open(QIODevice::WriteOnly))
            f.write(ATexte);
        return AChemin;
    }
    // The rooms' import format beside AFichier: the first column paired with the room's name,
    // the second with its capacity, the first line holding the titles, ";" between the values.
    void FormatImportSalles(const QString& AFichier) const
    {
        Possede<TViewImportBaseOV> vue = Creer<TViewImportBaseOV>(Contexte.Types, true);
        ASSERT_TRUE(vue->SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique::tiaSalle));
        auto* import = dynamic_cast<TImport*>(vue->GetTable());
        ASSERT_TRUE(import);
        const auto champ = [&](const QString& ANom) -> TChampImportExport* {
            const TViewImportExportTable& table = *vue->ViewTable();
            for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
                const QString chemin = table.GetNomChampParPosition(i);
                if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                    return import->GetChampParPath(chemin);
            }
            return nullptr;
        };
        TCorrespondanceImport correspondance(true);
        correspondance.Associer(QStringLiteral("1"), champ(QStringLiteral("NOM")));
        correspondance.Associer(QStringLiteral("2"), champ(QStringLiteral("CAPACITE")));
        TViewImportSimulationOV simul(TypeSourceImport::tsiTexteAvecSeparateur);
        simul.ViewSourceTxt()->SetSeparateur(u';');
        TImportExportSauvegardeFormat format;
        ASSERT_TRUE(format.EcrireLesParametresDImport(
            QFileInfo(AFichier).dir().filePath(QString::fromLatin1(KNomFormatImportAuto)), vue.get(), &correspondance,
            &simul));
    }
    size_t NombreRessources() const { return B.Base->XiRessource()->NumerosArticles().size(); }

    test::TBaseImportOVEssai B;
    QTemporaryDir Dossier;
    TParametresParametresTaches Taches;
    IPtr<TJournauxComplets> Journaux = CreerPartage<TJournauxComplets>();
    TContexteEchangesAutomatiques Contexte;
    bool ConfirmerTout = true;
    int Rafraichissements = 0;
};

// One course slot's settings against the event: the journal's entries and whether the file is
// written. Every other slot is inactive, so each event also gives 11 refusals "inactif".
TEST_F(EchangesAutomatiques, LesDeclencheursDesExportsSelonLeReglageEtLEvenement)
{
    struct Cas
    {
        const char* Nom;
        bool Actif;
        F Frequence;
        F Evenement;
        bool Force;
        QString Entree;
        bool Ecrit;
    };
    const Cas cas[] = {
        {"inactif", false, F::FE_Enregistrement, F::FE_Enregistrement, false, KInactif, false},
        {"heure fixe a la fermeture", true, F::FE_HeureFixe, F::FE_Fermeture, false, KPasDu, false},
        {"heure fixe a l'enregistrement", true, F::FE_HeureFixe, F::FE_Enregistrement, false, KPasDu, false},
        {"heure fixe passee elle-meme", true, F::FE_HeureFixe, F::FE_HeureFixe, false,
         QStringLiteral("Export|Anomalie|Export automatique : Échec de l'opération : Frequence d'export incohérente"),
         false},
        {"intervalle passe lui-meme", true, F::FE_IntervalleRegulier, F::FE_IntervalleRegulier, false,
         QStringLiteral("Export|Anomalie|Export automatique : Échec de l'opération : Frequence d'export incohérente"),
         false},
        {"heure fixe forcee", true, F::FE_HeureFixe, F::FE_Enregistrement, true, QStringLiteral("Export|") + KOk, true},
        {"inactif force", false, F::FE_Fermeture, F::FE_Enregistrement, true, QStringLiteral("Export|") + KOk, true},
        {"enregistrement a l'enregistrement", true, F::FE_Enregistrement, F::FE_Enregistrement, false,
         QStringLiteral("Export|") + KOk, true},
        {"enregistrement a la fermeture", true, F::FE_Enregistrement, F::FE_Fermeture, false, KPasDu, false},
        {"fermeture a la fermeture", true, F::FE_Fermeture, F::FE_Fermeture, false, QStringLiteral("Export|") + KOk,
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Journaux->Traces.clear();
        QFile::remove(Dossier.filePath(QStringLiteral("EXPAUTO_CRS.txt")));
        Taches.SetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaCours), Export(c.Frequence, c.Actif));
        if (c.Force) {
            (void)DeclencherExportAutomatique(TypeExportAsciiAutomatique::teaCours, c.Evenement, true, Contexte);
            EXPECT_EQ(Journaux->Traces, QStringList{c.Entree});
        } else {
            DeclencherExportsAutomatiques(c.Evenement, Contexte);
            ASSERT_EQ(Journaux->Traces.size(), NombreExportsAscii);
            EXPECT_EQ(Journaux->Traces.filter(QStringLiteral("Export auto inactif")).size(),
                      c.Actif ? NombreExportsAscii - 1 : NombreExportsAscii);
            EXPECT_EQ(Journaux->Traces.at(int32_t(TypeExportAsciiAutomatique::teaCours)), c.Entree);
        }
        EXPECT_EQ(QFileInfo::exists(Dossier.filePath(QStringLiteral("EXPAUTO_CRS.txt"))), c.Ecrit);
    }
}

TEST_F(EchangesAutomatiques, UnExportSansFormatPrendLesChampsParDefautDuGenreEtToutesLesLignes)
{
    const TParametresExportAutoASCII p = Export(F::FE_Enregistrement);
    ASSERT_TRUE(ExecuterExportAutomatique(TypeExportAsciiAutomatique::teaCours, p, Contexte));
    const QStringList lignes = Lire(Dossier.filePath(QStringLiteral("EXPAUTO_CRS.txt"))).split(u'\n', Qt::SkipEmptyParts);
    // Every course, none handed in by the program: a scheduled run exports them all.
    ASSERT_GE(lignes.size(), 3);
    EXPECT_TRUE(lignes.join(u'\n').contains(QStringLiteral("Durand"))) << lignes.join(u'\n').toStdString();
}

// The folder is joined to the name with a separator: a folder given without its final one
// still receives the file and is where the default format is looked for.
TEST_F(EchangesAutomatiques, UnDossierSansSeparateurFinalRecoitLeFichier)
{
    TParametresExportAutoASCII p = Export(F::FE_Enregistrement);
    ASSERT_TRUE(QDir(Dossier.path()).mkdir(QStringLiteral("sortie")));
    p.Repertoire = Dossier.filePath(QStringLiteral("sortie"));
    EXPECT_EQ(CheminFormatExportAutomatique(p), Dossier.filePath(QStringLiteral("sortie/DefautExportAuto.xml")));
    Taches.SetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaCours), p);
    ASSERT_TRUE(DeclencherExportAutomatique(TypeExportAsciiAutomatique::teaCours, F::FE_Enregistrement, false, Contexte));
    EXPECT_TRUE(QFileInfo::exists(Dossier.filePath(QStringLiteral("sortie/EXPAUTO_CRS.txt"))));
    EXPECT_TRUE(ExportsEcrits().isEmpty());
}

TEST_F(EchangesAutomatiques, UnDossierAbsentOuUnGenreQueLaBaseNOffrePasEchouent)
{
    TParametresExportAutoASCII p = Export(F::FE_Fermeture);
    p.Repertoire = Dossier.filePath(QStringLiteral("absent/"));
    Taches.SetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaCours), p);
    EXPECT_FALSE(DeclencherExportAutomatique(TypeExportAsciiAutomatique::teaCours, F::FE_Fermeture, false, Contexte));
    EXPECT_EQ(Journaux->Traces, QStringList{QStringLiteral(
                                    "Export|Anomalie|Export automatique : Échec de l'opération : Répertoire d'export introuvable")});

    // No kind of the students is registered (the base is not managed by students): the run
    // fails, named after its slot.
    Journaux->Traces.clear();
    EXPECT_FALSE(ExecuterExportAutomatique(TypeExportAsciiAutomatique::teaEtudiant, Export(F::FE_Fermeture), Contexte));
    EXPECT_EQ(Journaux->Traces, QStringList{QStringLiteral("Export|Anomalie|Export automatique : ") +
                                            NomGenreExportAscii(int32_t(TypeExportAsciiAutomatique::teaEtudiant)) +
                                            QStringLiteral(" : Échec de l'opération")});
    EXPECT_TRUE(ExportsEcrits().isEmpty());
}

// A slot whose run raises journals its failure with the cause; the later slot still runs.
TEST_F(EchangesAutomatiques, UnSlotQuiLeveNArretePasLesSuivants)
{
    EnregistrerTypeExportOV(QStringLiteral("Matieres"), *TypeExportOVEnregistre(QStringLiteral("Cours")));
    int lancements = 0;
    Contexte.PreparerExport = [&](TExport&, TOptionsFormatExportOV&) {
        if (++lancements == 1)
            throw std::runtime_error("disque plein");
    };
    TParametresExportAutoASCII matieres = Export(F::FE_Fermeture);
    matieres.NomFichier = QStringLiteral("EXPAUTO_MAT");
    Taches.SetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaMatiere), matieres);
    Taches.SetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaCours), Export(F::FE_Fermeture));
    DeclencherExportsAutomatiques(F::FE_Fermeture, Contexte);
    ASSERT_EQ(Journaux->Traces.size(), NombreExportsAscii);
    EXPECT_TRUE(Journaux->Traces.at(0).startsWith(QStringLiteral("Export|Anomalie|Export automatique : ")));
    EXPECT_TRUE(Journaux->Traces.at(0).endsWith(QStringLiteral("Échec de l'opération : disque plein")));
    EXPECT_EQ(Journaux->Traces.at(int32_t(TypeExportAsciiAutomatique::teaCours)), QStringLiteral("Export|") + KOk);
    EXPECT_EQ(ExportsEcrits(), QStringList{QStringLiteral("EXPAUTO_CRS.txt")});
}

TEST_F(EchangesAutomatiques, LeNomDuFichierImporteNeRetireQueSonExtensionFinale)
{
    const QDateTime instant(QDate(2026, 2, 3), QTime(14, 5));
    struct Cas
    {
        QString Chemin;
        QString Attendu;
    };
    const Cas cas[] = {
        {QStringLiteral("/d/eleves.txt"), QStringLiteral("/d/eleves_traite_le__03_02_2026_14_05.txt")},
        {QStringLiteral("/d/import.txt/eleves.txt"), QStringLiteral("/d/import.txt/eleves_traite_le__03_02_2026_14_05.txt")},
        {QStringLiteral("/d/eleves.txt.txt"), QStringLiteral("/d/eleves.txt_traite_le__03_02_2026_14_05.txt")},
        {QStringLiteral("/d/eleves"), QStringLiteral("/d/eleves_traite_le__03_02_2026_14_05")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NomFichierImportMarque(c.Chemin, QStringLiteral("traite_le_"), instant), c.Attendu);
}

// The file in a folder named with ".txt" is imported with its format beside it, renamed once
// done, the refused line counted in the logs and the run not failed, no report shown.
TEST_F(EchangesAutomatiques, UnImportDueRenommeSonFichierEtCompteSesLignesRefusees)
{
    const QString dossier = Dossier.filePath(QStringLiteral("depot.txt"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString fichier =
        Ecrire(dossier + QStringLiteral("/eleves.txt"), QByteArrayLiteral("Salle;Capacité\r\nL101;30\r\n;12\r\nL102;20\r\n"));
    FormatImportSalles(fichier);
    TParametresImportAutoASCII p;
    p.Actif = true;
    p.Frequence = F::FE_Fermeture;
    p.Repertoire = fichier;
    Taches.SetImportAutoASCII(int32_t(TypeImportAsciiAutomatique::tiaSalle), p);
    const size_t avant = NombreRessources();
    DeclencherImportsAutomatiques(F::FE_Fermeture, Contexte);

    const QString traite = dossier + QStringLiteral("/eleves_traite_le__03_02_2026_14_05.txt");
    EXPECT_FALSE(QFileInfo::exists(fichier));
    EXPECT_TRUE(QFileInfo::exists(traite));
    EXPECT_EQ(NombreRessources(), avant + 2) ;
    // The empty line is refused into the logs beside the file, named after it.
    EXPECT_TRUE(Lire(dossier + QStringLiteral("/eleves.log")).contains(QStringLiteral("2 : ;12")));
    ASSERT_EQ(Journaux->Traces.size(), NombreImportsAscii);
    EXPECT_EQ(Journaux->Traces.at(int32_t(TypeImportAsciiAutomatique::tiaSalle)),
              QStringLiteral("Import|Informations|Import automatique : Salles : Opération réussie : Fichier : ") + traite);
    EXPECT_EQ(Journaux->Traces.filter(QStringLiteral("Import auto inactif")).size(), NombreImportsAscii - 1);
    EXPECT_EQ(Rafraichissements, 1);

    // At the next event the file is gone: refused, nothing imported twice.
    Journaux->Traces.clear();
    DeclencherImportsAutomatiques(F::FE_Fermeture, Contexte);
    EXPECT_EQ(Journaux->Traces.at(int32_t(TypeImportAsciiAutomatique::tiaSalle)),
              QStringLiteral("Import|Anomalie|Import automatique : Échec de l'opération : Répertoire d'import introuvable"));
    EXPECT_EQ(NombreRessources(), avant + 2);
}

// What the text source said of the file ends the run's entry: the line beyond the preview with
// more values than the columns, and that the file, not UTF-8, was read as Windows-1252.
TEST_F(EchangesAutomatiques, LEntreeDUnImportDitLesValeursEnTropEtLaLectureWindows1252)
{
    const QString dossier = Dossier.filePath(QStringLiteral("depot.txt"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    QByteArray octets = "Salle;Capacit\xE9\r\n";
    for (int i = 0; i < 11; ++i)
        octets += "L" + QByteArray::number(200 + i) + ";30\r\n";
    octets += "L\xE9gumerie;12;bis;ter\r\n";
    const QString fichier = Ecrire(dossier + QStringLiteral("/salles.txt"), octets);
    FormatImportSalles(fichier);
    TParametresImportAutoASCII p;
    p.Actif = true;
    p.Frequence = F::FE_Fermeture;
    p.Repertoire = fichier;
    Taches.SetImportAutoASCII(int32_t(TypeImportAsciiAutomatique::tiaSalle), p);
    DeclencherImportsAutomatiques(F::FE_Fermeture, Contexte);
    ASSERT_EQ(Journaux->Traces.size(), NombreImportsAscii);
    const QString entree = Journaux->Traces.at(int32_t(TypeImportAsciiAutomatique::tiaSalle));
    EXPECT_TRUE(entree.startsWith(QStringLiteral("Import|Informations|Import automatique : Salles : Opération réussie : Fichier : ")))
        << entree.toStdString();
    EXPECT_TRUE(entree.contains(QStringLiteral(" ; Le fichier n'est pas en UTF-8 : il a été lu en Windows-1252.")))
        << entree.toStdString();
    EXPECT_TRUE(entree.endsWith(QStringLiteral(" ; Ligne 13 : 4 valeurs pour 2 colonnes ; les valeurs en trop n'ont pas été importées.")))
        << entree.toStdString();
}

// A run that fails leaves its file marked failed, never in place to be imported again; the
// failure entry names it and a refusal follows.
TEST_F(EchangesAutomatiques, UnImportEchoueLaisseSonFichierMarqueEnEchec)
{
    const QString fichier = Ecrire(Dossier.filePath(QStringLiteral("cours.txt")), QByteArrayLiteral("Salle;Capacité\r\nL101;30\r\n"));
    FormatImportSalles(fichier);
    Contexte.PreparerImport = [](TImport&) { throw std::runtime_error("base verrouillée"); };
    TParametresImportAutoASCII p;
    p.Actif = false;
    p.Repertoire = fichier;
    Taches.SetImportAutoASCII(int32_t(TypeImportAsciiAutomatique::tiaSalle), p);
    const size_t avant = NombreRessources();
    // Forced, as the dialog's "Importer maintenant" does, though inactive.
    EXPECT_FALSE(DeclencherImportAutomatique(TypeImportAsciiAutomatique::tiaSalle, F::FE_Enregistrement, true, Contexte));
    const QString echec = Dossier.filePath(QStringLiteral("cours_echec_le__03_02_2026_14_05.txt"));
    EXPECT_TRUE(QFileInfo::exists(echec));
    EXPECT_FALSE(QFileInfo::exists(fichier));
    EXPECT_EQ(NombreRessources(), avant);
    EXPECT_EQ(Journaux->Traces,
              (QStringList{QStringLiteral("Import|Anomalie|Import automatique : Salles : Échec de l'opération : "
                                          "base verrouillée ; Fichier : ") + echec,
                           QStringLiteral("Import|Anomalie|Import automatique : Échec de l'opération :")}));
    EXPECT_EQ(Rafraichissements, 1);
}

} // namespace

namespace orv {
namespace {

// A base received from elsewhere names the test's folder and the name ".bashrc" for its export,
// and a file to import there: until the user confirms the folder on this machine nothing is
// written, read or renamed, and the journal says why; a hidden name is never written.
TEST_F(EchangesAutomatiques, UneBaseVenueDAilleursNEcritNiNeRenommeHorsDUnLieuConfirme)
{
    const QByteArray profil = "alias ls='ls --color'\n";
    Ecrire(Dossier.filePath(QStringLiteral(".bashrc")), profil);
    TParametresExportAutoASCII p = Export(F::FE_Enregistrement);
    p.NomFichier = QStringLiteral(".bashrc");
    p.Extension.clear();
    Taches.SetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaCours), p);
    EXPECT_FALSE(DeclencherExportAutomatique(TypeExportAsciiAutomatique::teaCours, F::FE_Enregistrement, false, Contexte));
    ASSERT_FALSE(Journaux->Traces.isEmpty());
    EXPECT_TRUE(Journaux->Traces.last().contains(QStringLiteral("n'est pas un simple nom de fichier")))
        << Journaux->Traces.last().toStdString();

    ConfirmerTout = false;
    Taches.SetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaCours), Export(F::FE_Enregistrement));
    EXPECT_FALSE(DeclencherExportAutomatique(TypeExportAsciiAutomatique::teaCours, F::FE_Enregistrement, false, Contexte));
    EXPECT_TRUE(Journaux->Traces.last().contains(QStringLiteral("n'a pas été confirmé sur ce poste")))
        << Journaux->Traces.last().toStdString();
    EXPECT_TRUE(ExportsEcrits().isEmpty());
    EXPECT_EQ(QFile(Dossier.filePath(QStringLiteral(".bashrc"))).size(), profil.size());

    ConfirmerTout = true;
    EXPECT_TRUE(DeclencherExportAutomatique(TypeExportAsciiAutomatique::teaCours, F::FE_Enregistrement, false, Contexte));
    EXPECT_EQ(ExportsEcrits(), QStringList{QStringLiteral("EXPAUTO_CRS.txt")});
    Contexte.LieuConfirme = nullptr;
    EXPECT_FALSE(DeclencherExportAutomatique(TypeExportAsciiAutomatique::teaCours, F::FE_Enregistrement, false, Contexte));

    // An import from an unconfirmed place leaves its file as it is.
    const QString fichier = Ecrire(Dossier.filePath(QStringLiteral("salles.txt")), QByteArrayLiteral("Salle;Capacité\r\nL101;30\r\n"));
    FormatImportSalles(fichier);
    TParametresImportAutoASCII i;
    i.Actif = true;
    i.Frequence = F::FE_Enregistrement;
    i.Repertoire = fichier;
    Taches.SetImportAutoASCII(int32_t(TypeImportAsciiAutomatique::tiaSalle), i);
    const size_t avant = NombreRessources();
    EXPECT_FALSE(DeclencherImportAutomatique(TypeImportAsciiAutomatique::tiaSalle, F::FE_Enregistrement, false, Contexte));
    EXPECT_TRUE(QFileInfo::exists(fichier));
    EXPECT_EQ(NombreRessources(), avant);
    EXPECT_TRUE(Journaux->Traces.last().contains(QStringLiteral("n'a pas été confirmé sur ce poste")))
        << Journaux->Traces.last().toStdString();
}

} // namespace
} // namespace orv
