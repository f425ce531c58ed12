#include "business/relations/MemoCoursRegles.h"

#include "business/parcours/GardeCurseur.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/RegroupementCours.h"
#include "timetable/base/BaseXiOV.h"

#include <QRegularExpression>

namespace orv {

QString NomRegroupementCourant(TBaseXiOV& ABase)
{
    return ABase.XiRegroupementCours()->_Courant()->Contenu.Nom.EnChaine();
}

// An absent grouping and one whose name is empty give the same answer, so the caller cannot tell
// them apart.
QString NomRegroupementCours(TBaseXiOV& ABase, uint32_t ANumeroRegroupement)
{
    TypeRegroupementCours r;
    return ABase.XiRegroupementCours()->TryGet(ANumeroRegroupement, r) ? r.Nom.EnChaine() : QString();
}

QString TexteMemoSelonForme(const QString& ATexte, int32_t AForme, bool& AbTronque, const QString& ASeparateur,
                            int32_t ALigne)
{
    QString resultat = ATexte;
    AbTronque = false;
    switch (AForme) {
    case 1:
        resultat.replace(QStringLiteral("\n\r"), ASeparateur);
        resultat.replace(QStringLiteral("\r\n"), ASeparateur);
        resultat.replace(QLatin1Char('\n'), ASeparateur);
        resultat.replace(QLatin1Char('\r'), ASeparateur);
        break;
    case 2: {
        const qsizetype cr = resultat.indexOf(QLatin1Char('\r'));
        const qsizetype lf = resultat.indexOf(QLatin1Char('\n'));
        // A break that is not found is -1, so the other one is taken; with neither, the result is
        // -1 and nothing is cut. For "ab\r\ncd", cr is 2 and lf is 3: the cut is at 2 and "ab"
        // remains.
        const qsizetype coupe = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
        if (coupe >= 0) {
            resultat.truncate(coupe);
            // Set as soon as there is a break, even one that ends the text: "ab\n" gives "ab" and
            // true.
            AbTronque = true;
        }
        break;
    }
    case 3: {
        // The pairs stand before the single characters in the pattern, so a CR LF is one break:
        // "a\r\nb" splits into "a" and "b", with no empty line between them. Blank lines of the
        // memo keep their place in the numbering.
        static const QRegularExpression finDeLigne(QStringLiteral("\r\n|\n\r|\n|\r"));
        const QStringList lignes = ATexte.split(finDeLigne);
        if (ALigne >= 0 && ALigne < lignes.size())
            resultat = lignes.at(ALigne);
        break;
    }
    default:
        break;
    }
    return resultat;
}

QString MemoCoursCourant(TBaseXiOV& ABase, int32_t AForme, bool& AbTronque, int32_t ALigne, const QString& ASeparateur)
{
    // Cleared here as well, since a course without a memo returns before TexteMemoSelonForme can
    // do it.
    AbTronque = false;
    const uint32_t memo = ABase.XiCours()->_Courant()->Contenu.NumeroMemo;
    TypeMemoCours m;
    if (memo == 0 || !ABase.XiMemoCOurs()->TryGet(memo, m))
        return QString();
    return TexteMemoSelonForme(m.Texte, AForme, AbTronque, ASeparateur, ALigne);
}

QString DonnerMemoCoursCourant(TBaseXiOV& ABase, int32_t AForme)
{
    bool tronque = false;
    return MemoCoursCourant(ABase, AForme, tronque, 0, QStringLiteral(" "));
}

QString DonnerMemoCoursCourant(TBaseXiOV& ABase, int32_t AForme, bool& AbTronque)
{
    return MemoCoursCourant(ABase, AForme, AbTronque, 0, QStringLiteral(" "));
}

QString DonnerMemoCoursCourantLigne(TBaseXiOV& ABase, int32_t AForme, int32_t ALigne)
{
    bool tronque = false;
    return MemoCoursCourant(ABase, AForme, tronque, ALigne, QStringLiteral(" "));
}

QString DonnerMemoCoursCourantSeparateur(TBaseXiOV& ABase, int32_t AForme, const QString& ASeparateur)
{
    bool tronque = false;
    return MemoCoursCourant(ABase, AForme, tronque, 0, ASeparateur);
}

namespace {

QString MemoDuCoursNumero(TBaseXiOV& ABase, uint32_t ANumeroCours, int32_t AForme, bool& AbTronque,
                          const QString& ASeparateur)
{
    TGestionCourant_* curseur = ABase.XiCours()->_Courant();
    // The guard is built before Acceder moves the cursor, so the caller's position comes back on
    // both ways out, including when the course does not exist.
    TGardeCurseur garde{curseur};
    AbTronque = false;
    if (!curseur->Acceder(ANumeroCours))
        return QString();
    return MemoCoursCourant(ABase, AForme, AbTronque, 0, ASeparateur);
}

} // namespace

QString DonnerMemoCours(TBaseXiOV& ABase, uint32_t ANumeroCours, int32_t AForme)
{
    bool tronque = false;
    return MemoDuCoursNumero(ABase, ANumeroCours, AForme, tronque, QStringLiteral(" "));
}

QString DonnerMemoCours(TBaseXiOV& ABase, uint32_t ANumeroCours, int32_t AForme, bool& AbTronque)
{
    return MemoDuCoursNumero(ABase, ANumeroCours, AForme, AbTronque, QStringLiteral(" "));
}

QString DonnerMemoCoursSeparateur(TBaseXiOV& ABase, uint32_t ANumeroCours, int32_t AForme, const QString& ASeparateur)
{
    bool tronque = false;
    return MemoDuCoursNumero(ABase, ANumeroCours, AForme, tronque, ASeparateur);
}

} // namespace orv
