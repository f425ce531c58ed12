// The shared cursors: their names, hot spots and the table they are loaded into.

#include "controls/listes/CurseursPartages.h"

#include "controls/images/GraphiqueRessource.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <array>

namespace orv {

namespace {

// Loads a fixed table of named pictures into cursors at the first registration, then hands out
// copies by an index that starts at 1. EnregistrerCurseurs walks KCurseurs, turns each entry into
// a cursor through ChargerCurseur and keeps it in Table() at the same position. CurseurPartage and
// NomCurseurPartage subtract one from the index to reach these arrays, so the order of KCurseurs
// is the public numbering and moving an entry changes what callers receive.
struct TDefinitionCurseur
{
    const char* Nom;
    int X; // hot spot
    int Y;
};

// The arrows point from the top-left corner; the brushes paint with their tip, the open hand
// and the no-entry sign act from their middle.
constexpr std::array<TDefinitionCurseur, NombreCurseursPartages> KCurseurs{{
    {"CurseurDoubleClic", 0, 0},
    {"CurseurClicDroit", 0, 0},
    {"CurseurFlecheAvecPoigneeVersLeBas", 0, 0},
    {"CurseurFlecheAvecPoigneeVersLeHaut", 0, 0},
    {"CurseurFlecheAvecPoigneeDoubleVerticale", 0, 0},
    {"CurseurFlecheAvecPoigneeVersLaDroite", 0, 0},
    {"CurseurFlecheAvecPoigneeVersLaGauche", 0, 0},
    {"CurseurFlecheAvecPoigneeDoubleHorizontale", 0, 0},
    {"CurDeplacerFichier", 0, 0},
    {"CurRangerFichier", 0, 0},
    {"CurDetruireFichier", 0, 0},
    {"CurseurAbsence", 0, 0},
    {"CurseurRetard", 0, 0},
    {"CurseurEclusion", 0, 0},
    {"CurseurSensInterdit", 16, 16},
    {"CurseurPinceau", 2, 29},
    {"CurseurPinceauBleu", 2, 29},
    {"CurseurPinceauMagenta", 2, 29},
    {"CurseurPinceauViolet", 2, 29},
    {"CurseurPinceauBleuClair", 2, 29},
    {"CurseurPinceauOrange", 2, 29},
    {"CurseurPinceauRouge", 2, 29},
    {"CurseurPinceauVert", 2, 29},
    {"CurseurCliclong", 0, 0},
    {"CurseurMainOuverte", 15, 14},
    {"CurseurCreationCours", 0, 0},
    {"CurseurInfirmerie", 0, 0},
    {"CurseurClic", 0, 0},
    {"CurseurPinceauGris", 2, 29},
    {"CurseurAssistantActive", 0, 0},
    {"CurseurPeriodeCloturee", 0, 0},
}};

struct TTableCurseurs
{
    // Registrations still held; LibererCurseurs lowers it but stops at zero.
    int Enregistrements = 0;
    // Doubles as the loaded flag: it goes from 0 to 1 at the first registration and releasing
    // leaves it there.
    int Chargements = 0;
    std::array<QCursor, NombreCurseursPartages> Curseurs;
};

TTableCurseurs& Table()
{
    // Built on the first call and not during static initialisation, so linking this code
    // constructs no QCursor before main.
    static TTableCurseurs t;
    return t;
}

// The picture with its magenta made transparent.
QCursor ChargerCurseur(const TDefinitionCurseur& ADefinition)
{
    QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QLatin1String(ADefinition.Nom));
    // A picture that cannot be loaded leaves a usable arrow in its slot.
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    // Gives each pixel 32 bits, which the cast to QRgb below relies on, and an alpha channel for
    // the cleared pixels.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFFu) == 0xFF00FFu)
                ligne[x] = 0;
    }
    return QCursor(QPixmap::fromImage(image), ADefinition.X, ADefinition.Y);
}

} // namespace

void EnregistrerCurseurs()
{
    TTableCurseurs& t = Table();
    // Tests loads and not registrations: register, release, register again finds 1 here and
    // reloads nothing.
    if (t.Chargements == 0) {
        for (size_t i = 0; i < KCurseurs.size(); ++i)
            t.Curseurs[i] = ChargerCurseur(KCurseurs[i]);
        ++t.Chargements;
    }
    ++t.Enregistrements;
}

void LibererCurseurs()
{
    if (Table().Enregistrements > 0)
        --Table().Enregistrements;
}

int NombreEnregistrementsCurseurs()
{
    return Table().Enregistrements;
}

int NombreChargementsCurseurs()
{
    return Table().Chargements;
}

QCursor CurseurPartage(int AIndex)
{
    if (AIndex < 1 || AIndex > NombreCurseursPartages || Table().Chargements == 0)
        return QCursor(Qt::ArrowCursor);
    // Index 1 reads slot 0 and index 31 reads slot 30.
    return Table().Curseurs[size_t(AIndex - 1)];
}

QString NomCurseurPartage(int AIndex)
{
    if (AIndex < 1 || AIndex > NombreCurseursPartages)
        return {};
    return QString::fromLatin1(KCurseurs[size_t(AIndex - 1)].Nom);
}

} // namespace orv
