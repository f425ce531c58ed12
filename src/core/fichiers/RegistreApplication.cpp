/*
 * Keeps the program's registry object, its key and the remembered-base count in one shared state,
 * and builds on them the recent bases, session values and window placements. InitialiserRegistre
 * must run first: until then, and after LibererRegistre, reads give empty texts and writes do
 * nothing. Session and main window values pass through LireValeurMachine and EcrireValeurMachine,
 * which deal with the two roots, while dialog placements use the user root directly. MemoriserBase
 * reads by the same path but writes its list to the store in one batch.
 */
#include "core/fichiers/RegistreApplication.h"

#include "core/fichiers/CheminsFichiers.h"
#include "core/fichiers/SXFile.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

struct TEtatRegistre
{
    Possede<ObjRegistre::TRegistre> Registre;
    QString Cle;
    int32_t NombreBases = 0;
};

// The state is built on the first call and then shared by the whole program.
TEtatRegistre& Etat()
{
    static TEtatRegistre etat;
    return etat;
}

const QString KSession = QStringLiteral("Session");
const QString KMainWindow = QStringLiteral("Main Window");
const QString KNombreBases = QStringLiteral("NombreBasesMemorisees");

bool MachineDAbord()
{
    return TMagasinReglages::RacineMachineOuUtilisateur() == TypeRacineReglages::Machine;
}

// A value that belongs to the machine: read first where it is written, then from the other
// root when empty. AOk is false when the last read failed.
QString LireValeurMachine(const QString& ASousCle, const QString& ANom, bool* AOk = nullptr)
{
    ObjRegistre::TRegistre* r = RegistreApplication();
    if (!r) {
        if (AOk)
            *AOk = false;
        return QString();
    }
    // The application key ends with a backslash, so the subkey is simply appended.
    const QString chemin = CleRegistreApplication() + ASousCle;
    const bool machine = MachineDAbord();
    QString v = machine ? r->LireClef(chemin, ANom) : r->LireUserClef(chemin, ANom);
    // A value stored as "" counts as absent and sends the search to the other root.
    if (v.isEmpty())
        v = machine ? r->LireUserClef(chemin, ANom) : r->LireClef(chemin, ANom);
    // Each read clears the error of the one before, so a miss in the first root is forgotten once
    // the second answers. When both miss, AOk is false and the result is empty.
    if (AOk)
        *AOk = !r->WasError();
    return r->WasError() ? QString() : v;
}

// The machine root, or the user root when the machine's cannot be written.
void EcrireValeurMachine(const QString& ASousCle, const QString& ANom, const QString& AValeur)
{
    ObjRegistre::TRegistre* r = RegistreApplication();
    if (!r)
        return;
    const QString chemin = CleRegistreApplication() + ASousCle;
    r->EcrireClef(chemin, ANom, AValeur);
    if (r->WasError())
        r->EcrireUserClef(chemin, ANom, AValeur);
}

QString NomBase(int32_t ANumero)
{
    return QStringLiteral("Base %1").arg(ANumero);
}

// The path as the file system resolves it, so that two spellings of one file compare equal
// and two files differing only by case stay apart.
QString Canonique(const QString& AChemin)
{
    // canonicalFilePath is empty for a file that does not exist. The path is then only cleaned as
    // text: "/b/../b/A.orv" gives "/b/A.orv", with links left unresolved.
    const QFileInfo info(AChemin);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : c;
}

} // namespace

// The object stays owned by the shared state; the pointer must not be kept across LibererRegistre
// or a new InitialiserRegistre.
ObjRegistre::TRegistre* RegistreApplication()
{
    return Etat().Registre.get();
}

QString CleRegistreApplication()
{
    return Etat().Cle;
}

int32_t NombreBasesMemorisees()
{
    return Etat().NombreBases;
}

void DefinirNombreBasesMemorisees(int32_t ANombre)
{
    Etat().NombreBases = ANombre;
}

void InitialiserRegistre(const TypeVersion& AVersion, int32_t AMaximum)
{
    // The object and the key must both be in place before the count is read, since that read uses
    // them and then writes the count back.
    Etat().Registre = FairePossede<ObjRegistre::TRegistre>();
    Etat().Cle = QStringLiteral("Software\\Sarvex\\%1\\%2.%3\\")
                     .arg(AVersion.NomApplication())
                     .arg(AVersion.NoVersion)
                     .arg(AVersion.NoSousVersion);
    LireNombreBasesMemorisees(AMaximum);
}

// The count in memory keeps its value; the next InitialiserRegistre replaces it.
void LibererRegistre()
{
    Etat().Registre.reset();
    Etat().Cle.clear();
}

void EcrireValeurSession(const QString& ANom, const QString& AValeur)
{
    EcrireValeurMachine(KSession, ANom, AValeur);
}

QString LireValeurSession(const QString& ANom)
{
    return LireValeurMachine(KSession, ANom);
}

