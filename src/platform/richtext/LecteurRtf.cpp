#include "platform/richtext/LecteurRtf.h"

#include "platform/rtl/Cp1252.h"

#include <QColor>
#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>

namespace orv {

namespace {

enum class EnumDestination
{
    Texte,
    Ignoree,
    TableCouleurs,
};

struct TEtatGroupe
{
    EnumDestination Destination = EnumDestination::Texte;
    bool Gras = false;
    bool Italique = false;
    bool Souligne = false;
    int DemiPoints = 24;
    int Couleur = 0;
    int CaracteresApresUnicode = 1;
};

// Destinations whose content is not text of the document.
bool EstDestinationIgnoree(const QByteArray& AMot)
{
    static const char* const ignorees[] = {
        "fonttbl", "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "object", "fldinst", "listtable", "listoverridetable", "rsidtbl",
        "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl",
        "revtbl", "pgdsctbl", "bkmkstart", "bkmkend", "nonshppict", "shp", "private",
    };
    for (const char* nom : ignorees)
        if (AMot == nom)
            return true;
    return false;
}

class TLecteur
{
public:
    TLecteur(const QByteArray& ADonnees, QTextDocument& ADocument, const TLimitesLecteurRtf& ALimites)
        : FDonnees(ADonnees), FCurseur(&ADocument), FLimites(ALimites)
    {
    }

    EnumResultatRtf Lire()
    {
        FPile.append(TEtatGroupe{});
        while (FPosition < FDonnees.size()) {
            const char c = FDonnees.at(FPosition++);
            if (c == '{') {
                Vider();
                if (FPile.size() > FLimites.ProfondeurMax) {
                    Vider();
                    return EnumResultatRtf::TropProfond;
                }
                TEtatGroupe e = FPile.last();
                FPile.append(e);
                FDestinationEtoile = false;
            } else if (c == '}') {
                Vider();
                if (FPile.size() <= 1)
                    return EnumResultatRtf::Lu; // the closing brace of the document
                FPile.removeLast();
            } else if (c == '\\') {
                LireControle();
            } else if (c == '\r' || c == '\n') {
                continue;
            } else if (c == ';' && FPile.last().Destination == EnumDestination::TableCouleurs) {
                FinCouleur();
            } else {
                AjouterOctet(c);
            }
        }
        Vider();
        return EnumResultatRtf::Tronque;
    }

private:
    void LireControle()
    {
        if (FPosition >= FDonnees.size())
            return;
        const char c = FDonnees.at(FPosition);
        if (!EstLettre(c)) {
            ++FPosition;
            LireSymbole(c);
            return;
        }
        QByteArray mot;
        while (FPosition < FDonnees.size() && EstLettre(FDonnees.at(FPosition))) {
            if (mot.size() < FLimites.LongueurMotCleMax)
                mot.append(FDonnees.at(FPosition));
            ++FPosition;
        }
        bool avecParametre = false;
        long long parametre = 0;
        bool negatif = false;
        if (FPosition < FDonnees.size() && FDonnees.at(FPosition) == '-') {
            negatif = true;
            ++FPosition;
        }
        while (FPosition < FDonnees.size() && EstChiffre(FDonnees.at(FPosition))) {
            avecParametre = true;
            if (parametre < std::numeric_limits<int>::max())
                parametre = parametre * 10 + (FDonnees.at(FPosition) - '0');
            ++FPosition;
        }
        if (parametre > std::numeric_limits<int>::max())
            parametre = std::numeric_limits<int>::max();
        if (FPosition < FDonnees.size() && FDonnees.at(FPosition) == ' ')
            ++FPosition;
        MotCle(mot, avecParametre, static_cast<int>(negatif ? -parametre : parametre));
    }

    void LireSymbole(char ASymbole)
    {
        switch (ASymbole) {
        case '\\':
        case '{':
        case '}':
            AjouterOctet(ASymbole);
            break;
        case '~':
            AjouterTexte(QString(QChar(0x00A0)));
            break;
        case '_':
            AjouterTexte(QString(QChar(0x2011)));
            break;
        case '*':
            FDestinationEtoile = true;
            break;
        case '\'': {
            int valeur = 0;
            int chiffres = 0;
            for (; chiffres < 2 && FPosition < FDonnees.size(); ++chiffres) {
                const int chiffre = ValeurHexa(FDonnees.at(FPosition));
                if (chiffre < 0)
                    break;
                valeur = valeur * 16 + chiffre;
                ++FPosition;
            }
            if (chiffres > 0)
                AjouterOctet(static_cast<char>(valeur));
            break;
        }
        case '\r':
        case '\n':
            Paragraphe();
            break;
        default:
            break; // "\-" (optional hyphen) and unknown symbols show nothing
        }
    }

