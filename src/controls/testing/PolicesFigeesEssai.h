#pragma once
// For tests and the screen tour: the fonts screens and pages are drawn with, pinned. Their files
// are in a folder of the project's own (scripts/setup extracts DejaVu and Liberation Sans from
// their Debian packages into it) and are loaded from there by path; every family the program
// names is drawn with one of them and the application's font is set explicitly, so that nothing
// is left to the system's font matching: a machine with more fonts installed (the URW fonts that
// come with Xvfb or ImageMagick) draws the same pixels as one with fewer.
//
//   QApplication app(argc, argv);
//   test::FigerPolicesEcranEssai();        // the test main of widget tests, the screen tour
//
// Header-only: the test main includes it without linking any of the project's libraries.

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace orv::test {

inline constexpr const char* DossierPolicesEssai = "/usr/local/share/orvanel/polices-essai";
// The face of the screens and the application's font, at the size the platform gave before.
inline constexpr const char* FamillePoliceEcranEssai = "DejaVu Sans";
inline constexpr int TaillePoliceEcranEssai = 9;

// Loads every font file of the folder once; false when it holds no DejaVu Sans or no Liberation
// Sans (scripts/setup puts them there).
inline bool ChargerFichiersPolicesEssai()
{
    static const bool chargees = [] {
        const QDir dossier(QString::fromLatin1(DossierPolicesEssai));
        bool dejaVu = false;
        bool liberation = false;
        for (const QString& f : dossier.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
            if (QFontDatabase::addApplicationFont(dossier.filePath(f)) < 0)
                continue;
            dejaVu = dejaVu || f == QLatin1String("DejaVuSans.ttf");
            liberation = liberation || f == QLatin1String("LiberationSans-Regular.ttf");
        }
        return dejaVu && liberation;
    }();
    return chargees;
}

// Draws every family the program and its stored settings name with a pinned face (sans, serif,
// fixed), as the system drew them on the machines the reference pictures were made on, and sets
// the application's font. Process-wide: a test that changes a substitution puts it back.
inline bool FigerPolicesEcranEssai()
{
    const bool chargees = ChargerFichiersPolicesEssai();
    const struct
    {
        const char* Face;
        QStringList Familles;
    } familles[] = {
        {"DejaVu Sans",
         {QStringLiteral("Sans Serif"), QStringLiteral("sans-serif"), QStringLiteral("Arial"),
          QStringLiteral("Arial Black"), QStringLiteral("Verdana"), QStringLiteral("Tahoma"),
          QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Shell Dlg"),
          QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Segoe UI"), QStringLiteral("Helvetica"),
          QStringLiteral("Calibri")}},
        {"DejaVu Serif",
         {QStringLiteral("Serif"), QStringLiteral("serif"), QStringLiteral("Times"), QStringLiteral("Times New Roman")}},
        {"DejaVu Sans Mono",
         {QStringLiteral("Monospace"), QStringLiteral("monospace"), QStringLiteral("Courier"),
          QStringLiteral("Courier New")}},
    };
    for (const auto& f : familles)
        for (const QString& famille : f.Familles) {
            QFont::removeSubstitutions(famille);
            QFont::insertSubstitution(famille, QString::fromLatin1(f.Face));
        }
    QGuiApplication::setFont(QFont(QString::fromLatin1(FamillePoliceEcranEssai), TaillePoliceEcranEssai));
    return chargees;
}

} // namespace orv::test
