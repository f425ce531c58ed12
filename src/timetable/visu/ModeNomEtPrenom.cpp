/*
 * Composes a person's display text by choosing one formula per mode, and derives initials from a
 * first name. The small helpers join two parts and decide what an absent part leaves out.
 * NomEtPrenomSelonMode puts the civility in front where the mode asks for it and trims the result
 * once at the end. Some helpers rely on that last trim, because they can leave a blank at the
 * start when a part is empty.
 */
#include "timetable/visu/ModeNomEtPrenom.h"

#include "platform/rtl/Locale.h"

namespace orv {

namespace {

QString InitialeMajuscule(const QString& ATexte)
{
    return ATexte.isEmpty() ? QString() : AnsiUpperCase(ATexte.left(1));
}

QString NomPuisPrenom(const QString& ANom, const QString& APrenom)
{
    return APrenom.isEmpty() ? ANom : ANom + QLatin1Char(' ') + APrenom;
}

// The blank, the initial and the full stop go together, so an empty first name gives "Lefort" and
// not "Lefort .".
QString NomPuisInitiale(const QString& ANom, const QString& APrenom)
{
    return APrenom.isEmpty() ? ANom : ANom + QLatin1Char(' ') + InitialeMajuscule(APrenom) + QLatin1Char('.');
}

QString InitialePuisNom(const QString& ANom, const QString& APrenom)
{
    QString r = APrenom.isEmpty() ? QString() : InitialeMajuscule(APrenom) + QLatin1Char('.');
    // Without a first name "Lefort" leaves here as " Lefort"; the caller's final trim removes the
    // blank.
    if (!ANom.isEmpty())
        r += QLatin1Char(' ') + ANom;
    return r;
}

QString PrenomPuisNom(const QString& ANom, const QString& APrenom)
{
    return ANom.isEmpty() ? APrenom : APrenom + QLatin1Char(' ') + ANom;
}

} // namespace

QString SansBlancsAuxBords(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    // The bound stops the scan on a text made only of blanks, which gives an empty result. Blanks
    // inside the text are kept.
    while (debut < fin && ATexte[debut].unicode() <= u' ')
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= u' ')
        --fin;
    return ATexte.mid(debut, fin - debut);
}

QString NomEtPrenomSelonMode(const QString& ACivilite, const QString& ANom, const QString& APrenom,
                             TypeModeNomEtPrenom AMode)
{
    // The blank travels with the civility, so an empty civility adds nothing in the modes that use
    // it.
    const QString c = ACivilite.isEmpty() ? QString() : ACivilite + QLatin1Char(' ');
    QString r;
    switch (AMode) {
    case TypeModeNomEtPrenom::MNP_Nom:
        r = ANom;
        break;
    case TypeModeNomEtPrenom::MNP_Civ_Nom:
        r = c + ANom;
        break;
    case TypeModeNomEtPrenom::MNP_Prenom:
    case TypeModeNomEtPrenom::MNP_1er_Prenom:
    case TypeModeNomEtPrenom::MNP_Prenoms:
        r = APrenom;
        break;
    case TypeModeNomEtPrenom::MNP_Nom_Prenom:
    case TypeModeNomEtPrenom::MNP_Nom_Prenoms:
        r = NomPuisPrenom(ANom, APrenom);
        break;
    case TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom:
    case TypeModeNomEtPrenom::MNP_Civ_Nom_Prenoms:
        r = c + NomPuisPrenom(ANom, APrenom);
        break;
    case TypeModeNomEtPrenom::MNP_Nom_IPrenom:
        r = NomPuisInitiale(ANom, APrenom);
        break;
    case TypeModeNomEtPrenom::MNP_Civ_Nom_IPrenom:
        r = c + NomPuisInitiale(ANom, APrenom);
        break;
    case TypeModeNomEtPrenom::MNP_INom_IPrenom:
        // Trimmed before the count, so that a blank initial does not pass for a letter. Two
        // initials give "LC" without stops; a single one gives "L.".
        r = SansBlancsAuxBords(InitialeMajuscule(ANom) + InitialeMajuscule(APrenom));
        if (r.size() == 1)
            r += QLatin1Char('.');
        break;
    case TypeModeNomEtPrenom::MNP_IPrenom_Nom:
        r = InitialePuisNom(ANom, APrenom);
        break;
    case TypeModeNomEtPrenom::MNP_Civ_IPrenom_Nom:
        r = c + InitialePuisNom(ANom, APrenom);
        break;
    case TypeModeNomEtPrenom::MNP_Prenom_Nom:
        r = PrenomPuisNom(ANom, APrenom);
        break;
    case TypeModeNomEtPrenom::MNP_Civ_Prenom_Nom:
        r = c + PrenomPuisNom(ANom, APrenom);
        break;
    // Listed without a formula: r stays empty, and the civility is not shown either.
    case TypeModeNomEtPrenom::MNP_2eme_Prenom:
    case TypeModeNomEtPrenom::MNP_3eme_Prenom:
    case TypeModeNomEtPrenom::MNP_Nom_PremierPrenomFormatte:
    case TypeModeNomEtPrenom::MNP_PremierPrenomFormatte_Nom:
    case TypeModeNomEtPrenom::MNP_1er_PrenomFormatte:
        break;
    }
    return SansBlancsAuxBords(r);
}

QString InitialesDuPrenom(const QString& APrenom)
{
    if (APrenom.isEmpty())
        return QString();
    const QString premierMot = APrenom.section(QLatin1Char(' '), 0, 0);
    QString r;
    for (const QString& partie : premierMot.split(QLatin1Char('-'))) {
        // Tests the text built so far, not the position: the leading dash of "-Paul" is dropped,
        // while "Jean--Luc" keeps both dashes and gives "J.--L.".
        if (!r.isEmpty())
            r += QLatin1Char('-');
        if (!partie.isEmpty())
            r += AnsiUpperCase(partie.left(1)) + QLatin1Char('.');
    }
    return r;
}

} // namespace orv
