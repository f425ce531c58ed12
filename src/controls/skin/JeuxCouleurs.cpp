/*
 * Holds the fixed catalogue of colour sets in one table and answers lookups on it by name, by
 * position and for two named sets. The table is built on the first call that needs it and is only
 * read afterwards, so the references handed out stay valid until the program ends. The comparison
 * and key functions work on the seven colours alone, which lets callers recognise a set whatever
 * it is called.
 */
#include "controls/skin/JeuxCouleurs.h"

namespace orv {

namespace {

// The values go into the structure by position, so the parameters must keep the order of its
// fields, lightest first and the name last.
TJeuxCouleurs Jeu(const char* ANom, int32_t ALight, int32_t ALegere, int32_t AClaire, int32_t AMoyen1, int32_t AMoyen2,
                  int32_t AFoncee, int32_t ASombre)
{
    return {ALight, ALegere, AClaire, AMoyen1, AMoyen2, AFoncee, ASombre, QString::fromUtf8(ANom)};
}

const QList<TJeuxCouleurs>& Catalogue()
{
    static const QList<TJeuxCouleurs> catalogue = {
    Jeu("Amande", 0xF2FFFB, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B),
    Jeu("Ardoise", 0xFFF0F1, 0xE5CFD1, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51),
    Jeu("Azur", 0xFFF2E6, 0xF3D8C2, 0xE6C1A1, 0xE6A873, 0xD4853F, 0xD37320, 0xD46300),
    Jeu("Banquise", 0xFFF7E5, 0xE2D4B6, 0xE3CFA3, 0xE2C17A, 0xE3B44F, 0xB18525, 0xB07902),
    Jeu("Bleuet", 0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00),
    Jeu("Bonbon", 0xF9F2FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC),
    Jeu("Caramel", 0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99),
    Jeu("Chamois", 0xEEFBFA, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C),
    Jeu("Chocolat", 0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73),
    Jeu("Fraise", 0xF2F2FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899),
    Jeu("Givré", 0xFFFCF2, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017),
    Jeu("Iris", 0xFFF4F2, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A),
    Jeu("Mandarine", 0xEDF5FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC),
    Jeu("Mauve", 0xFFF2FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285),
    Jeu("Menthe", 0xF5FFF2, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322),
    Jeu("Noisette", 0xE5F7FF, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664),
    Jeu("Olive", 0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663),
    Jeu("Prairie", 0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901),
    Jeu("Souris", 0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D),
    Jeu("Tomette", 0xF2F4FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773),
    Jeu("Violette", 0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xA64280, 0x80265D),
    };
    return catalogue;
}

// Positions counted from 0 in the table above. A set inserted before "Olive" or "Souris" shifts
// them, and both numbers must then move with it.
constexpr qsizetype KPositionOlive = 16;
constexpr qsizetype KPositionSouris = 18;

} // namespace

// The name is ignored: a named set with seven zero colours is still empty.
bool TJeuxCouleurs::EstVide() const
{
    return CouleurLight == 0 && CouleurLegere == 0 && CouleurClaire == 0 && CouleurMoyen1 == 0 && CouleurMoyen2 == 0
           && CouleurFoncee == 0 && CouleurSombre == 0;
}

bool TJeuxCouleurs::MemesCouleurs(const TJeuxCouleurs& AAutre) const
{
    return CouleurLight == AAutre.CouleurLight && CouleurLegere == AAutre.CouleurLegere
           && CouleurClaire == AAutre.CouleurClaire && CouleurMoyen1 == AAutre.CouleurMoyen1
           && CouleurMoyen2 == AAutre.CouleurMoyen2 && CouleurFoncee == AAutre.CouleurFoncee
           && CouleurSombre == AAutre.CouleurSombre;
}

QString CleJeuxCouleurs(const TJeuxCouleurs& AJeu)
{
    QString cle;
    // Leading zeros are dropped, so "Olive" begins with "A6663" (from 0x0A6663) followed by
    // "1C8C89". The cast makes the digits those of the unsigned value.
    for (int32_t c : {AJeu.CouleurSombre, AJeu.CouleurFoncee, AJeu.CouleurMoyen2, AJeu.CouleurMoyen1, AJeu.CouleurClaire,
                      AJeu.CouleurLegere, AJeu.CouleurLight})
        cle += QString::number(uint32_t(c), 16).toUpper();
    return cle;
}

const QList<TJeuxCouleurs>& CatalogueJeuxCouleurs()
{
    return Catalogue();
}

bool ChercherJeuxCouleurs(const QString& ANom, TJeuxCouleurs& AJeu)
{
    for (const TJeuxCouleurs& j : Catalogue()) {
        // AJeu is written only on a match, so the caller's set is left as it was when the name is
        // unknown.
        if (j.Nom.compare(ANom, Qt::CaseInsensitive) == 0) {
            AJeu = j;
            return true;
        }
    }
    return false;
}

const TJeuxCouleurs& JeuxCouleursReference()
{
    return Catalogue()[KPositionOlive];
}

const TJeuxCouleurs& JeuxCouleursGris()
{
    return Catalogue()[KPositionSouris];
}

} // namespace orv
