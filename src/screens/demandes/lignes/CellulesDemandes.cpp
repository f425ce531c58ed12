/*
 * Stateless helpers for table cells: they turn request data into cell text, read typed text back
 * and compare values.
 */
#include "screens/demandes/lignes/CellulesDemandes.h"

#include "domain/reservations/DemandeReservation.h"
#include "timetable/visu/NomEtCouleur.h"

#include <QRegularExpression>

namespace orv {

bool CoursDeDemandeLisible(const TypeDemandeReservation& ADemande)
{
    return ADemande.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente || ADemande.NumeroCours != 0;
}

QString JoindreNomsCellule(const QStringList& ANoms)
{
    return ANoms.join(QStringLiteral(", "));
}

QString JoindreNomsDestinataires(const TListeNomEtCouleur& ADestinataires)
{
    QStringList noms;
    ADestinataires.ExtraireNoms(noms);
    return JoindreNomsCellule(noms);
}

bool EffectifTape(const QString& AChaine, uint32_t& AEffectif)
{
    bool ok = false;
    const uint32_t effectif = AChaine.trimmed().toUInt(&ok);
    // Written only on success: " 12 " gives 12, while "12a" or an empty text returns false and
    // leaves AEffectif as it was.
    if (ok)
        AEffectif = effectif;
    return ok;
}

QString PremiereLigneCellule(const QString& ATexte, bool& ATronque)
{
    const qsizetype fin = ATexte.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    ATronque = false;
    if (fin < 0)
        return ATexte;
    // "Vu\n\n" gives "Vu" and false, because what follows the break trims to nothing.
    ATronque = !ATexte.mid(fin).trimmed().isEmpty();
    return ATexte.left(fin);
}

int32_t ComparerValeursCellules(double A, double B)
{
    // Unordered values (NaN) fall through both tests and count as equal.
    return A < B ? -1 : (A > B ? 1 : 0);
}

} // namespace orv
