#pragma once
// For the tests of this folder: the run's own temporary folder, with the user's home and
// documents pointed inside it (HOME and XDG_CONFIG_HOME, put back afterwards), and files,
// folders and links made there; a file that cannot be deleted (immutable for root, its folder
// write-protected otherwise), made deletable again before the folder goes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <vector>

namespace orv::test {

class DossierEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRacine.isValid());
        for (const char* nom : {"HOME", "XDG_CONFIG_HOME"})
            FAnciens.push_back({nom, qEnvironmentVariableIsSet(nom), qgetenv(nom)});
        qputenv("HOME", Chemin(QStringLiteral("maison")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Chemin(QStringLiteral("maison/.config")).toLocal8Bit());
        QDir().mkpath(Chemin(QStringLiteral("maison/.config")));
        FCourant = QDir::currentPath();
    }

    void TearDown() override
    {
        for (const QString& chemin : FIntouchables)
            RendreSupprimable(chemin);
        for (const TAncien& ancien : FAnciens) {
            if (ancien.Defini)
                qputenv(ancien.Nom, ancien.Valeur);
            else
                qunsetenv(ancien.Nom);
        }
        QDir::setCurrent(FCourant);
    }

    QString Chemin(const QString& ARelatif) const { return FRacine.filePath(ARelatif); }
    QString Documents() const { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

    QString Fichier(const QString& ARelatif, const QByteArray& AContenu = "x")
    {
        const QString chemin = Chemin(ARelatif);
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(AContenu);
        return chemin;
    }
    QString Dossier(const QString& ARelatif)
    {
        const QString chemin = Chemin(ARelatif);
        QDir().mkpath(chemin);
        return chemin;
    }
    QString Lien(const QString& ACible, const QString& ARelatif)
    {
        const QString chemin = Chemin(ARelatif);
        EXPECT_TRUE(QFile::link(ACible, chemin));
        return chemin;
    }
    static QByteArray Contenu(const QString& AChemin)
    {
        QFile fichier(AChemin);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    // A file or folder that cannot be deleted nor receive new files; false when this system
    // gives no way to make one.
    bool RendreIntouchable(const QString& AChemin)
    {
        if (::geteuid() == 0) {
            FIntouchables.push_back(AChemin);
            return DrapeauImmuable(AChemin, true);
        }
        // Without privileges a file is kept by its folder, which then takes no new file either.
        const QString dossier = QFileInfo(AChemin).isDir() ? AChemin : QFileInfo(AChemin).absolutePath();
        FIntouchables.push_back(dossier);
        return QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

private:
    struct TAncien
    {
        const char* Nom;
        bool Defini;
        QByteArray Valeur;
    };

    static bool DrapeauImmuable(const QString& AChemin, bool AImmuable)
    {
        const int fd = ::open(QFile::encodeName(AChemin).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int drapeaux = 0;
        bool reussi = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
        if (reussi) {
            drapeaux = AImmuable ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
            reussi = ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
        }
        ::close(fd);
        return reussi;
    }
    static void RendreSupprimable(const QString& AChemin)
    {
        if (::geteuid() == 0)
            DrapeauImmuable(AChemin, false);
        else
            QFile::setPermissions(AChemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir FRacine;
    std::vector<TAncien> FAnciens;
    std::vector<QString> FIntouchables;
    QString FCourant;
};

} // namespace orv::test
