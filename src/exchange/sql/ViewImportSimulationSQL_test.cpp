// The SQL settings saved with an import format and read back: the connection without its
// password, one query a data kind, the fields of the saved correspondence.

#include "exchange/sql/ViewImportSimulationSQL.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/sql/SourceImportSQL.h"
#include "exchange/sql/ViewSourceImportSQL.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ViewImportSimulationSQL, ConnexionSansMotDePasseEtRequeteParGenre)
{
    TProprietes general, format;
    {
        // The writing view dies with this block, so what is read back below can come only from the
        // two property sets.
        TViewImportSimulationSQL vue;
        EXPECT_EQ(vue.TypeSource(), TypeSourceImport::tsiSQL);
        vue.ViewSourceSQL().ConnectionString = QStringLiteral("DSN=Scol;UID=lecteur;PWD=s3cret");
        vue.EcrireOptions(general);
        vue.ViewSourceSQL().RequeteSQL = QStringLiteral("SELECT nom FROM profs");
        vue.EcrireOptionsTable(format, QStringLiteral("Professeurs"));
        vue.ViewSourceSQL().RequeteSQL = QStringLiteral("SELECT nom FROM salles");
        vue.EcrireOptionsTable(format, QStringLiteral("Salles"));
    }
    EXPECT_EQ(general.Get(QStringLiteral("CONNEXION"), QString()), QStringLiteral("DSN=Scol;UID=lecteur"));
    EXPECT_EQ(format.Get(QStringLiteral("REQUETES.REQ_Professeurs"), QString()), QStringLiteral("SELECT nom FROM profs"));

    TViewImportSimulationSQL relue;
    relue.LireOptions(general);
    EXPECT_EQ(relue.ViewSourceSQL().ConnectionString, QStringLiteral("DSN=Scol;UID=lecteur"));
    // No source is attached to this view, so only the query is restored and the field selection is
    // skipped.
    relue.LireOptionsTable(format, QStringLiteral("Salles"));
    EXPECT_EQ(relue.ViewSourceSQL().RequeteSQL, QStringLiteral("SELECT nom FROM salles"));
    // No query was saved for this kind: the one just read for Salles must be cleared, not kept.
    relue.LireOptionsTable(format, QStringLiteral("Eleves"));
    EXPECT_TRUE(relue.ViewSourceSQL().RequeteSQL.isEmpty());
    // A format without a connection gives an empty one.
    relue.LireOptions(TProprietes());
    EXPECT_TRUE(relue.ViewSourceSQL().ConnectionString.isEmpty());
}

// Checks which source fields LireOptionsTable selects from the saved pairs, first with two
// matches, then with none.
TEST(ViewImportSimulationSQL, ChampsDeLaCorrespondanceSauvee)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // An empty SQLite file: the source connects, no query is needed for the pairs.
    const QString fichier = QDir(dossier.path()).filePath(QStringLiteral("v.db"));
    QFile vide(fichier);
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    // Opening for writing and closing leaves a file of zero bytes, which SQLite accepts as an
    // empty database.
    vide.close();
    // Declared before the view, which only borrows its address, so the source is destroyed after
    // it.
    TSourceImportSQL source(QStringLiteral("Pilote=QSQLITE;Database=") + fichier, QString(), nullptr);
    // The columns are declared by hand, and their order here is the one the selection must follow.
    for (const char* c : {"nom", "prenom", "code"})
        source.AjouterChampSelectionnable(QString(), QString::fromLatin1(c));
    TViewImportSimulationSQL vue;
    vue.ViewSourceSQL().SetSource(&source);
    TProprietes format;
    // The pairs are saved with code before nom, the reverse of the source's columns, so the
    // expected list shows that the source's order wins. The part before the dot is the data kind,
    // the part after it the source column.
    format.Affecter(QStringLiteral("Professeurs.code"), TypeValeurProp::DepuisChaine(QStringLiteral("PROF_CODE")));
    format.Affecter(QStringLiteral("Professeurs.nom"), TypeValeurProp::DepuisChaine(QStringLiteral("PROF_NOM")));
    // No column is called autre, so this kind exists in the format but matches nothing.
    format.Affecter(QStringLiteral("Salles.autre"), TypeValeurProp::DepuisChaine(QStringLiteral("SALLE_NOM")));
    vue.LireOptionsTable(format, QStringLiteral("Professeurs"));
    EXPECT_EQ(source.GetListeChamps(), (QStringList{"nom", "code"})) << "in the result's order";
    // The same source still holds nom and code from the previous call; the fallback must replace
    // that list, not add to it.
    vue.LireOptionsTable(format, QStringLiteral("Salles"));
    EXPECT_EQ(source.GetListeChamps(), QStringList{"nom"}) << "none matching: the first column";
}

} // namespace
} // namespace orv