QString LireBaseMemorisee(int32_t ANumero)
{
    return LireValeurSession(NomBase(ANumero));
}

void MemoriserBase(const QString& AChemin)
{
    // The batch write below goes straight to the store, so the absence of a registry has to be
    // caught here; the key would be empty.
    if (!RegistreApplication())
        return;
    const QString cible = Canonique(AChemin);
    // The slots are read first and the shifted list written in one go: opening a base costs
    // one rewrite of the settings file, not twenty.
    QList<QPair<QString, QVariant>> ecritures = {{NomBase(1), AChemin}};
    QString precedente;
    // Moves each entry down one slot until the old place of the opened base, or the end of the
    // list, is reached. With A, B, C stored, opening C queues Base 1 = C, Base 2 = A, Base 3 = B
    // and stops at slot 3. Opening D instead also queues Base 4 = C and stops at the empty slot 4.
    // With 20 entries and a new path, the old Base 20 is not carried over.
    for (int32_t i = 1; i <= NombreMaxBasesMemorisees; ++i) {
        bool ok = false;
        const QString valeur = LireValeurMachine(KSession, NomBase(i), &ok);
        // Must come before the exit test: the slot where the loop stops still has to receive the
        // previous entry, or that entry would be lost.
        if (i >= 2)
            ecritures.append({NomBase(i), precedente});
        if (!ok || valeur.isEmpty() || Canonique(valeur) == cible)
            break;
        precedente = valeur;
    }
    const QString chemin = CleRegistreApplication() + KSession;
    // The list of recent bases is a convenience: when neither store takes it, the previous list
    // stays.
    if (!TMagasinReglages::EcrireValeurs(TypeRacineReglages::Machine, chemin, ecritures))
        (void)TMagasinReglages::EcrireValeurs(TypeRacineReglages::Utilisateur, chemin, ecritures);
}

void LireNombreBasesMemorisees(int32_t AMaximum)
{
    bool ok = false;
    // A missing value reads as "", which toInt rejects; with a maximum of 10 the count then
    // becomes 5.
    const int32_t n = LireValeurSession(KNombreBases).trimmed().toInt(&ok);
    Etat().NombreBases = ok ? n : AMaximum / 2;
    EcrireNombreBasesMemorisees();
}

void EcrireNombreBasesMemorisees()
{
    EcrireValeurSession(KNombreBases, QString::number(Etat().NombreBases));
}

QString CheminBaseParDefaut(const QString& AExtension, const QString& APrefixe, bool AVideSiMasque)
{
    // Accepts "orv" and ".orv" alike; the comparison and the patterns below rely on the leading
    // dot.
    const QString extension = AExtension.startsWith(QLatin1Char('.')) ? AExtension : QLatin1Char('.') + AExtension;
    const QString recente = LireBaseMemorisee(1);
    QString resultat;
    bool masque = false;
    if (recente.isEmpty()) {
        resultat = RepertoireApplication() + APrefixe + QLatin1Char('*') + extension;
        masque = true;
    } else {
        resultat = recente;
        const QFileInfo info(recente);
        const QString extensionRecente = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        if (extensionRecente.compare(extension, Qt::CaseInsensitive) != 0 && !TFile::Exists(recente)) {
            resultat = info.path() + QStringLiteral("/*") + extension;
            masque = true;
        }
    }
    // Applies to the base and to the patterns alike: when the folder no longer exists, only the
    // bare pattern remains, such as "*.orv".
    if (!QFileInfo(QFileInfo(resultat).path()).isDir()) {
        resultat = QLatin1Char('*') + extension;
        masque = true;
    }
    return AVideSiMasque && masque ? QString() : resultat;
}

void SauverFenetrePrincipale(const TypeEtatFenetre& AFenetre)
{
    EcrireValeurMachine(KMainWindow, QStringLiteral("FullSize"),
                        AFenetre.Maximisee ? QStringLiteral("1") : QStringLiteral("0"));
    // Leaving before the bounds are written preserves the stored normal bounds, which a maximised
    // window would otherwise overwrite with its own.
    if (AFenetre.Maximisee)
        return;
    EcrireValeurMachine(KMainWindow, QStringLiteral("Top"), QString::number(AFenetre.Top));
    EcrireValeurMachine(KMainWindow, QStringLiteral("Left"), QString::number(AFenetre.Left));
    EcrireValeurMachine(KMainWindow, QStringLiteral("Height"), QString::number(AFenetre.Height));
    EcrireValeurMachine(KMainWindow, QStringLiteral("Width"), QString::number(AFenetre.Width));
}