    void MotCle(const QByteArray& AMot, bool AAvecParametre, int AParametre)
    {
        TEtatGroupe& e = FPile.last();
        if (FDestinationEtoile) {
            FDestinationEtoile = false;
            // "{\*\word ...}" : a destination this reader does not know.
            Vider();
            e.Destination = EnumDestination::Ignoree;
            return;
        }
        if (AMot == "colortbl") {
            Vider();
            e.Destination = EnumDestination::TableCouleurs;
            FCouleurEnCours = QColor(0, 0, 0);
            FCouleurDefinie = false;
            return;
        }
        if (EstDestinationIgnoree(AMot)) {
            Vider();
            e.Destination = EnumDestination::Ignoree;
            return;
        }
        if (e.Destination == EnumDestination::TableCouleurs) {
            const int v = qBound(0, AParametre, 255);
            if (AMot == "red")
                FCouleurEnCours.setRed(v), FCouleurDefinie = true;
            else if (AMot == "green")
                FCouleurEnCours.setGreen(v), FCouleurDefinie = true;
            else if (AMot == "blue")
                FCouleurEnCours.setBlue(v), FCouleurDefinie = true;
            return;
        }
        const bool active = !AAvecParametre || AParametre != 0;
        if (AMot == "par" || AMot == "line")
            Paragraphe();
        else if (AMot == "tab")
            AjouterTexte(QStringLiteral("\t"));
        else if (AMot == "b")
            ChangerFormat([&] { e.Gras = active; });
        else if (AMot == "i")
            ChangerFormat([&] { e.Italique = active; });
        else if (AMot == "ul")
            ChangerFormat([&] { e.Souligne = active; });
        else if (AMot == "ulnone")
            ChangerFormat([&] { e.Souligne = false; });
        else if (AMot == "fs" && AAvecParametre && AParametre > 0)
            ChangerFormat([&] { e.DemiPoints = qMin(AParametre, FLimites.TailleMaxPoints * 2); });
        else if (AMot == "cf")
            ChangerFormat([&] { e.Couleur = qMax(AParametre, 0); });
        else if (AMot == "plain")
            ChangerFormat([&] {
                e.Gras = e.Italique = e.Souligne = false;
                e.DemiPoints = 24;
                e.Couleur = 0;
            });
        else if (AMot == "uc" && AAvecParametre)
            e.CaracteresApresUnicode = qBound(0, AParametre, 8);
        else if (AMot == "u" && AAvecParametre) {
            // Negative values stand for the upper half of the 16-bit range.
            const int code = AParametre < 0 ? AParametre + 65536 : AParametre;
            if (code > 0 && code < 65536)
                AjouterTexte(QString(QChar(static_cast<char16_t>(code))));
            FASauter = e.CaracteresApresUnicode;
        }
    }

    template <class F>
    void ChangerFormat(F AChangement)
    {
        Vider();
        AChangement();
    }

    void FinCouleur()
    {
        if (FCouleurs.size() < FLimites.CouleursMax)
            FCouleurs.append(FCouleurDefinie ? FCouleurEnCours : QColor());
        FCouleurEnCours = QColor(0, 0, 0);
        FCouleurDefinie = false;
    }

    void AjouterOctet(char AOctet)
    {
        if (FASauter > 0) {
            --FASauter;
            return;
        }
        if (FPile.last().Destination != EnumDestination::Texte)
            return;
        FOctets.append(AOctet);
    }

    void AjouterTexte(const QString& ATexte)
    {
        if (FPile.last().Destination != EnumDestination::Texte)
            return;
        FlushOctets();
        FTexte += ATexte;
    }

    void FlushOctets()
    {
        if (FOctets.isEmpty())
            return;
        FTexte += Cp1252Disponible() ? DepuisCp1252(FOctets) : QString::fromLatin1(FOctets);
        FOctets.clear();
    }

    void Paragraphe()
    {
        if (FPile.last().Destination != EnumDestination::Texte)
            return;
        Vider();
        FCurseur.insertBlock();
    }

    // Writes the text gathered so far in the format of the current group.
    void Vider()
    {
        FlushOctets();
        if (FTexte.isEmpty())
            return;
        const TEtatGroupe& e = FPile.last();
        QTextCharFormat f;
        f.setFontWeight(e.Gras ? QFont::Bold : QFont::Normal);
        f.setFontItalic(e.Italique);
        f.setFontUnderline(e.Souligne);
        f.setFontPointSize(e.DemiPoints / 2.0);
        if (e.Couleur > 0 && e.Couleur < FCouleurs.size() && FCouleurs.at(e.Couleur).isValid())
            f.setForeground(FCouleurs.at(e.Couleur));
        FCurseur.insertText(FTexte, f);
        FTexte.clear();
    }

    static bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
    static int ValeurHexa(char c)
    {
        if (EstChiffre(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    const QByteArray& FDonnees;
    QTextCursor FCurseur;
    const TLimitesLecteurRtf& FLimites;
    qsizetype FPosition = 0;
    QList<TEtatGroupe> FPile;
    QList<QColor> FCouleurs;
    QColor FCouleurEnCours;
    bool FCouleurDefinie = false;
    bool FDestinationEtoile = false;
    int FASauter = 0;
    QByteArray FOctets;
    QString FTexte;
};

} // namespace

EnumResultatRtf LireRtf(const QByteArray& ADonnees, QTextDocument& ADocument, const TLimitesLecteurRtf& ALimites)
{
    ADocument.clear();
    if (!ADonnees.startsWith("{\\rtf"))
        return EnumResultatRtf::PasDeRtf;
    const QByteArray contenu = ADonnees.mid(1); // inside the document's group
    TLecteur lecteur(contenu, ADocument, ALimites);
    return lecteur.Lire();
}

} // namespace orv
