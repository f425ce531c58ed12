// The texts of a failed lock, from the failed files as they are on disk, and when the
// single-workstation manager shows them.

#include "app/base/GestionnaireResultatVerrouillageFichierRiredivod.h"

#include "business/testing/DialoguesEssai.h"
#include "core/serialisation/NetException.h"
#include "data/testing/BaseFichierEssai.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Gives each test real files on disk, since the texts depend on whether a failed file is missing,
// read-only or writable. gtest builds a new fixture, so a new folder, for each test.
class VerrouillageFichier : public ::testing::Test
{
protected:
    // A file of the temporary folder; read-only when asked.
    QString Fichier(const QString& ANom, bool ALectureSeule = false)
    {
        const QString chemin = FDossier.filePath(ANom);
        // Created empty and closed while still writable; the permissions are restricted last,
        // because a read-only file could not be opened for writing.
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        if (ALectureSeule)
            QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        return chemin;
    }

    QTemporaryDir FDossier;
};

// Runs the call and gives back the text of its lock exception. An exception of another type is not
// caught here, and gtest reports it as a failure.
QString MessageDe(const std::function<void()>& AAppel)
{
    try {
        AAppel();
    } catch (const EExceptionVerrouillageFichier& e) {
        return e.Message();
    }
    // Reached when the call returned without throwing. The text given back then is not empty,
    // because an empty text is itself an expected result below.
    ADD_FAILURE() << "pas d'exception de verrouillage";
    return QStringLiteral("<aucune>");
}

} // namespace

TEST_F(VerrouillageFichier, TexteSelonLesFichiersEnEchec)
{
    const QString a = Fichier(QStringLiteral("a.orv"));
    const QString b = Fichier(QStringLiteral("b.ZIR"), true);
    const QString c = Fichier(QStringLiteral("c.ZIR"), true);
    // The folder "interdit" is not created, so this file is neither on disk nor possible to create
    // there.
    const QString absent = FDossier.filePath(QStringLiteral("interdit/nouveau.orv"));
    const struct
    {
        const char* Nom;
        QStringList Echecs;
        // The count of the base's files, given apart from the failures: one failed file out of 1
        // gives the text without figures, out of 3 it gives "1/3".
        int32_t NombreFichiers;
        QString Attendu;
    } cas[] = {
        {"un fichier utilisé", {a}, 1, QStringLiteral("la base %1 est en cours d'utilisation.").arg(a)},
        {"un sur trois utilisé", {a}, 3, QStringLiteral("1/3 fichiers de la base %1 sont en cours d'utilisation.").arg(a)},
        // The read-only texts win as soon as one failed file is read-only.
        {"deux sur trois en lecture seule", {a, b, c}, 3,
         QStringLiteral("2/3 fichiers de la base %1 sont en lecture seule.").arg(a)},
        {"tous en lecture seule", {b, c}, 2, QStringLiteral("la base %1 est en lecture seule.").arg(a)},
        {"dossier sans droit d'écriture", {absent, a}, 2,
         QStringLiteral("Vous ne possédez pas les droits permettant d'écrire le fichier %1").arg(absent)},
        {"aucun échec", {}, 1, QString()},
    };
    // The base is named by a in every row, even where a is not among the failed files, as in {b,
    // c}.
    for (const auto& k : cas)
        EXPECT_EQ(TexteEchecVerrouillage(k.Echecs, a, k.NombreFichiers), k.Attendu) << k.Nom;
    // A missing file does not count as read-only, and a is writable: b and c remain.
    EXPECT_EQ(NombreFichiersEnLectureSeule({a, b, c, absent}), 2);
}

TEST_F(VerrouillageFichier, LeMessageNEstMontreQuePourLaCopieDUnEnregistrerSous)
{
    TDialoguesEssai dialogues;
    TBaseFichierEssai base;
    const QString nom = Fichier(QStringLiteral("lycee.orv"));
    base.Net->SetNomBase(nom, false);
    std::vector<TNetFichier*> echecs{base.Net->GetNetFichier(0)};
    IPtr<TGestionnaireResultatVerrouillageFichierRiredivod> g(
        CreerPartage<TGestionnaireResultatVerrouillageFichierRiredivod>(&dialogues));
    // The file on disk is writable, so its failure reads as "in use" and not as read-only.
    const QString attendu = QStringLiteral("la base %1 est en cours d'utilisation.").arg(nom);
    using M = TypeModeOuvertureFichier;

    // A read-write failure ends the locking: the read-only mode is not tried after it.
    EXPECT_EQ(MessageDe([&] { g->GestionEchecVerrouillage(base.Net.get(), M::GOF_LectureEcriture, M::GOF_LectureSeule, echecs); }),
              attendu);
    // The last, exclusive read-only mode: no text.
    EXPECT_EQ(MessageDe([&] { g->GestionEchecVerrouillage(base.Net.get(), M::GOF_LectureSeuleExclusive, M::GOF_Aucun, echecs); }),
              QString());
    // Same modes as the call just above, which gave no text: the creation state alone brings the
    // text back.
    base.Net->ActiverEtatBase(TypeEtatBase::ebEnCreation);
    EXPECT_EQ(MessageDe([&] { g->GestionEchecVerrouillage(base.Net.get(), M::GOF_LectureSeuleExclusive, M::GOF_Aucun, echecs); }),
              attendu);
    // Covers the three failures so far: each one threw, none showed a message.
    EXPECT_TRUE(dialogues.Textes.isEmpty());

    // Cleared first, so that the message shown next can come from the copy state alone.
    base.Net->DesactiverEtatBase(TypeEtatBase::ebEnCreation);
    base.Net->ActiverEtatBase(TypeEtatBase::ebCopiePourEnregistrerSous);
    EXPECT_EQ(MessageDe([&] { g->GestionEchecVerrouillage(base.Net.get(), M::GOF_LectureEcriture, M::GOF_Aucun, echecs); }),
              attendu);
    // Stops the test here when nothing was shown: front() on an empty list is undefined.
    ASSERT_EQ(dialogues.Textes.size(), 1);
    EXPECT_EQ(dialogues.Textes.front(), attendu);
    EXPECT_EQ(dialogues.Types.front(), TOzMMsgDlgType::MDTAlerte);
}