void RestaurerFenetrePrincipale(TypeEtatFenetre& AFenetre)
{
    const auto lireNombre = [](const char* ANom, int32_t& AValeur) {
        bool ok = false;
        const QString texte = LireValeurMachine(KMainWindow, QString::fromLatin1(ANom), &ok);
        // A failed read gives "", which toInt refuses, so this second result alone decides whether
        // the current number is replaced.
        const int32_t n = texte.toInt(&ok);
        if (ok)
            AValeur = n;
    };
    lireNombre("Top", AFenetre.Top);
    lireNombre("Left", AFenetre.Left);
    lireNombre("Height", AFenetre.Height);
    lireNombre("Width", AFenetre.Width);
    // An absent value is "", which differs from "0": a first start is therefore maximised.
    AFenetre.Maximisee = LireValeurMachine(KMainWindow, QStringLiteral("FullSize")) != QLatin1String("0");
}

namespace {

// Each component adds one level: {"Options", "Impression"} ends in "Windows\Options\Impression",
// and an empty list stays at "Windows".
QString CheminPlacements(const QStringList& AChemin)
{
    QString c = CleRegistreApplication() + QStringLiteral("Windows");
    for (const QString& composant : AChemin)
        c += QLatin1Char('\\') + composant;
    return c;
}

} // namespace

void SauverPositionFenetre(const QString& ANomClasse, const TypePlacementFenetre& APlacement,
                           const QStringList& AChemin, const QString& ASuffixe)
{
    ObjRegistre::TRegistre* r = RegistreApplication();
    if (!r)
        return;
    const TypeRectangle& n = APlacement.Normale;
    // The stored order is maximised, top, left, bottom, right, not that of the TypeRectangle
    // fields. Left 10, top 20, right 410, bottom 320 gives "0;20;10;320;410".
    // RestaurerPositionFenetre depends on this order.
    r->EcrireUserClef(CheminPlacements(AChemin), ANomClasse + ASuffixe,
                      QStringLiteral("%1;%2;%3;%4;%5")
                          .arg(APlacement.Maximisee ? 1 : 0)
                          .arg(n.Top)
                          .arg(n.Left)
                          .arg(n.Bottom)
                          .arg(n.Right));
}

bool RestaurerPositionFenetre(const QString& ANomClasse, int32_t ACode, const QStringList& AChemin,
                              const QString& ASuffixe, const TypeContextePlacement& AContexte,
                              TypePlacementFenetre& APlacement)
{
    if (ObjRegistre::TRegistre* r = RegistreApplication()) {
        // An absent value splits into a single empty field, so it fails the count of 5 and falls
        // through to positioning by code.
        const QStringList champs = r->LireUserClef(CheminPlacements(AChemin), ANomClasse + ASuffixe).split(QLatin1Char(';'));
        if (champs.size() == 5) {
            int32_t valeurs[5];
            bool tousEntiers = true;
            // Stops at the first field that is not an integer; the remaining entries are left
            // unset and are not read.
            for (int i = 0; i < 5 && tousEntiers; ++i)
                valeurs[i] = champs[i].trimmed().toInt(&tousEntiers);
            if (tousEntiers) {
                // Puts the stored order back into left, top, right, bottom.
                const TypeRectangle rect{valeurs[2], valeurs[1], valeurs[4], valeurs[3]};
                const bool maximisee = champs[0].trimmed() == QLatin1String("1");
                // A normal placement must lie wholly inside the work area; a maximised one is
                // accepted wherever its bounds are.
                if (maximisee || AContexte.Bureau.Contient(rect)) {
                    APlacement.Maximisee = maximisee;
                    APlacement.Normale = rect;
                    return true;
                }
            }
        }
    }
    const int32_t largeur = APlacement.Normale.Largeur();
    const int32_t hauteur = APlacement.Normale.Hauteur();
    int32_t left = APlacement.Normale.Left;
    int32_t top = APlacement.Normale.Top;
    // Centres the window in a zone: a width of 200 in 0 to 1280 gives left = 540. With ARelever,
    // left and top are brought back to the edge of the work area at least, which matters when the
    // window is larger than the zone; right and bottom are not limited.
    const auto centrer = [&](const TypeRectangle& AZone, bool ARelever) {
        left = AZone.Left + (AZone.Largeur() - largeur) / 2;
        top = AZone.Top + (AZone.Hauteur() - hauteur) / 2;
        if (ARelever) {
            left = std::max(left, AContexte.Bureau.Left);
            top = std::max(top, AContexte.Bureau.Top);
        }
    };
    // Without a main form, codes 6 and 7 fall back to the screen.
    const TypeRectangle& principale = AContexte.AvecFormePrincipale ? AContexte.FormePrincipale : AContexte.Ecran;
    switch (ACode) {
    case 1:
    case 2:
    case 3: left = 0; top = 0; break;
    case 4: centrer(AContexte.Ecran, true); break;
    case 5: centrer(AContexte.Bureau, false); break;
    case 6: centrer(principale, true); break;
    case 7: centrer(AContexte.AvecProprietaire ? AContexte.Proprietaire : principale, true); break;
    default: break;
    }
    // The size is the one the window came with, and Maximisee is left as received.
    APlacement.Normale = TypeRectangle{left, top, left + largeur, top + hauteur};
    return false;
}

} // namespace orv
